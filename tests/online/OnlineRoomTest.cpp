// The real game in a room with scripted players, who need not be honest.

#include <gtest/gtest.h>

#include <random>

#include "core/rounds/RoundDatabase.h"
#include "engine/base/Log.h"
#include "engine/math/Geometry.h"
#include "karts/VehicleRaceLogic.h"
#include "karts/control/VehicleController.h"
#include "karts/control/VehicleNetworkSync.h"
#include "karts/dynamics/DraftingEffect.h"
#include "karts/dynamics/VehicleBase.h"
#include "menus/UIStartMenu.h"
#include "online/OnlinePlayer.h"
#include "online/lobby/UIMultiplayerLobbyDriver.h"
#include "online/lobby/UIMultiplayerLobbyScene.h"
#include "online/race/RaceControllerMultiplayer.h"
#include "platform/multiplayer/MultiplayerClient.h"
#include "platform/preferences/Preferences.h"
#include "support/ChildProgram.h"
#include "support/ScriptedPeer.h"
#include "ui/hud/UIRacingHUD.h"

namespace {

using Wire::Bytes;
using Wire::Values;
using Connection = UIMultiplayerMenu::MultiplayerState;
using Peer = std::unique_ptr<ScriptedPeer>;
using Packed = VehicleController::Packed;
using namespace std::string_literals;

constexpr int LOBBY = UIMultiplayerMenu::VIEW_ID;
constexpr int RACE = RaceControllerMultiplayer::VIEW_ID;
// A view of the tests' own, so that their marks reach no handler of the game.
constexpr int TEST_VIEW = 777;

// Packed steering codes, which count steps either side of the middle: no pedal is pressed with either.
constexpr int STRAIGHT = Packed::STEERING_STEPS;
// The middle itself takes a code, which leaves STEERING_STEPS - 1 steps on the right.
constexpr int FULL_RIGHT = 2 * Packed::STEERING_STEPS - 1;

// A base class rather than a member of the fixture, because bases are built in order: the server
// must be running and its address known before OnlinePlayer is constructed with it. They are
// destroyed in reverse, so the game goes before its server. Port 0 lets the system pick a free
// port, which is why the address has to be read from the server's output.
struct Host {
    ChildProgram server{"brumblo-server", {"--port", "0"}};
    std::string address = server.ReadAfter("Races at ");
};

// Puts the game, a server process and any number of scripted peers into one room. Whoever enters
// first is its master, so a test chooses the master by calling Invite before or after EnterLobby.
// Actor numbers follow the same order: after two invitations the game itself is actor 3.
class OnlineRoom : public testing::Test, protected Host, protected OnlinePlayer {
protected:
    OnlineRoom() : OnlinePlayer(address) {
        testView.On<>("Mark", NetworkView::From::Anyone, [this](int) { ++marks; });
    }
    // Holds for every test here, so bad input from a peer has to be turned away without a logged
    // warning.
    void TearDown() override { EXPECT_EQ(Log::WarningCount(), 0); }

    static bool Shows(std::string_view text) { return PlayedGame::Shows(text); }
    // Each kart's view number follows from its owner's actor number, so a peer can also work out,
    // and address, the view of somebody else's kart.
    static int ViewOf(const Peer& peer) { return VehicleNetworkSync::FIRST_VIEW_ID + peer->actor; }

    /// Dressed like the local player.
    Peer Invite(const std::string& name) {
        // The peer is given a way to step the game, since both live in this thread: a peer that
        // waited without stepping would never get the game's answer.
        auto peer = std::make_unique<ScriptedPeer>(address, [this] { game.Step(); });
        PlayerProperties properties = profile().GetHashTable();
        properties.emplace_back("PN", name);
        peer->Join(GameManager::Instance()->multiplayerServerId, properties);
        return peer;
    }
    /// Until the game has dealt with all that the peer has said.
    void Hear(const Peer& peer) {
        // The mark is sent after the peer's other calls and arrives after them, so once it is
        // counted they have arrived too. It vouches for this one peer only; calls from another
        // need a Hear of their own.
        peer->Call(TEST_VIEW, "Mark");
        WaitUntil([this, before = marks] { return marks > before; }, "the peer's calls");
        game.Step();
    }
    // Leaves the caller's pointer empty, so the peer cannot be used afterwards. The count is taken
    // before the reset, or the departure could not be seen as a drop.
    void Leave(Peer& peer) {
        const std::size_t before = client.players().size();
        peer.reset();
        WaitUntil([&] { return client.players().size() < before; }, "the peer to leave");
    }

