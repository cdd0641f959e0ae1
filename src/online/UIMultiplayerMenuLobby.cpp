// Who stands in the lobby, and when their race starts.

#include "core/GameManager.h"
#include "core/rounds/RoundDatabase.h"
#include "engine/base/Log.h"
#include "engine/math/GlobalRandom.h"
#include "engine/widgets/Label.h"
#include "online/RoomPlayers.h"
#include "online/UIMultiplayerHUDMessage.h"
#include "online/UIMultiplayerMenu.h"
#include "online/lobby/UIMultiplayerLobbyScene.h"
#include "platform/multiplayer/MultiplayerClient.h"
#include "services/ads/AdsManager.h"
#include "track/util/TransformExtensions.h"
#include "ui/UImanager.h"
#include "ui/hud/tags/MarkerUI.h"
#include "ui/screens/UIRaceLoadingScreen.h"

namespace {

constexpr std::size_t FEWEST_RACERS = 2;

// Seconds.
constexpr double LONGEST_COUNTDOWN = 100.0;
constexpr double START_LEAD = 0.25;  ///< about what the start takes to reach the others

}  // namespace

void UIMultiplayerMenu::UpdateOpponentList() {
    if (state != MultiplayerState::Lobby || !lobbyScene) return;
    const auto players = RoomPlayers();
    // The row comes first, since the labels and the emote menu ask the scene who stands where.
    lobbyScene->RefreshAllDrivers(players);
    for (int index = 0; index < PLACES; ++index) RefreshPlaceLabel(index);
    UpdateLevelSelection();
    if (enableEmoteMenu) SetupEmoteMenu(static_cast<int>(players.size()));
}

void UIMultiplayerMenu::RefreshPlaceLabel(int index) {
    // The marker is made anew at each refresh, since the place may have changed hands. A taken
    // place has an empty label, because the marker is put where the label is.
    if (playerMarkers[index]) playerMarkers[index]->gameObject().DestroyImmediate();
    const std::shared_ptr<PlayerInfo> player = lobbyScene->GetPlayer(index);
    playerLabels[index]->SetText(!player && showOpenLabels ? "Open..." : "");
    if (!player) return;

    const Handle<Transform> head = TransformExtensions::FindFirstChild(*lobbyScene->driverPositions[index], "Head01");
    const auto adopt = [this, player](MarkerUI& marker, int place) {
        // A tag may take a while to make, and its player may have gone by then.
        if (!lobbyScene || lobbyScene->GetPlayer(place) != player) return marker.gameObject().Destroy();
        playerMarkers[place] = &marker;
        marker.transform().SetLocalPosition(playerLabels[place]->transform().localPosition());
        marker.OnEnteredScreen();
    };
    MarkerUI::CreateMarkerFromGameCenter(player, index, head, markersGroup, lobbyScene->renderCamera, adopt);
}

void UIMultiplayerMenu::UpdateLevelSelection() {
    const int count = static_cast<int>(roundDB().RoundsOf(KartClassType::Multiplayer).size());
    // Each client draws again whenever its list is updated, so whichever is master at the start
    // has a round to send.
    selectedRoundIndex = GlobalRandom::Range(0, count);
    Log::Info("Selecting Random Track! Round = {}Count = {}", selectedRoundIndex, count);
}

void UIMultiplayerMenu::UpdateAutoStart() {
    const MultiplayerClient& client = MultiplayerClient::Instance();
    // Capped because it indexes `maxTimeForOpponents`, whose last entry is for a full room.
    const std::size_t players = std::min<std::size_t>(client.players().size(), PLACES);
    if (players < FEWEST_RACERS) {
        raceCountdownLabel->gameObject().SetActive(false);
        // A player left alone forgets both times, so that the next opponent starts them afresh.
        autoStartRaceTime = giveUpTime = NO_START_TIME;
        return;
    }

    const double now = client.time();
    // The minimum keeps the time set in the first frame with company: if that was at 50, it is
    // 150, and at 60 it is still 150 although the sum is then 160.
    giveUpTime = std::min(giveUpTime, now + longestWaitForStart);
    if (now > giveUpTime && !client.IsMasterClient()) return GiveUpConnection();

    // The master only ever makes the start earlier. With two players at 100 it is set to 130, and
    // a third at 105 brings it to 125. A fourth at 120 would give 130, so 125 stands.
    if (const double latest = now + maxTimeForOpponents[players];
        client.IsMasterClient() && autoStartRaceTime > latest) {
        networkView.Call("SetAutoStartRaceTime", Wire::Receivers::AllBufferedViaServer, {latest});
    }
    const double remaining = autoStartRaceTime - now;
    // Until a start time arrives, `NO_START_TIME` leaves far more than this, and there is nothing
    // to count down.
    if (remaining >= LONGEST_COUNTDOWN) return;

    ShowCountdown(remaining);
    // The call goes to the master as well, which starts its own race through it like everyone
    // else.
    if (remaining < START_LEAD && client.IsMasterClient()) {
        networkView.Call("OnStartRace", Wire::Receivers::All, {selectedRoundIndex});
    }
}

void UIMultiplayerMenu::ShowCountdown(double remaining) {
    // Held at 1 to the end: 12.4 shows as 12, and 0.3 as 1. The text is set only when the number
    // changes, though this is called far more often.
    const int seconds = Math::RoundToInt(static_cast<float>(std::max(remaining, 1.0)));
    if (std::exchange(secondsShown, seconds) != seconds) {
        raceCountdownLabel->SetText("RACE STARTS IN " + std::to_string(seconds));
    }
    raceCountdownLabel->gameObject().SetActive(true);
}

void UIMultiplayerMenu::OnStartRace(int round) {
    const RoundDatabase::Rounds& rounds = roundDB().RoundsOf(KartClassType::Multiplayer);
    // Only the first start counts, since it moves the menu out of `Lobby`. The round may come from
    // another client, so it is checked against the list here before it is used as an index.
    if (state != MultiplayerState::Lobby || round < 0 || round >= std::ssize(rounds) || !rounds[round]) return;

    profile().SetCurrentRound(rounds[round]);
    if (MultiplayerClient& client = MultiplayerClient::Instance(); client.IsMasterClient()) client.CloseRoom();
    multiplayerMessage->Hide();
    raceCountdownLabel->gameObject().SetActive(false);
    game().state = GameManager::State::MultiplayerRace;
    ChangeState(MultiplayerState::StartingNewGame);
    // The lobby stays up until the loading screen calls back; its drivers and markers are cleared
    // only then.
    UI().RaceLoadingScreen->Open(/*multiplayer=*/true, [this] {
        CloseLobbyScene();
        ClearAllMarkers();
        AdsManager::TryRequestInterstitial();
    });
}
