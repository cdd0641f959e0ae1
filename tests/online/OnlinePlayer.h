#pragma once

#include "core/GameManager.h"
#include "online/UIMultiplayerMenu.h"
#include "playtest/PlayedGame.h"
#include "playtest/TemporaryFolder.h"
#include "race/RaceManager.h"

/// The real game, undrawn and in real time, on the mode menu of a profile that is past the tutorial. Its online races
/// are one lap long.
class OnlinePlayer {
public:
    /// Long, because others may be running on a busy machine. In seconds.
    static constexpr float PATIENCE = 120.0f;

    explicit OnlinePlayer(const std::string& serverAddress, const std::string& name = "Tester");

    [[nodiscard]] static UIMultiplayerMenu& panel() { return *UIMultiplayerMenu::Instance(); }
    [[nodiscard]] static RaceManager& race() { return RaceManager::Instance(); }
    [[nodiscard]] static PlayerSettings& profile() { return GameManager::Instance()->playerSettings; }
    [[nodiscard]] static Racer& racer(int actor);
    /// The rows of the results from the top, each as "place name award".
    [[nodiscard]] static std::vector<std::string> ResultRows();

    void EnterLobby();
    void WaitUntil(const std::function<bool()>& condition, std::string_view what) {
        game.WaitUntil(condition, what, PATIENCE);
    }
    void WaitForText(std::string_view text) { game.WaitForText(text, PATIENCE); }
    void WaitForState(const std::string& raceState);

    TemporaryFolder dataFolder;
    PlayedGame game;
};
