/*
 * Drives the game manager through starting a race, leaving it, fading the sound and deciding on
 * adverts. The fixture begins each test with the tutorial off, and tests choose a round through
 * the profile before they start it. Scene changes take effect as the engine runs, so tests step a
 * frame before they look at the active scene. The last test builds its own engine on broken
 * content instead.
 */
#include <fstream>

#include "core/GameFixture.h"
#include "core/QualityManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/input/Lifecycle.h"
#include "engine/scene/loading/Scenes.h"
#include "race/RaceManager.h"

namespace {

class GameFlow : public GameFixture {
protected:
    GameFlow() { Profile().tutorialActive = false; }

    // Selects the round in the profile first, because StartRace takes no argument. The result
    // tells whether the race could be started.
    static bool StartRound(int number) {
        Profile().SetCurrentRound(RoundNumber(number));
        return Game().StartRace();
    }

    static const RacerList& Racers() { return RaceManager::Instance().Racers; }
};

}  // namespace

TEST_F(GameFlow, TheDeviceCapsTheField) {
    ASSERT_TRUE(StartRound(1));
    EXPECT_EQ(Racers().size(), 10u);
    EXPECT_TRUE(Racers()[2]->IsLocalHuman());

    // The quality level is read as a race starts, so the same round is started again to go from 10
    // racers to 6.
    QualityManager::SetQualityLevel(QualityManager::Quality::Medium);
    ASSERT_TRUE(StartRound(1));
    EXPECT_EQ(Racers().size(), 6u);
}

TEST_F(GameFlow, ALentKartIsNotSelectedButAStandInIs) {
    ASSERT_TRUE(StartRound(2));
    EXPECT_EQ(Racers()[0]->KartData->saveKey, "v2");
    // Racing the lent v2 leaves the player's own choice, v1, alone. In round 3 the s1 that is
    // raced also becomes the selected kart.
    EXPECT_EQ(Profile().Kart()->saveKey, "v1");

    ASSERT_TRUE(StartRound(3));
    EXPECT_EQ(Racers()[0]->KartData->saveKey, "s1");
    EXPECT_EQ(Profile().Kart()->saveKey, "s1");
}

TEST_F(GameFlow, AnUnknownKartStopsTheRace) {
    EXPECT_FALSE(StartRound(4));
    EXPECT_TRUE(log.Contains("Kart \"Nothing\" not found in item database!"));
    EXPECT_FALSE(Scenes::IsLoading());
}

TEST_F(GameFlow, ThePostRaceMenuIsRememberedAcrossThePodium) {
    RaceManager::Instance().IsMultiplayer = true;
    Game().state = GameManager::State::MultiplayerRace;

    Game().ExitRace(/*showTrophySequence=*/true, false);
    engine->RunFrames(1);
    EXPECT_EQ(Scenes::ActiveName(), "Trophy");
    // The podium still counts as part of the race, so the state stays and no menu is requested
    // yet.
    EXPECT_EQ(Game().state, GameManager::State::MultiplayerRace);
    EXPECT_FALSE(Game().postRaceMultiplayer);

    Game().ExitRace(/*showTrophySequence=*/false, false);
    // The flag is raised on the way out and lowered again once the Menus scene has been loaded, so
    // it must be read before the next frame.
    EXPECT_TRUE(Game().postRaceMultiplayer);
    engine->RunFrames(1);
    EXPECT_EQ(Scenes::ActiveName(), "Menus");
    EXPECT_EQ(Game().state, GameManager::State::Menu);
    EXPECT_FALSE(Game().postRaceMultiplayer || Game().postRaceSinglePlayer);
}

TEST_F(GameFlow, SoundFadesInOverASecondUnlessPausedOrSwitchedOff) {
    engine->RunSeconds(0.5f);
    // The volume climbs by about 1 per second in steps of a frame, hence the tolerance. After 1.5
    // seconds it is held at exactly 1.
    EXPECT_NEAR(AudioListener::volume, 0.5f, 0.03f);
    engine->RunSeconds(1.0f);
    EXPECT_EQ(AudioListener::volume, 1.0f);

    AudioListener::paused = true;
    engine->RunFrames(1);
    // Pausing silences the game within one frame, without a fade.
    EXPECT_EQ(AudioListener::volume, 0.0f);

    // The pause is lifted first so that only the switch can explain the silence. A full second
    // would otherwise be enough to fade back in.
    AudioListener::paused = false;
    Game().SetAudioEnabled(false);
    engine->RunSeconds(1.0f);
    EXPECT_EQ(AudioListener::volume, 0.0f);
}

TEST_F(GameFlow, InterstitialsWaitForTheThirdRoundAndTheTutorialsEnd) {
    // The tutorial is already off here, so the round alone decides.
    Profile().SetCurrentRound(RoundNumber(2));
    EXPECT_FALSE(Game().IsInterstitialAllowed());
    Profile().SetCurrentRound(RoundNumber(3));
    EXPECT_TRUE(Game().IsInterstitialAllowed());
    Profile().tutorialActive = true;
    EXPECT_FALSE(Game().IsInterstitialAllowed());
}

// Uses no fixture, as that would start a game on working content.
TEST(GameStartUp, BrokenContentEndsTheGameAndLeavesTheProfileAlone) {
    const TemporaryFolder content;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // engine opens the folder.
    std::ofstream(content.path() + "/GameData.json") << "{}";
    TestEngine engine({.contentFolders = {content.path()}});
    const LogCapture log;

    Scenes::LoadAsync("Startup");
    engine.RunFrames(1);
    // Quitting normally writes the profile. Raising it after the failed start shows that nothing
    // is stored: the cash below still reads as the fallback, -1.
    Lifecycle::OnQuit.Raise();

    EXPECT_TRUE(log.Contains("GameData.json: the game needs three generations"));
    EXPECT_TRUE(Lifecycle::quitRequested && Lifecycle::failed);
    EXPECT_EQ(Preferences::GetInt("player_cash", -1), -1);
}
