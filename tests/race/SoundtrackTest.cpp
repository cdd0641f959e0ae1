/*
 * Runs the game without a display, captures what it plays through the loopback device and measures
 * loudness, peak and pitch. The fixture starts a game in a temporary folder and waits for the
 * menu; StartRace then takes it to the green light. Making a Recording collects the sound gathered
 * since the last one, so when it is made decides what it holds.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/rounds/RoundDatabase.h"
#include "engine/audio/AudioController.h"
#include "karts/dynamics/VehicleBase.h"
#include "menus/UIStartMenu.h"
#include "playtest/PlayedGame.h"
#include "playtest/TemporaryFolder.h"
#include "playtest/drivers/TestDriver.h"
#include "race/RaceManager.h"
#include "support/Recording.h"
#include "ui/UImanager.h"

namespace {

constexpr float AUDIBLE = 0.02f;

/// The real game, heard through the loopback device.
struct Soundtrack : testing::Test {
    Soundtrack() { game.WaitForText("PLAY"); }

    Recording Listen(float seconds) {
        // Takes away the sound from before the wait, so that the one returned holds just these
        // seconds.
        const Recording earlier;
        game.Wait(seconds);
        return {};
    }

    void StartRace(int opponents) {
        GameManager& manager = *GameManager::Instance();
        manager.playerSettings.tutorialActive = false;
        manager.playerSettings.currentRound()->numberOfOpponents = opponents;
        // The last place on the grid: twelfth behind eleven opponents.
        manager.playerSettings.currentRound()->playerStartingPosition = opponents + 1;
        UImanager::Instance()->startMenu->Close(false);
        AudioController::StopMusic();
        ASSERT_TRUE(manager.StartRace());
        game.WaitUntil([] { return RaceManager::Instance().currentState() == "Racing"; }, "the start");
    }

    // Declared before the game, so that it exists when the game is given its path and is removed
    // after the game has ended.
    TemporaryFolder folder;
    PlayedGame game{{.game = {.dataFolder = folder.path(),
                              .display = Application::Display::None,
                              .engine = {.sound = Engine::Sound::Loopback}}}};
};

}  // namespace

TEST_F(Soundtrack, TheMenuPlaysItsTuneUntilTheSoundIsSwitchedOff) {
    const Recording tune = Listen(10.0f);
    EXPECT_GT(tune.Loudness(), AUDIBLE);
    EXPECT_LT(tune.Peak(), 1.0f);
    GameManager::Instance()->SetAudioEnabled(false);
    // Lets sound that was already on its way play out before silence is demanded.
    game.Wait(0.2f);
    EXPECT_LT(Listen(1.0f).Peak(), 0.001f);
}

TEST_F(Soundtrack, AFullGridIsHeardAllTheWayAndNeverClips) {
    StartRace(11);
    int frames = 0;
    float peak = 0.0f;
    float quietest = 1.0f;
    DriveToFinish(game, Skill::Casual, [&] {
        game.Step();
        if (++frames % 60 != 0) return;
        const Recording second;
        peak = std::max(peak, second.Peak());
        quietest = std::min(quietest, second.Loudness());
    });
    // The seconds after the finish count towards the peak but not towards the quietest.
    peak = std::max(peak, Listen(8.0f).Peak());
    EXPECT_LT(peak, 1.0f);
    EXPECT_GT(quietest, AUDIBLE);
    RecordProperty("peak", std::to_string(peak));
}

TEST_F(Soundtrack, TheEngineNoteClimbsWithTheRevs) {
    StartRace(0);
    const VehicleBase& kart = *RaceManager::Instance().LocalPlayer->Vehicle();
    std::vector<int> notes;
    for (const float wait : {0.3f, 2.5f}) {
        game.Wait(wait);
        // The revs change while the sound is recorded, so the note is held against the mean of
        // before and after.
        const float before = kart.RPM();
        const Recording sound = Listen(0.2f);
        // A two-stroke fires once a turn.
        const float firingHertz = (before + kart.RPM()) / 2 / 60;
        // At 6000 RPM the note should be 100 Hz: it is sought from 70 to 130 and must lie within
        // 10, so a wrong note can be found and fail.
        notes.push_back(sound.Pitch(Math::RoundToInt(firingHertz * 0.7f), Math::RoundToInt(firingHertz * 1.3f)));
        EXPECT_NEAR(notes.back(), firingHertz, firingHertz * 0.1f);
    }
    EXPECT_GT(notes[1], notes[0]);
}
