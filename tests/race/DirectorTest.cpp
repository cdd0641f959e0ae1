/*
 * Takes whole races through the director's states and checks places, clocks, stars and coins on
 * the way. A test changes the shared setup first, then enters the grid or the race, because the
 * round is read when the race is built. Karts are moved over the line by CrossLine or placed by
 * hand, and a game step lets the director notice. Three crossings finish the usual race. Rewards
 * and counts land in the profile and the round's record, so tests compare them with values taken
 * or set beforehand.
 */
#include "core/catalogue/Booster.h"
#include "core/catalogue/GameData.h"
#include "engine/audio/AudioListener.h"
#include "engine/scene/Time.h"
#include "engine/scene/loading/Scenes.h"
#include "karts/VehicleRaceLogic.h"
#include "karts/dynamics/VehicleDynamicsBot.h"
#include "karts/dynamics/VehicleEngine.h"
#include "platform/ads/HouseAd.h"
#include "services/ads/AdsManager.h"
#include "support/RaceGame.h"
#include "support/TestEngine.h"
#include "track/RaceTrack.h"

namespace {

class Director : public RaceGame {
protected:
    /// Loads the race scene with whatever racers the director holds.
    void Reload() {
        // The director goes to the lobby and is told to set up on load before the scene loads;
        // EnterRace is not used, as the racers already held are the ones wanted.
        race().GoToLobby();
        race().SetupRaceSceneOnLevelLoad = true;
        Scenes::LoadAsync(RaceManager::RaceSceneName);
        WaitForState("Racing");
    }
};

TEST_F(Director, WalksItsStatesAndPaysOnceForEachStar) {
    std::vector<std::string> states;
    // Notes a state only when it differs from the last one noted, so a state lasting many frames
    // appears once. Both calls below add to the same list.
    const auto watchUntil = [&](const std::string& last) {
        game.WaitUntil(
            [&] {
                if (states.empty() || states.back() != race().currentState()) states.push_back(race().currentState());
                return states.back() == last;
            },
            last);
    };
    const int coins = profile().coins();
    // The first star is already earned, so a win pays 20 and 30 for the other two and nothing for
    // the first.
    record(1).SetStars(1);
    setup.playerStartingPosition = 1;
    GameManager::Instance()->StartRace();
    watchUntil("Racing");
    CrossLine(player(), 3);
    watchUntil("Lobby");

    EXPECT_EQ(states, (std::vector<std::string>{"Lobby", "WaitingForPlayers", "StartingGrid", "BeginRacing", "Racing",
                                                "Finished", "Lobby"}));
    EXPECT_EQ(record(1).stars(), 3);
    EXPECT_EQ(profile().coins(), coins + 20 + 30) << "the rewards of the second and third stars alone";
    EXPECT_EQ(profile().singleplayerRaceCount, 1);
    EXPECT_EQ(profile().singleplayer1stPlaceCount, 1);
    EXPECT_EQ(game.warnings(), 0);
}

TEST_F(Director, APauseHoldsTheCountdownAndQuittingFromItRestoresTimeAndSound) {
    EnterGrid();
    game.Wait(1.0f);
    race().Pause();
    // Only time outside the pause counts: 1.0 + 1.8 = 2.8 s is still on the grid, and 0.3 s more
    // is past the start.
    game.Wait(10.0f);
    race().Unpause();
    game.Wait(1.8f);
    EXPECT_EQ(race().currentState(), "StartingGrid");
    game.Wait(0.3f);
    EXPECT_EQ(race().currentState(), "Racing");

    race().Pause();
    EXPECT_TRUE(AudioListener::paused);
    // Quitting without Unpause must itself undo what the pause did to the sound and the time
    // scale.
    race().GoToLobby();
    EXPECT_FALSE(AudioListener::paused);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

// As when the game comes back from the background to a retried race with an interstitial over its grid.
TEST_F(Director, APauseUnderAnAdStaysAPauseWhenTheAdCloses) {
    EnterGrid();
    HouseAd ad(HouseAd::Kind::Interstitial, AdsManager::interstitialAdUnitId, [](HouseAd::Report) {});
    game.Wait(0.1f);
    ad.Show();
    // The pause comes while the ad is up, so the ad's closing must not bring back the running time
    // from before the pause.
    race().Pause();
    game.TapAt({300, 300});
    game.Wait(10.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(AudioListener::paused);

    race().Unpause();
    // Only 0.1 + 1.8 = 1.9 s of countdown have passed. Had it run during the 10 s wait, the race
    // would have started.
    game.Wait(1.8f);
    EXPECT_EQ(race().currentState(), "StartingGrid") << "the countdown went on behind the pause panel";
}

TEST_F(Director, AFinisherKeepsItsPlaceAndTimeThroughTheParade) {
    EnterRace();
    CrossLine(bot(2), 2);
    game.Step();
    CrossLine(bot(2), 1);
    // The third crossing has finished bot 2, and its time is kept here to compare after further
    // crossings.
    const double finishTime = bot(2).RaceFinishTime;
    game.Wait(0.5f);
    CrossLine(bot(0), 3);
    // A finisher that crosses again must not be timed or ranked a second time, even after bot 0
    // has finished behind it.
    CrossLine(bot(2), 1);
    game.Step();

    EXPECT_EQ(bot(2).racePosition, 1);
    EXPECT_EQ(bot(2).RaceFinishTime, finishTime);
    // The local player is still driving, so two finished bots do not end the race.
    EXPECT_EQ(race().currentState(), "Racing");
}

TEST_F(Director, AKartThatTakesTheLeadOnTheLineFinishesAheadOfTheOneItPassed) {
    EnterRace();
    CrossLine(player(), 2);
    CrossLine(bot(2), 2);
    const TrackSpline& centre = RaceTrack::Instance()->centreSpline;
    const TrackSpline::Transform line = centre.Interpolate(0.0f);
    // Side by side, so that they do not touch; the bot a nose ahead, both just short of the line.
    const auto standAt = [&](Racer& racer, float metresPastLine, float across) {
        // The first call puts the racer's progress at the end of the lap, and the second sets the
        // exact spot. The other way round, the exact spot would be lost.
        racer.RaceLogic()->ReDropVehicle(centre.MaxT() - 0.01f);
        racer.Vehicle()->ReDrop(line.pos + line.at * metresPastLine + line.right * across, line.at);
    };
    standAt(bot(2), -0.3f, 3.0f);
    standAt(player(), -0.6f, -3.0f);
    game.Step();
    game.Step();
    // This must hold first, or the finish below would not show the player overtaking.
    ASSERT_EQ(player().racePosition, 2);

    // Within one frame the player noses past and over the line, while the bot is still short of it.
    kart().ReDrop(line.pos + line.at * 0.3f - line.right * 3.0f, line.at);
    game.Step();
    ASSERT_EQ(player().State, Racer::RaceState::Finished);
    // The bot still has its last crossing to make, so the player's first place cannot rest on the
    // order of the frame before.
    EXPECT_EQ(bot(2).CurrentLap, 2);
    EXPECT_EQ(player().racePosition, 1);
}

// Both karts cross the line between two frames, and the one that led before keeps its lead past the line. Karts take
// their steps in grid order, so a player at the front of the grid moves before the bot, and one at the back after it.
TEST_F(Director, APhotoFinishGoesToTheKartThatLedWhicheverMovesFirst) {
    struct Case {
        int playerStartingPosition;
        bool playerLeads;
    };
    for (const auto [start, playerLeads] : {Case{1, true}, {1, false}, {4, true}, {4, false}}) {
        SCOPED_TRACE(testing::Message() << "from grid slot " << start << (playerLeads ? ", player" : ", bot")
                                        << " leading");
        setup.playerStartingPosition = start;
        // A case that the player leads earns 3 stars and would otherwise leave them in the record
        // for a case that expects 2.
        record(1).SetStars(0);
        EnterRace();
        // The bots fill the slots that the player leaves, so bot 2 stands last when the player is
        // first, and bot 0 first when the player is last. The two thus move in opposite order.
        Racer& rival = bot(start == 1 ? 2 : 0);
        CrossLine(player(), 2);
        CrossLine(rival, 2);
        const TrackSpline& centre = RaceTrack::Instance()->centreSpline;
        const TrackSpline::Transform line = centre.Interpolate(0.0f);
        // Side by side, so that they do not touch; the leader 0.3 m ahead.
        const float lead = playerLeads ? 0.3f : -0.3f;
        const auto standAt = [&](Racer& racer, float metresPastLine, float across) {
            racer.Vehicle()->ReDrop(line.pos + line.at * metresPastLine + line.right * across, line.at);
        };
        for (Racer* racer : {&player(), &rival}) racer->RaceLogic()->ReDropVehicle(centre.MaxT() - 0.01f);
        standAt(rival, -0.6f, 3.0f);
        standAt(player(), -0.6f + lead, -3.0f);
        game.Step();
        game.Step();
        ASSERT_EQ(player().racePosition < rival.racePosition, playerLeads);

        // Both move on by 0.9 m, so the gap stays as it was. With the player leading, it goes from
        // -0.3 to 0.6 and the rival from -0.6 to 0.3.
        standAt(rival, 0.3f, 3.0f);
        standAt(player(), 0.3f + lead, -3.0f);
        game.Step();
        ASSERT_EQ(player().State, Racer::RaceState::Finished);
        ASSERT_EQ(rival.State, Racer::RaceState::Finished);
        EXPECT_EQ(player().racePosition, playerLeads ? 1 : 2);
        EXPECT_EQ(rival.racePosition, playerLeads ? 2 : 1);
        // The stars follow the place: 3 for first and 2 for second.
        EXPECT_EQ(record(1).stars(), playerLeads ? 3 : 2);
    }
}

TEST_F(Director, TimedModesEndBeforeTheLapsDo) {
    setup.countDownTime = 5.0f;
    setup.starObjectives = {1.0f, 2.0f, 3.0f};

    setup.mode = Round::Mode::BeatTheClock;
    EnterRace();
    WaitForState("Finished");
    EXPECT_NEAR(player().TotalRaceTime, 5.0f, 0.05f);
    // Time ran out before the laps were done, so the race ends without a star.
    EXPECT_EQ(record(1).stars(), 0);

    setup.mode = Round::Mode::CollectCoins;
    EnterRace();
    // Three coins meet the last of the objectives 1, 2 and 3, which ends the race at the next
    // step, well before the 5 seconds are up.
    player().NumCoinsCollected = 3;
    game.Step();
    EXPECT_EQ(race().currentState(), "Finished");
    EXPECT_EQ(record(1).stars(), 3);
}

TEST_F(Director, TheRaceClockKeepsTimeWithTheGameForTenMinutes) {
    setup.mode = Round::Mode::QualifyTime;
    EnterRace();
    for (int minute = 1; minute <= 10; ++minute) {
        const double start = Time::time();
        const float raceTime = player().TotalRaceTime;
        game.Wait(60.0f);
        // Near 600 s a float moves in steps of about 0.00006, so 0.002 lets a reading be rounded
        // but not an error that adds up frame by frame. Measuring minute by minute shows when a
        // drift begins.
        EXPECT_NEAR(player().TotalRaceTime - raceTime, Time::time() - start, 0.002) << "in minute " << minute;
    }
}

TEST_F(Director, BotsGetSlowerDownTheGridAndThePlayerStandsAmongThem) {
    setup.playerStartingPosition = 2;
    setup.opponentDifficulty = 100.0f;
    setup.opponentDifficultySpread = 75.0f;
    EnterGrid();
    const auto force = [&](int index) { return bot(index).Vehicle().As<VehicleDynamicsBot>()->driveForce; };

    EXPECT_EQ(player().racePosition, 2);
    // The player takes slot 2, so bot 0 stands in slot 1 and bot 1 moves back to slot 3.
    EXPECT_EQ(bot(1).racePosition, 3);
    EXPECT_NEAR(force(1) / force(0), 0.9f, 1e-4f);
    EXPECT_NEAR(force(2) / force(0), 0.8f, 1e-4f);
}

TEST_F(Director, ABoosterStrengthensTheKartAndIsUsedUpAtTheStart) {
    // The engine is looked up at each call, so a reading on the second grid cannot come from the
    // kart of the first.
    const auto torque = [] { return kart().gameObject().GetComponentInChildren<VehicleEngine>()->torqueMultiplier; };
    EnterGrid();
    const float plain = torque();

    Booster& oil = *GameData::boosters().front();
    oil.quantity = 2;
    oil.Activate();
    // The booster is applied when a grid is built, so the kart has to be set up again after
    // Activate.
    EnterGrid();
    EXPECT_FLOAT_EQ(torque(), plain + oil.engineHPIncrease);
    // Standing on the grid costs nothing; one is taken from the stock by the time the race runs.
    EXPECT_EQ(oil.quantity, 2);
    WaitForState("Racing");
    EXPECT_EQ(oil.quantity, 1);
}

TEST_F(Director, WithoutBotDriversThePlayerRacesAlone) {
    DriversData::allAIDrivers.clear();
    EnterRace();
    EXPECT_EQ(race().Racers.size(), 1u);
    EXPECT_EQ(player().racePosition, 1);
}

TEST_F(Director, RacersWithoutKartsDoNotUpsetTheRace) {
    setup.mode = Round::Mode::BeatTheClock;
    // The clock is long enough not to end the race during the wait below.
    setup.countDownTime = 60.0f;
    EnterGrid();
    // The held racers are spoiled directly and then raced through Reload, which does not replace
    // them.
    player().KartData = nullptr;
    bot(0).DriverData = nullptr;
    Reload();
    game.Wait(3.0f);

    EXPECT_FALSE(race().LocalPlayer);
    EXPECT_TRUE(race().Racers.front()->Vehicle());
    EXPECT_FALSE(race().Racers.back()->Vehicle());
    EXPECT_EQ(game.warnings(), 0);
}

TEST_F(Director, ARefusedListOfPlayersRacesThePreviousOneAfresh) {
    EnterRace();
    player().NumCoinsCollected = 7;
    CrossLine(bot(0), 3);
    // This list is refused, so the director keeps the four racers it had. Their coins and finished
    // state must still be cleared for the new race.
    race().SetupPlayers(2, 0, nullptr, nullptr, nullptr, {});
    Reload();

    ASSERT_EQ(race().Racers.size(), 4u);
    EXPECT_EQ(player().NumCoinsCollected, 0);
    for (const auto& racer : race().Racers) EXPECT_TRUE(racer->Vehicle() && racer->State == Racer::RaceState::Racing);
}

TEST_F(Director, ARoundThatCannotBeBuiltIsLoggedAndCanBeLeft) {
    // The capture has to exist before StartRace, or the message would be missed.
    LogCapture log;
    setup.environment = nullptr;
    GameManager::Instance()->StartRace();
    game.Wait(1.0f);
    EXPECT_TRUE(log.Contains("needs a track and an environment"));
    EXPECT_EQ(race().currentState(), "Lobby");

    // A round that never left the lobby state must still offer the player a way back to the menus.
    game.Press(Key::Escape);
    game.Tap("OnExitBtn");
    game.WaitUntil([] { return Scenes::ActiveName() == GameManager::MENU_SCENE_NAME; }, "the menus");
}

TEST_F(Director, OnlineRacersStandInTheOrderOfTheirIds) {
    const auto roomPlayer = [](int id, bool local) {
        auto info = std::make_shared<PlayerInfo>(profile());
        info->NetworkID = id;
        info->IsLocal = local;
        return info;
    };
    const auto stranger = roomPlayer(1, false);
    stranger->selectedDriverKey = "driver:from_a_later_version";
    // The empty entry and the stranger with an unknown driver are dropped. Of ids 7 and 3, the
    // remote 3 comes first and the local 7 second.
    race().SetupPlayersMultiplayer({roomPlayer(7, true), nullptr, stranger, roomPlayer(3, false)});

    ASSERT_EQ(race().Racers.size(), 2u);
    EXPECT_EQ(race().Racers[0]->controlType, Racer::ControlType::Remote);
    EXPECT_EQ(race().Racers[1]->controlType, Racer::ControlType::HumanSender);
}

TEST_F(Director, OnlineTheRaceStartsAndEndsBehindThePausePanel) {
    setup.playerStartingPosition = 1;
    EnterGridOnline();
    race().Pause();
    // Nobody unpauses, so reaching this state shows that an online countdown runs on behind the
    // panel.
    WaitForState("PausedRace");
    EXPECT_EQ(profile().multiplayerRaceCount, 1);

    const int coins = profile().coins();
    CrossLine(player(), 3);
    game.Step();
    // The finish is handled while the panel is still open, and the prize is paid in the same step.
    EXPECT_EQ(race().currentState(), "PostRaceParade");
    EXPECT_EQ(profile().coins(), coins + 60) << "an online win's prize";
    EXPECT_EQ(profile().multiplayerWinsCount, 1);
    EXPECT_EQ(profile().hattrickCounter(), 1);
}

}  // namespace