    // The master must have been invited before this call, because the game enters the room here
    // and would otherwise be the master itself.
    void LoadRaceUnder(const Peer& master) {
        EnterLobby();
        master->Call(LOBBY, "OnStartRace", {0});
        WaitForState("WaitingForPlayers");
    }
    void StartRaceUnder(const Peer& master) {
        LoadRaceUnder(master);
        // The start is named as the present moment, so the race does not wait on a time that lies
        // ahead.
        master->Call(RACE, "SetRaceStartTime", {master->time()});
        WaitForState("Racing");
    }
    /// For a game that is the master of a room that its peers have joined.
    void LoadOwnRace(const Peer& lastPeer) {
        // The order matters: the last peer must be known to be in the room before the waiting
        // times drop to zero, as the race then starts with whoever is there.
        Hear(lastPeer);
        panel().maxTimeForOpponents.fill(0.0);
        WaitForState("WaitingForPlayers");
    }
    /// Answers the master's pings as `rival` until the race starts.
    void AnswerUntilRacing(const Peer& rival) {
        while (race().currentState() == "WaitingForPlayers") {
            // Awaiting a call also steps the game, which is what lets the state in the loop's
            // condition change.
            const Wire::Call call = rival->Await<Wire::Call>();
            if (call.name == "PingReadyPlayer")
                rival->Call(RACE, "PingRespondReadyPlayer", {rival->actor, call.arguments.at(0)});
            // The start time takes the game out of WaitingForPlayers before it is racing, so the
            // loop alone would return too early for callers that need a running race.
            if (call.name == "SetRaceStartTime") WaitForState("Racing");
        }
    }
    // The values stand in the order in which a kart's owner sends them; the 90 is the heading in
    // degrees.
    static Values Report(Vector2 position, int lap, float progression, int controls = STRAIGHT) {
        return {controls, position, Vector2(), 90.0f, lap, progression};
    }

