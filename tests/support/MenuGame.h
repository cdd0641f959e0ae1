#pragma once

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "playtest/PlayedGame.h"
#include "playtest/TemporaryFolder.h"
#include "ui/UImanager.h"

/// A test in the real game, undrawn unless it asks for a display: it starts on the start menu, with a new profile that
/// is past the tutorial. No round shows its avatar's messages, and the first skips its trophy sequence.
class MenuGame : public testing::Test {
protected:
    explicit MenuGame(Application::Display display = Application::Display::None);

    [[nodiscard]] static UImanager& ui() { return *UImanager::Instance(); }
    [[nodiscard]] static PlayerSettings& profile() { return GameManager::Instance()->playerSettings; }
    /// Rounds are numbered from 1, as the player sees them.
    [[nodiscard]] static const std::shared_ptr<Round>& round(int number);
    [[nodiscard]] static RoundSaveData& record(int number) { return profile().roundData.at(number - 1); }
    [[nodiscard]] static bool Shows(std::string_view text) { return PlayedGame::Shows(text); }

    // Each of these goes on from the start menu, by touch.
    void OpenMap();
    void OpenPreRacePopup();
    /// Returns while the loading screen is still up.
    void BeginLoading();
    void StartRacing();
    /// Starts round 1 against the clock for a moment, with objectives that give so many stars.
    void RaceAgainstTheClock(int stars);
    /// The same, up to its results.
    void FinishWith(int stars);

    /// After a race has been left.
    void WaitForTheMap();
    /// Two fingers on two buttons, lifted in the same frame: the first, then the second.
    void TapTogether(std::string_view first, std::string_view second);

    TemporaryFolder dataFolder;
    PlayedGame game;
};
