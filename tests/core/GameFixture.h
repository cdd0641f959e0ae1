#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "core/GameManager.h"
#include "core/catalogue/GameData.h"
#include "core/rounds/RoundDatabase.h"
#include "engine/scene/Time.h"
#include "platform/preferences/Preferences.h"
#include "playtest/TemporaryFolder.h"
#include "support/TestEngine.h"

/// A new install of the game, without an interface, on the small catalogue and career of tests/content/Core.
class GameFixture : public testing::Test {
protected:
    static constexpr std::int64_t MINUTE = 60 * Time::TICKS_PER_SECOND;

    GameFixture();
    ~GameFixture() override;

    /// Ends the game without warning it, lets `tamper` at the store, and starts it again from the disk.
    void Restart(const Callback& tamper = {});
    /// Starts over on another device.
    void Reinstall();

    static GameManager& Game() { return *GameManager::Instance(); }
    static PlayerSettings& Profile() { return Game().playerSettings; }
    static KartData& Kart(std::string_view saveKey) { return *FindBySaveKey(GameData::karts(), saveKey); }
    static DriverData& Driver(std::string_view saveKey) { return *FindBySaveKey(GameData::drivers(), saveKey); }
    static CosmeticData& Cosmetic(std::string_view key) { return *FindBySaveKey(GameData::GetAllCosmetics(), key); }
    static const std::shared_ptr<Round>& RoundNumber(int n) { return RoundDatabase::Instance()->AllRounds.at(n - 1); }

    template <class Items>
    static std::vector<std::string> SaveKeys(const Items& items) {
        std::vector<std::string> keys;
        for (const auto& item : items) keys.push_back(item->saveKey);
        return keys;
    }

    std::optional<TemporaryFolder> dataFolder;
    std::optional<TestEngine> engine;
    LogCapture log;

private:
    void Start();
};