    MultiplayerClient& client = MultiplayerClient::Instance();
    NetworkView testView{TEST_VIEW};
    int marks = 0;
};

TEST_F(OnlineRoom, WithoutAServerThereIsNoConnection) {
    EXPECT_TRUE(Shows("NO WINS"));
    client.server.clear();
    game.Tap("OnFindRaceBtn");
    WaitForText("NO CONNECTION...");

    profile().multiplayerWinsCount = 12;
    game.Press(Key::Escape);
    // The count was changed while the panel was open, so the menu has to read it afresh when it
    // comes back.
    WaitForText("12 WINS");
    EXPECT_EQ(panel().state, Connection::Inactive);
}

TEST_F(OnlineRoom, ARefusedJoinAndALostLobbyBothEndInNoConnection) {
    // This server answers but may hold no rooms, so the join is refused rather than left without a
    // reply.
    const RunningServer full({.limits = {.rooms = 0}});
    client.server = full.address();
    game.Tap("OnFindRaceBtn");
    WaitForText("NO CONNECTION...");
    game.Press(Key::Escape);

    client.server = address;
    const Peer other = Invite("Ada");
    EnterLobby();
    WaitForText("Ada");
    // Stopped only once Ada is visible, so that the checks below prove that a filled lobby is
    // emptied.
    server.Stop();
    WaitForText("NO CONNECTION...");
    EXPECT_FALSE(Shows("Ada") || client.InRoom() || panel().lobbyScene->GetDriver(0));
}

TEST_F(OnlineRoom, AJoinThatIsNeverAnsweredEndsInNoConnection) {
    // Accepts the connection but never answers the join, unlike a server that is absent or
    // refuses.
    Wire::Socket mute(Wire::Socket::Address::Resolve("127.0.0.1", 0).value(), 1, 1);
    client.server = mute.address().ToString();
    game.Tap("OnFindRaceBtn");
    const auto hasHungUp = [&] {
        const auto event = mute.Poll();
        if (!event) return false;
        const auto request = Wire::DecodeRequest(event->bytes);
        // The question about the time is answered, so that the game gets as far as its join and it
        // is the join that is left hanging.
        if (const auto* question = request ? std::get_if<Wire::AskTime>(&*request) : nullptr) {
            mute.Send(event->peer, Wire::Encode(Wire::TellTime{question->localTime, 0.0}));
        }
        // Ends the wait only when the game itself closes the connection; showing the message is
        // not enough.
        return event->kind == Wire::Socket::Event::Kind::Disconnected;
    };
    WaitUntil(hasHungUp, "the game to hang up");
    WaitForText("NO CONNECTION...");
}

TEST_F(OnlineRoom, ALobbyThatCanNeverStartEndsInNoConnection) {
    Peer saboteur = Invite("Ada");
    EnterLobby();
    // Ada closes the room as its master and then leaves, so the game sits alone in a room that
    // nobody else can enter. Hear makes sure the closing has gone through before she is gone.
    saboteur->Send(Wire::CloseRoom{});
    Hear(saboteur);
    saboteur.reset();
    WaitForText("NO CONNECTION...");
    game.Press(Key::Escape);

    const Peer idleMaster = Invite("Ben");
    EnterLobby();
    panel().longestWaitForStart = 0.5;
    WaitForText("NO CONNECTION...");
    // The idle master has to see the game leave, which shows that it gave up its place in the room
    // as well as the lobby screen.
    idleMaster->Await<Wire::PlayerLeft>();
}

TEST_F(OnlineRoom, ARaceThatIsNeverStartedIsALostConnection) {
    const Peer master = Invite("Ada");
    LoadRaceUnder(master);
    // Shortened only now, because the controller is looked up on the race, which has to be loaded
    // first.
    race().GetComponent<RaceControllerMultiplayer>()->longestWaitForPlayers = 0.5;
    WaitForText("CONNECTION LOST");
    master->Await<Wire::PlayerLeft>();
}

TEST_F(OnlineRoom, AStartNamedFarAheadComesSoonAndTheRaceThenKeepsItsRoom) {
    const Peer master = Invite("Ada");
    LoadRaceUnder(master);
    // A million seconds is over eleven days, so Racing can be reached within the test's patience
    // only if the game limits how far ahead a start may lie.
    master->Call(RACE, "SetRaceStartTime", {master->time() + 1e6});
    WaitForState("Racing");

    // Only the wait on the grid is bounded, not the race.
    race().GetComponent<RaceControllerMultiplayer>()->longestWaitForPlayers = 0.5;
    // Twice the limit just set, so a limit that still applied during the race would have run out.
    game.Wait(1.0f);
    EXPECT_TRUE(client.InRoom());
    EXPECT_FALSE(Shows("CONNECTION LOST"));
}

TEST_F(OnlineRoom, APlayerInNonsenseClothesHarmsNobody) {
    const Peer master = Invite("Ada");
    // Made without Invite, which would dress them properly.
    ScriptedPeer naked(address, [this] { game.Step(); }), odd(address, [this] { game.Step(); });
    const std::string version = GameManager::Instance()->multiplayerServerId;
    // The values are of the wrong type or the wrong form: a number for a name, words where a
    // number belongs, separators with nothing between them.
    naked.Join(version, {{"PN", 5}, {"SC", ":::"s}, {"SD", "../.."s}, {"RN", "one"s}});
    PlayerProperties properties = profile().GetHashTable();
    for (const char* key : {"KC", "DC", "GC"}) properties.emplace_back(key, "../{}%s:,;|\xFF:-1:99999999999"s);
    properties.emplace_back("RN", -7);
    odd.Join(version, properties);

    StartRaceUnder(master);
    EXPECT_EQ(race().Racers.size(), 3u);
}

TEST_F(OnlineRoom, TheBackgroundEndsTheLobby) {
    const Peer other = Invite("Ada");
    EnterLobby();
    game.VisitBackground(1.0f);
    other->Await<Wire::PlayerLeft>();
    EXPECT_TRUE(UImanager::Instance()->startMenu->IsShown());
    EXPECT_FALSE(panel().IsShown());
}

TEST_F(OnlineRoom, TheMasterShortensTheWaitAsTheRoomFills) {
    EnterLobby();
    EXPECT_TRUE(Shows("WAITING FOR DRIVERS...") && Shows("Open...") && !Shows("RACE STARTS"));
    // Brackets the start time from both sides. If the newcomer's clock says 100 and the wait
    // should be 30, the start must lie beyond 100 - 5 + 30 = 125, yet no more than 30 seconds
    // ahead of the client's clock. The 5 seconds allow for clocks that differ slightly.
    const auto expectWait = [&](const Peer& newcomer, double seconds) {
        const double earliest = newcomer->time() - 5.0 + seconds;
        WaitUntil([&] { return panel().autoStartRaceTime <= client.time() + seconds; }, "the start time");
        EXPECT_GT(panel().autoStartRaceTime, earliest);
    };
    Peer second = Invite("Ada");
    expectWait(second, 30.0);
    WaitForText("RACE STARTS IN ");
    Leave(second);
    EXPECT_FALSE(Shows("RACE STARTS"));
    // Alone again, the master withdraws the start time, so the next newcomers are timed afresh.
    EXPECT_EQ(panel().autoStartRaceTime, UIMultiplayerMenu::NO_START_TIME);

    const Peer two = Invite("Ben"), three = Invite("Cy");
    // Three players in the room shorten the wait to 20 seconds, and a fourth shortens it to 10.
    expectWait(three, 20.0);
    const Peer four = Invite("Di");
    expectWait(four, 10.0);
}

TEST_F(OnlineRoom, OnlyTheMasterTimesAndStartsTheRace) {
    const Peer master = Invite("Ada"), rogue = Invite("Ben");
    const double start = master->time() + 90.0;
    // Buffered by the server, because the game is not in the room yet and must be given the time
    // when it joins. Awaiting the call's return shows that the server has it before the game
    // enters.
    master->Call(LOBBY, "SetAutoStartRaceTime", {start}, Wire::Receivers::AllBufferedViaServer);
    master->AwaitCall("SetAutoStartRaceTime");
    EnterLobby();

    rogue->Call(LOBBY, "SetAutoStartRaceTime", {1.0});
    rogue->Call(LOBBY, "OnStartRace", {0});
    Hear(rogue);
    master->Call(LOBBY, "SetAutoStartRaceTime", {std::nan("")});
    const int rounds = static_cast<int>(RoundDatabase::Instance()->RoundsOf(KartClassType::Multiplayer).size());
    // A negative round, the first index past the end, one far past it, text in place of a number,
    // and no argument at all. None may start a race or disturb the time set earlier.
    for (const Values& bad : {Values{-1}, {rounds}, {1000}, {"0"s}, {}}) master->Call(LOBBY, "OnStartRace", bad);
    Hear(master);
    EXPECT_EQ(panel().autoStartRaceTime, start);
    EXPECT_EQ(panel().state, Connection::Lobby);

    master->Call(LOBBY, "OnStartRace", {1});
    // Comes after a valid start and must change nothing: the race loaded is round 1, not round 0.
    master->Call(LOBBY, "OnStartRace", {0});
    WaitForState("WaitingForPlayers");
    EXPECT_EQ(race().Racers.size(), 3u);
    EXPECT_EQ(race().currentRoundInfo->name, RoundDatabase::Instance()->RoundsOf(KartClassType::Multiplayer)[1]->name);
}

TEST_F(OnlineRoom, TwinsKeepTheirOwnPlaces) {
    EnterLobby();
    game.Press(Key::Escape);  // having connected once, the profile has its online name
    Peer twin = Invite(profile().name);
    EnterLobby();
    // The twin came first and holds place 0. A search by name alone would find the twin there and
    // take it for the local player.
    EXPECT_EQ(panel().lobbyScene->GetLocalDriverIndex(), 1);
    Leave(twin);
    EXPECT_EQ(panel().lobbyScene->GetLocalDriverIndex(), 0);
    EXPECT_FALSE(panel().lobbyScene->GetDriver(1));
}

TEST_F(OnlineRoom, EmotesTravelBothWaysAndOnlyForTheirSender) {
    // The line break and the stray byte are dropped from the name, which is shown as plain Ada.
    const Peer other = Invite("A\nda\xFF");
    EnterLobby();
    WaitForText("Ada");

    // The first argument is the place of the driver who is to act. Ada holds place 0, so 1 would
    // speak for the local player and -3 for nobody.
    other->Call(LOBBY, "OnRemoteEmote", {1, "dance"s, "Forged"s});
    other->Call(LOBBY, "OnRemoteEmote", {-3, "dance"s, "Forged"s});
    Hear(other);
    EXPECT_FALSE(Shows("Forged"));
    other->Call(LOBBY, "OnRemoteEmote", {0, "dance"s, "Hel\tlo"s});
    WaitForText("Hello");
    // Refused because the dance from the last call is still playing.
    EXPECT_FALSE(panel().lobbyScene->GetDriver(0)->PlayEmote("cheer"));

    game.Tap("OnOptionsBtn");
    game.Tap("Wave");
    const Values wave = other->AwaitCall("OnRemoteEmote").arguments;
    EXPECT_EQ(wave.at(0), Wire::Value(1));
    EXPECT_EQ(wave.at(1), Wire::Value("wave right"s));

    game.Tap("OnOptionsBtn");
    game.Tap("Luck");  // which can be reached once the wave is over
    EXPECT_EQ(other->AwaitCall("OnRemoteEmote").arguments.at(1), Wire::Value(""s));
    // 200 across against 20 down, so the drag counts as sideways and shakes the head.
    game.Drag({500.0f, 400.0f}, {700.0f, 420.0f});
    EXPECT_EQ(other->AwaitCall("OnRemoteEmote").arguments, (Values{1, "shaking head"s, ""s}));
}

TEST_F(OnlineRoom, AnswerForAnotherOrOfSomebodyWhoLeftMakesNobodyReady) {
    EnterLobby();
    Peer quick = Invite("Ada");
    const Peer slow = Invite("Ben");
    LoadOwnRace(slow);
    EXPECT_TRUE(Shows("WAITING FOR PLAYERS..."));
    const auto answer = [](const Peer& peer, int actor, const Wire::Value& code) {
        peer->Call(RACE, "PingRespondReadyPlayer", {actor, code}, Wire::Receivers::MasterClient);
    };

    const Wire::Value first = quick->AwaitCall("PingReadyPlayer").arguments.at(0);
    EXPECT_EQ(first, Wire::Value(9'000'001));
    answer(quick, quick->actor, first);
    // Quick answers in the name of slow, and slow then answers with a code that was not asked.
    // Neither makes slow ready, and quick's own valid answer counts for nothing once it has left.
    answer(quick, slow->actor, first);
    answer(slow, slow->actor, 9'000'000);
    Leave(quick);
    // Slow has not read its pings so far. This takes the first one, which quick has already used,
    // and the next await takes a newer one.
    slow->AwaitCall("PingReadyPlayer");
    const Wire::Value second = slow->AwaitCall("PingReadyPlayer").arguments.at(0);
    EXPECT_EQ(race().currentState(), "WaitingForPlayers");

    answer(slow, slow->actor, second);
    WaitForState("StartingGrid");
    EXPECT_FALSE(Shows("WAITING FOR PLAYERS"));
    // Actor numbers start again in a new room, so 1 means that the latecomer was not let into the
    // running race.
    EXPECT_EQ(Invite("Late")->actor, 1);
}

TEST_F(OnlineRoom, ARaceThatWasLeftPingsNoMore) {
    EnterLobby();
    Peer silent = Invite("Ada");
    LoadOwnRace(silent);
    // LoadOwnRace set the waits to zero, and the next lobby would start a race as soon as somebody
    // joined.
    panel().maxTimeForOpponents.fill(99.0);
    UIRacingHUD::Instance()->OnExitBtn();
    WaitUntil([] { return panel().state == Connection::Lobby; }, "the next lobby");

    const Peer next = Invite("Ben");
    game.Wait(5.0f);
    testView.Call("Mark", Wire::Receivers::Others);
    // The game's own mark comes after anything it sent during the five seconds, so reading up to
    // it covers every ping that could have been left over.
    for (std::string name; name != "Mark";) EXPECT_NE(name = next->Await<Wire::Call>().name, "PingReadyPlayer");
}

TEST_F(OnlineRoom, OnlyTheMasterStartsAndRanksTheRace) {
    const Peer master = Invite("Ada"), rogue = Invite("Ben");
    LoadRaceUnder(master);
    rogue->Call(RACE, "PingReadyPlayer", {1});
    rogue->Call(RACE, "SetRaceStartTime", {rogue->time()});
    Hear(rogue);
    EXPECT_EQ(race().currentState(), "WaitingForPlayers");
    master->Call(RACE, "PingReadyPlayer", {2});
    // The game is actor 3 and repeats the master's code 2. Had it answered the rogue's ping as
    // well, a reply with code 1 would have come first and failed this.
    EXPECT_EQ(master->AwaitCall("PingRespondReadyPlayer").arguments, (Values{3, 2}));
    master->Call(RACE, "SetRaceStartTime", {master->time()});
    WaitForState("Racing");

    // The bytes are pairs of actor and place: 3 is first, 2 second and 1 third.
    rogue->Call(RACE, "SetRacePositions", {Bytes{3, 1, 2, 2, 1, 3}});
    Hear(rogue);
    // In turn: a place of zero, a place beyond the field, two karts in one place, and one kart in
    // two places.
    for (const Bytes& bad : {Bytes{3, 0}, {3, 200}, {3, 1, 2, 1}, {3, 1, 3, 2}})
        master->Call(RACE, "SetRacePositions", {bad});
    Hear(master);
    EXPECT_EQ(racer(3).racePosition, 3);
    // The 9 at the end has no partner and is passed over; the whole pairs before it still count.
    master->Call(RACE, "SetRacePositions", {Bytes{3, 1, 2, 2, 1, 3, 9}});
    Hear(master);
    EXPECT_EQ(racer(3).racePosition, 1);
    EXPECT_EQ(racer(3).Vehicle()->airResistanceMultiplierCatchup, 1.5f);
    EXPECT_TRUE(racer(3).Vehicle()->EnableDrafting && racer(1).RaceLogic()->GetComponent<DraftingEffect>());

    // A kart that the master does not know of must not stay the leader whom the others chase.
    master->Call(RACE, "SetRacePositions", {Bytes{1, 1, 2, 2}});
    Hear(master);
    EXPECT_EQ(racer(3).racePosition, 3);
}

TEST_F(OnlineRoom, AKartObeysItsOwnerAloneAndOnlyWithinReason) {
    const Peer owner = Invite("Ada"), rogue = Invite("Ben");
    StartRaceUnder(owner);
    Racer& copy = racer(owner->actor);
    const float gridTime = copy.RaceLogic()->warmUpTime;

    // The rogue writes to the view of the owner's kart, so only the sender tells these messages
    // from real ones.
    rogue->Send(Wire::SendState{ViewOf(owner), rogue->time(), Report({}, 1, 2.0f)});
    rogue->Call(ViewOf(owner), "ReceiveLapCompleted");
    rogue->Call(ViewOf(owner), "ReDropVehicle", {3.0f});
    Hear(rogue);
    // Each report breaks one rule: a position that is no number or is far off the track, a lap
    // beyond the finish, an impossible progression, unknown control bits, or values left out.
    for (const Values& bad : {Report({NAN, 0.0f}, 1, 2.0f), Report({1e9f, 0.0f}, 1, 2.0f), Report({}, 3, 2.0f),
                              Report({}, 1, 1e6f), Report({}, 1, 2.0f, 200), Values{STRAIGHT}}) {
        owner->Send(Wire::SendState{ViewOf(owner), owner->time(), bad});
    }
    for (const float bad : {-1.0f, 1e9f, NAN}) owner->Call(ViewOf(owner), "ReDropVehicle", {bad});
    Hear(owner);
    EXPECT_EQ(copy.CurrentLap, 0);
    EXPECT_LT(copy.EncodedRaceProgress, 1.0f);
    EXPECT_NEAR(copy.RaceLogic()->warmUpTime, gridTime, 0.1f);

    owner->Call(ViewOf(owner), "ReDropVehicle", {3.0f});
    // A kart starts at lap 0, is on lap 1 after the first call and has finished the single lap at
    // 2. The other three calls must not count any further.
    for (int lap = 0; lap < 5; ++lap) owner->Call(ViewOf(owner), "ReceiveLapCompleted");
    // The autopilot has the kart by now, and the controls must still have somewhere to go.
    owner->Send(Wire::SendState{ViewOf(owner), owner->time(), Report({}, 2, 0.1f)});
    WaitUntil([&] { return copy.State == Racer::RaceState::Finished; }, "the finish");
    Hear(owner);
    EXPECT_EQ(copy.CurrentLap, 2);
}

TEST_F(OnlineRoom, WildReportsLeaveACopySomewhereReal) {
    const Peer owner = Invite("Ada");
    StartRaceUnder(owner);
    const auto logic = racer(owner->actor).RaceLogic();
    // The seed is fixed, so every run sends the same reports and a failure can be repeated.
    std::mt19937 random(1);
    const auto within = [&](float limit) { return std::uniform_real_distribution(-limit, limit)(random); };
    for (int reports = 0; reports < 200; ++reports) {
        // Takes turns between places up to 100 and up to 7000 from the origin on each axis, so the
        // copy is thrown back and forth.
        const float reach = reports % 2 ? 7000.0f : 100.0f;
        const Values report{FULL_RIGHT | Packed::ACCEL,
                            Vector2(within(reach), within(reach)),
                            Vector2(within(200.0f), within(200.0f)),
                            within(360.0f),
                            1,
                            within(3.0f)};
        // Handed to the receiver directly, without the network, and dated between two seconds ago
        // and now, in no order.
        logic->GetComponent<VehicleNetworkSync>()->OnSerializeViewReceiver(report, client.time() - 1.0 + within(1.0f));
        game.Step();
        ASSERT_TRUE(std::isfinite(logic->Position().Magnitude()));
    }
}

TEST_F(OnlineRoom, ACopyIsEasedTowardsItsReportsAndLeftToItselfWithoutThem) {
    const Peer owner = Invite("Ada");
    StartRaceUnder(owner);
    Racer& copy = racer(owner->actor);
    Transform& kart = copy.RaceLogic()->transform();
    const auto sync = kart.gameObject().GetComponent<VehicleNetworkSync>();
    const Vector3 goal = kart.position() + kart.forward() * 3.0f;
    const Values report{STRAIGHT, Vector2(goal.x, goal.z), Vector2(), kart.eulerAngles().y, 0, 1.0f};

    for (int reports = 0; reports < 30; ++reports) {
        const Vector3 before = kart.position();
        sync->OnSerializeViewReceiver(report, client.time());
        // Receiving a report must not move the kart by itself; the correction is spread over the
        // steps that follow.
        EXPECT_EQ(kart.position(), before);
        game.Wait(0.1f);
    }
    EXPECT_LT(HorizontalDistance(kart.position(), goal), 0.5f);
    WaitUntil([&] { return copy.UseErrorBot; }, "the error bot");

    // Half a lock to the right, on the gas: 32 of the 63 steps on that side of the middle.
    const int halfRight = (STRAIGHT + 32) | Packed::ACCEL;
    sync->OnSerializeViewReceiver(Report({goal.x + 2.0f, goal.z}, 0, 1.0f, halfRight), client.time() - 1.0);
    // After a silence the kart is placed exactly where the report says instead of being eased
    // there.
    EXPECT_EQ(kart.position().x, goal.x + 2.0f);
    const VehicleInput& controls = kart.gameObject().GetComponent<VehicleController>()->input();
    EXPECT_FLOAT_EQ(controls.SteeringAngle, 32.0f / 63.0f);
    EXPECT_EQ(controls.AccelButton, 1.0f);
}

TEST_F(OnlineRoom, APausedMasterGoesOnRankingAndCanFinish) {
    EnterLobby();
    const Peer rival = Invite("me");
    LoadOwnRace(rival);
    AnswerUntilRacing(rival);
    game.Press(Key::Escape);
    ASSERT_EQ(race().currentState(), "PausedRace");

    // The rival's one report is that it has finished.
    const Vector3 place = racer(rival->actor).RaceLogic()->Position();
    // Lap 2 of a one-lap race means finished. It is sent while the master's game is paused, so the
    // ranking below has to go on during the pause.
    rival->Send(Wire::SendState{ViewOf(rival), rival->time(), Report({place.x, place.z}, 2, 0.1f)});
    WaitUntil([] { return race().LocalPlayer->racePosition == 2; }, "the master to rank itself second");

    const int coins = profile().coins();
    // Two wins in a row so far; finishing second must set the counter back to 0.
    profile().SetHattrickCounter(2);
    while (race().LocalPlayer->State != Racer::RaceState::Finished) race().LocalPlayer->OnLapCompleted();
    WaitUntil(
        [] {
            return ResultRows() == std::vector{"... Opponent"s, "2. "s + profile().name + " 30"};
        },
        "the results");
    EXPECT_EQ(profile().coins(), coins + 30);
    EXPECT_EQ(Preferences::GetInt("hattrickCounter", -1), 0);
}

TEST_F(OnlineRoom, AMasterWhoOvertakesOnTheLineIsPaidForThePlaceItTellsTheOthers) {
    EnterLobby();
    const Peer rival = Invite("Ada");
    LoadOwnRace(rival);
    AnswerUntilRacing(rival);

    // The rival was a lap ahead at its last report, and has not finished when the master crosses the line.
    race().currentRoundInfo->numberOfLaps = 2;
    const Vector3 place = racer(rival->actor).RaceLogic()->Position();
    for (const float progression : {1.0f, 2.0f})
        rival->Send(Wire::SendState{ViewOf(rival), rival->time(), Report({place.x, place.z}, 2, progression)});
    WaitUntil([] { return race().LocalPlayer->racePosition == 2; }, "the master to rank itself second");
    const int coins = profile().coins();
    while (race().LocalPlayer->State != Racer::RaceState::Finished) race().LocalPlayer->OnLapCompleted();

    // Pairs of actor and place, as the master sends them: itself first, the rival second.
    const Values masterFirst{
        Bytes{static_cast<std::uint8_t>(client.localActor()), 1, static_cast<std::uint8_t>(rival->actor), 2}};
    // Rankings sent before the finish still have the rival in front, so the loop reads past them
    // until the corrected one arrives.
    for (Wire::Call call; call.name != "SetRacePositions" || call.arguments != masterFirst;) {
        call = rival->Await<Wire::Call>();
    }
    WaitUntil([] { return ResultRows() == std::vector{"1. "s + profile().name + " 60", "... Ada"s}; }, "the results");
    EXPECT_EQ(profile().coins(), coins + 60);
}

TEST_F(OnlineRoom, ARoomThatIsGoneWhenTheRaceLoadsIsALostConnection) {
    const Peer master = Invite("Ada");
    EnterLobby();
    master->Call(LOBBY, "OnStartRace", {0});
    // Catches the moment between leaving the lobby and having the race loaded, so the server goes
    // away while neither is on the screen.
    WaitUntil([] { return panel().state == Connection::StartingNewGame; }, "the start");
    server.Stop();
    WaitForText("CONNECTION LOST");
    game.Tap("OnExitBtn");
    WaitForText("CONNECTING...");

    // The career has not lost its place to the online round.
    game.Tap("OnBackBtn");
    for (int step = 0; step < 2; ++step) game.Tap("OnNextBtn");
    WaitForText("ROUND 1 OF");
}

TEST_F(OnlineRoom, AServerKilledInTheRaceIsALostConnection) {
    const Peer master = Invite("Ada");
    StartRaceUnder(master);
    // A killed server cannot say goodbye, so the game has to notice the loss by itself.
    server.Stop(SIGKILL);
    WaitForText("CONNECTION LOST");
    game.Tap("OnExitBtn");
    WaitForText("NO CONNECTION...");
}

}  // namespace
