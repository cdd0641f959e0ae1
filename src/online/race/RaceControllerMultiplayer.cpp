/*
 * Starts an online race and ranks its karts through one network view. Every client runs the ping
 * routine, but it sends only while its client is master; the master collects answers and
 * broadcasts a start time on the network clock once everybody in the room has answered. During the
 * race the master sorts the karts and sends the ranking through the server, and all clients,
 * itself included, take positions from that message. OnCreate makes the view and the routine, and
 * OnLobbyEntered takes both down.
 */
#include "online/race/RaceControllerMultiplayer.h"

#include <algorithm>

#include "core/rounds/Round.h"
#include "engine/base/Log.h"
#include "engine/input/Lifecycle.h"
#include "online/UIMultiplayerHUDMessage.h"
#include "online/UIMultiplayerMenu.h"
#include "online/race/Standings.h"
#include "platform/multiplayer/MultiplayerClient.h"
#include "race/RaceManager.h"
#include "race/RaceSettlement.h"
#include "ui/hud/UIRacingHUD.h"
#include "ui/hud/sets/UIHUDwidgetMultiplayer.h"

namespace {

constexpr std::string_view waitingForPlayersMessage = "Waiting for players...";
// The first code is 900 * 10000 + 1 = 9000001, and each further ping adds one.
constexpr int PING_CODES_PER_VIEW = 10000;

// Seconds.
constexpr double NOT_YET = 99999.0;
// Outlasts the default 90 second wait, so the banner does not run out before the room is given up.
constexpr float BANNER_TIMEOUT = 99.0f;
constexpr float PING_INTERVAL = 1.0f;
constexpr float POLL_INTERVAL = 0.2f;
constexpr double PING_TIMEOUT = 3.0;
constexpr double START_DELAY = 3.5;  ///< the countdown, and time for the news to reach everybody
constexpr double LONGEST_START_DELAY = 10.0;

MultiplayerClient& Client() {
    return MultiplayerClient::Instance();
}

}  // namespace

int RaceControllerMultiplayer::GetAwardAmount(int racePosition) {
    return RaceSettlement::GetMultiplayerAward(racePosition);
}

// Does nothing when there is no HUD, or when its widget set is not the multiplayer one.
void RaceControllerMultiplayer::UpdateBannerMessage(std::string_view message, float timeout) {
    const auto hud = UIRacingHUD::Instance();
    const auto widgets = hud ? hud->widgetSet().As<UIHUDwidgetMultiplayer>() : nullptr;
    if (!widgets || !widgets->bannerMessage) return;
    message.empty() ? widgets->bannerMessage->Hide() : widgets->bannerMessage->ShowMessage(message, timeout);
}

void RaceControllerMultiplayer::OnCreate() {
    using enum NetworkView::From;
    NetworkView& view = networkView.emplace(VIEW_ID);
    view.On<int>("PingReadyPlayer", Master, [this](int, int code) { PingReadyPlayer(code); });
    // Open to any sender, so the handler itself checks who is speaking.
    view.On<int, int>("PingRespondReadyPlayer", Anyone,
                      std::bind_front(&RaceControllerMultiplayer::PingRespondReadyPlayer, this));
    view.On<double>("SetRaceStartTime", Master, [this](int, double time) { SetRaceStartTime(time); });
    view.On<Wire::Bytes>("SetRacePositions", Master, [this](int, const auto& bytes) { SetRacePositions(bytes); });

    // A kart that nobody drives would stand in the others' way, or hold up their start.
    Lifecycle::OnBackground.Subscribe(this, [](bool inBackground) {
        if (inBackground) Client().Disconnect();
    });
    // Puts the start far ahead, so that GetTimeUntilRaceStart stays large until the master has
    // named a real time.
    raceStartTime = Client().time() + NOT_YET;
    pingRoutine = StartRoutine(PingForReadyPlayers());
}

void RaceControllerMultiplayer::Update() {
    if (!networkView || !localPlayerReady) return;
    // Counted from when the local player became ready, and only until a start time arrives. The
    // disconnection is then handled below like any other.
    if (waitingForOtherPlayers && Client().time() - readySince > longestWaitForPlayers) Client().Disconnect();
    // The exchange is reached only outside a room. It lets the first such frame through to tell
    // the player, and stops every later one.
    if (Client().InRoom() || std::exchange(connectionLost, true)) return;
    UpdateBannerMessage({}, 0.0f);
    if (const auto ui = UImanager::Instance()) ui->OnLostConnection();
}

void RaceControllerMultiplayer::OnRaceSceneInitialized() {
    Client().isMessageQueueRunning = true;
}

void RaceControllerMultiplayer::SetLocalPlayerReadyForStart() {
    // Until this is set, PingReadyPlayer leaves pings unanswered, which holds up the start for the
    // whole room.
    localPlayerReady = true;
    readySince = Client().time();
    UpdateBannerMessage(waitingForPlayersMessage, BANNER_TIMEOUT);
}

// Negative once the start has passed.
float RaceControllerMultiplayer::GetTimeUntilRaceStart() {
    return static_cast<float>(raceStartTime - Client().time());
}

// The controller outlives its race, and must stay out of the next room's business.
void RaceControllerMultiplayer::OnLobbyEntered() {
    // The routine goes first, because it calls through networkView without checking that there is
    // one.
    pingRoutine.Stop();
    networkView.reset();
    Lifecycle::OnBackground.Unsubscribe(this);
    if (const auto panel = UIMultiplayerMenu::Instance()) panel->ShutDownMultiplayer();
}

