/*
 * Checks that the settings menu applies a change on screen straight away, writes it to the
 * preferences on closing, and carries the music switch over to the next start.
 */
#include "engine/audio/AudioController.h"
#include "platform/preferences/Preferences.h"
#include "support/MenuGame.h"

namespace {

using SettingsMenu = MenuGame;

TEST_F(SettingsMenu, ChangesShowAtOnceAndAreSavedOnClosing) {
    game.Tap("OnSettingsBtn");
    // Starting from tilt, three taps step through the other schemes. The stored value remains tilt
    // until the menu closes.
    for (const char* scheme : {"TOUCH CONTROLS", "PRO TILT CONTROLS", "PRO TOUCH CONTROLS"}) {
        game.Tap("OnControlsBtn");
        EXPECT_TRUE(Shows(scheme)) << scheme;
    }
    game.Tap("OnSoundBtn");
    EXPECT_TRUE(Shows("SOUND OFF"));
    EXPECT_FALSE(PlayedGame::FindButton("OnCloudSavingBtn")) << "that switch governs nothing";
    EXPECT_EQ(Preferences::GetInt("settings_controls"), static_cast<int>(ControlScheme::Tilt));

    game.Press(Key::Escape);
    EXPECT_EQ(Preferences::GetInt("settings_controls"), static_cast<int>(ControlScheme::ProTouch));
}

TEST_F(SettingsMenu, SensitivityStepsByOnePercentWithinItsBounds) {
    // One step short of the upper bound: the first tap reaches 150% and the next two must change
    // nothing, so a single minus gives 149%.
    profile().panel.steeringSensitivity = 1.49f;
    game.Tap("OnSettingsBtn");
    for (int i = 0; i < 3; ++i) game.Tap("OnsteeringSensitivityPlusBtn");
    EXPECT_TRUE(Shows("150%"));
    game.Tap("OnsteeringSensitivityMinusBtn");
    EXPECT_TRUE(Shows("149%"));
}

TEST(MusicSetting, SwitchedOnAfterAStartWithoutMusicPlaysTheMenuTune) {
    const TemporaryFolder dataFolder;
    const PlayedGame::Options options{.game = {.dataFolder = dataFolder.path(), .display = Application::Display::None}};
    {
        // The inner scope ends the first game before a second one starts on the same data folder,
        // with music now off.
        PlayedGame game(options);
        game.Tap("OnSettingsBtn");
        game.Tap("OnMusicBtn");
        game.Press(Key::Escape);
    }
    PlayedGame game(options);
    game.Tap("OnSettingsBtn");
    ASSERT_TRUE(PlayedGame::Shows("MUSIC OFF"));
    game.Tap("OnMusicBtn");
    game.Wait(0.5f);
    EXPECT_TRUE(AudioController::IsPlaying("craziness loop 8"));
}

}  // namespace
