#include "support/MenuGame.h"

using Records = MenuGame;

TEST_F(Records, TheAchievementsLeaveOutTheOneThatNothingCounts) {
    game.Tap("OnGameCenterBtn");
    game.Tap("OnAchievementBtn");
    // The two that come after it, one in each column.
    game.WaitForText("Full Garage");
    game.WaitForText("Hat-Trick");
    EXPECT_FALSE(Shows("Gem Hunter"));
}
