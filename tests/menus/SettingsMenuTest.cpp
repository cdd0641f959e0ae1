#include "platform/preferences/Preferences.h"
#include "support/MenuGame.h"

namespace {

using SettingsMenu = MenuGame;

TEST_F(SettingsMenu, ChangesShowAtOnceAndAreSavedOnClosing) {
    game.Tap("OnSettingsBtn");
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
    profile().panel.steeringSensitivity = 1.49f;
    game.Tap("OnSettingsBtn");
    for (int i = 0; i < 3; ++i) game.Tap("OnsteeringSensitivityPlusBtn");
    EXPECT_TRUE(Shows("150%"));
    game.Tap("OnsteeringSensitivityMinusBtn");
    EXPECT_TRUE(Shows("149%"));
}

}  // namespace
