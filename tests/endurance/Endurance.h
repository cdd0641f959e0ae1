#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/math/RandomStream.h"
#include "playtest/ChildProcess.h"
#include "playtest/PlayedGame.h"
#include "playtest/TemporaryFolder.h"

/// Mistreats one data folder over many runs of the game. These tests are brief unless tools/endure runs them.
struct Endurance : testing::Test {
    [[nodiscard]] static bool InFull() { return std::getenv("BRUMBLO_ENDURE_IN_FULL") != nullptr; }

    /// Starts the game in a process of its own and plays on from its start menu. False if it died or a check failed.
    bool Run(const std::function<void(PlayedGame&)>& play) const {
        return RunInChildProcess([&] {
            Log::SetThreshold(Log::Level::Error);
            const int failuresBefore = FailureCount();
            PlayedGame game({.game = {.dataFolder = folder.path(), .display = Application::Display::None}});
            game.WaitForText("PLAY");
            play(game);
            if (FailureCount() > failuresBefore) throw PlaytestFailure("a check failed");
        });
    }

    TemporaryFolder folder;

private:
    static int FailureCount() {
        return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    }
};
