#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "playtest/ChildProcess.h"
#include "playtest/TemporaryFolder.h"
#include "playtest/career/CareerCommand.h"

namespace {

/// The tutorial and the first round from a new install, played by touch on a screen of that size.
float FirstRoundTime(int width, int height) {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    float raceTime = 0.0f;
    const bool ran = RunInChildProcess([&] {
        Log::SetThreshold(Log::Level::Warning);
        const TemporaryFolder data;
        PlayedGame::Options options;
        options.game.display = Application::Display::None;
        options.game.dataFolder = data.path();
        options.game.width = width;
        options.game.height = height;
        PlayedGame game(options);
        PlayCareer(game, {.lastRound = 1}, [&](const RoundOutcome& outcome) { raceTime = outcome.raceTime; });
        EXPECT_EQ(write(ends[1], &raceTime, sizeof raceTime), sizeof raceTime);
    });
    EXPECT_TRUE(ran && read(ends[0], &raceTime, sizeof raceTime) == sizeof raceTime);
    for (const int end : ends) close(end);
    return raceTime;
}

// Buttons slide in across a share of the screen, so a small one must not let them be touched before they settle, or
// the same career would be played differently in a small window.
TEST(CareerByTouch, IsPlayedAlikeOnASmallScreen) {
    const float onAFullScreen = FirstRoundTime(1280, 720);
    EXPECT_GT(onAFullScreen, 0.0f);
    EXPECT_EQ(FirstRoundTime(320, 180), onAFullScreen);
}

}  // namespace