Routine RaceControllerMultiplayer::PingForReadyPlayers() {
    pingCode = VIEW_ID * PING_CODES_PER_VIEW;
    while (true) {
        co_await WaitForSeconds{PING_INTERVAL};
        // Clients that are not master keep looping, so one that becomes master during the wait
        // begins to ping within about a second.
        if (!Client().IsMasterClient()) continue;

        // The code moves on inside this log call; without the increment, late answers to the last
        // ping would count for this one.
        Log::Info("Master: pinging for ready players (ping code = {})", ++pingCode);
        readyPlayers.clear();
        networkView->Call("PingReadyPlayer", Wire::Receivers::AllViaServer, {pingCode});
        const double timeout = Client().time() + PING_TIMEOUT;
        // Looks for answers every 0.2 seconds for about 3 seconds. If somebody is still missing,
        // the outer loop waits another second and pings afresh under a new code.
        do {
            co_await WaitForSeconds{POLL_INTERVAL};
            if (IsEverybodyReady()) {
                Log::Info("Master: all racers ready, Starting race!");
                // The master does not set its own start here: it receives the same message through
                // the server as the others do.
                networkView->Call("SetRaceStartTime", Wire::Receivers::AllViaServer, {Client().time() + START_DELAY});
                co_return;
            }
        } while (Client().time() < timeout);
    }
}

// Not by counting: one who answered and then left would stand in for one who is still loading.
bool RaceControllerMultiplayer::IsEverybodyReady() const {
    const auto hasAnswered = [this](const Wire::Player& player) { return readyPlayers.contains(player.actor); };
    // all_of holds for an empty list, so without the InRoom test a client that has no players
    // listed would count everybody as ready.
    return Client().InRoom() && std::ranges::all_of(Client().players(), hasAnswered);
}

void RaceControllerMultiplayer::PingReadyPlayer(int code) const {
    Log::Info("Pinged for readiness (ping code = {})", code);
    if (!localPlayerReady) return;
    networkView->Call("PingRespondReadyPlayer", Wire::Receivers::MasterClient, {Client().localActor(), code});
}

void RaceControllerMultiplayer::PingRespondReadyPlayer(int sender, int playerNetworkID, int code) {
    // An answer counts only for the player who sent it, and only for the current ping: a reply to
    // 9000001 that arrives after 9000002 went out is dropped.
    if (sender != playerNetworkID || code != pingCode) return;
    if (readyPlayers.insert(sender).second) Log::Info("Master: player {} is ready", sender);
}

void RaceControllerMultiplayer::SetRaceStartTime(double time) {
    const double now = Client().time();
    // The first start time stands. A second one, perhaps from a new master, cannot move a start
    // that is already counting down.
    if (!waitingForOtherPlayers) return;
    Log::Info("The race starts at {:.3f}; it is {:.3f}", time, now);
    // At 100.0, a start at 103.5 is kept, one at 99.0 becomes 100.0, and one at 250.0 becomes
    // 110.0.
    raceStartTime = std::clamp(time, now, now + LONGEST_START_DELAY);
    waitingForOtherPlayers = false;
    // Stops the routine on every client, so that whoever becomes master later does not ping for a
    // race that has its start.
    pingRoutine.Stop();
    UpdateBannerMessage({}, 0.0f);
}

bool RaceControllerMultiplayer::UpdateRacePositions(RacerList& racers) {
    // Read and cleared together, so that a client that is not master reports a received ranking
    // once.
    const bool heardOfChange = std::exchange(racePositionsChanged, false);
    if (!Client().IsMasterClient()) return heardOfChange;

    // Must come before the sort, which would otherwise compare progress measured at different
    // moments. The sort then reorders the caller's own list.
    Standings::ResampleProgress(racers, Client().time(), RaceManager::Instance().currentRoundInfo->numberOfLaps);
    Racer::SortByProgress(racers);
    int position = 0;
    // Compares the sorted order with the positions held now. If the karts in order hold 1, 3, 2,
    // the second one differs and a new ranking is sent; with 1, 2, 3 nothing is.
    if (std::ranges::all_of(racers, [&](const auto& racer) { return racer->racePosition == ++position; })) return false;
    // The master's own positions change with the echo, like everybody's.
    networkView->Call("SetRacePositions", Wire::Receivers::AllViaServer, {Standings::Encode(racers)});
    return true;
}

// The master learns its own positions only as they come back through the server, and a kart that overtakes on the
// run to the line would otherwise keep the place that it had before, while the master tells everybody else that it is
// ahead of all who have not finished.
void RaceControllerMultiplayer::PlaceFinisher(Racer& racer, const RacerList& racers) {
    if (!racer.IsLocalHuman() || !Client().IsMasterClient()) return;
    // Counts the others who have finished or have a finish time: with two of them, this racer gets
    // position 3.
    const auto isAhead = [&racer](const auto& other) {
        return other.get() != &racer &&
               (other->State == Racer::RaceState::Finished || other->RaceFinishTime != Racer::NOT_FINISHED);
    };
    racer.SetRacePosition(1 + static_cast<int>(std::ranges::count_if(racers, isAhead)));
}

void RaceControllerMultiplayer::SetRacePositions(const Wire::Bytes& encodedRaceInfo) {
    // Collects with |= so that a refused message does not wipe out a change that
    // UpdateRacePositions has yet to report.
    racePositionsChanged |= Standings::Apply(encodedRaceInfo, RaceManager::Instance().Racers);
}

void RaceControllerMultiplayer::UpdateCatchupBoost(RacerList& racers, bool allowCatchup) {
    ShelterThoseBehind(racers, allowCatchup);
}
