/*
 * Kills the game at a random moment while it trades and saves, then checks on the next start that
 * the profile is whole. Worth, the coins plus the cost of owned helmets, stays at FORTUNE through
 * each trade, so a half-written save shows up as another sum. A ledger in shared memory outlives
 * the killed games.
 */
#include <sys/mman.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "core/catalogue/GameData.h"
#include "core/profile/PlayerSettings.h"
#include "endurance/Endurance.h"

namespace {

constexpr int FORTUNE = 100'000'000;
constexpr int LONGEST_LIFE_MICROSECONDS = 60'000;

/// Shared between the test and the games that it starts.
struct Ledger {
    std::atomic<int> lastHardSave = 0;
    std::atomic<int> wholeRestarts = 0;
};

std::vector<std::shared_ptr<CosmeticData>> CoinHelmets() {
    auto helmets = GameData::CosmeticsOf(CosmeticData::CosmeticType::Helmet);
    std::erase_if(helmets, [](const auto& helmet) { return helmet->currency != CurrencyType::coins; });
    return helmets;
}

/// Buying and selling at full price never changes this.
int Worth(const PlayerSettings& profile) {
    int worth = profile.coins();
    for (const auto& helmet : CoinHelmets()) worth += helmet->Purchased() ? helmet->cost : 0;
    return worth;
}

/// Trades a helmet and saves, over and over; the race count numbers the saves.
[[noreturn]] void TradeForever(PlayerSettings& profile, RandomStream& random, Ledger& ledger) {
    const auto helmets = CoinHelmets();
    while (true) {
        CosmeticData& helmet = *helmets[random.Range(0, static_cast<int>(helmets.size()))];
        // A discount would make the price paid differ from the cost that Worth counts.
        helmet.percentOff = 0;
        if (std::erase(profile.purchasedItemKeys, helmet.Key()) > 0) {
            profile.AddCoins(helmet.cost, false);
        } else {
            helmet.Buy();
        }
        ++profile.singleplayerRaceCount;
        if (random.Value() < 0.5f) {
            GameSaver::SoftSave();
        } else {
            GameSaver::HardSave();
            // Written after the save returns, so a kill in between leaves the ledger too low,
            // which the check on restart allows.
            ledger.lastHardSave = profile.singleplayerRaceCount;
        }
    }
}

}  // namespace

TEST_F(Endurance, AGameKilledWhileSavingRestartsWithAWholeProfile) {
    // The mapping must be shared: a child process would otherwise write to its own copy and the
    // test would see zeros.
    auto& ledger = *std::construct_at(
        static_cast<Ledger*>(mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)));
    ASSERT_TRUE(Run([](PlayedGame& game) {
        game.Wait(1.0f);
        PlayerSettings& profile = *PlayerSettings::Local();
        profile.AddCoins(FORTUNE - Worth(profile), false);
    }));

    const int kills = InFull() ? 1000 : 15;
    for (int kill = 0; kill < kills; ++kill) {
        Run([&](PlayedGame& game) {
            PlayerSettings& profile = *PlayerSettings::Local();
            ASSERT_EQ(game.warnings(), 0);
            ASSERT_EQ(Worth(profile), FORTUNE);
            ASSERT_GE(profile.singleplayerRaceCount, ledger.lastHardSave);
            // Reached when the checks above passed, since a failed ASSERT returns first. The
            // result of Run cannot tell, as the kill makes it false either way.
            ++ledger.wholeRestarts;

            RandomStream random(kill);
            // The lifetime is drawn before the thread starts, so the two threads do not share
            // `random`.
            const std::jthread killer([life = random.Range(0, LONGEST_LIFE_MICROSECONDS)] {
                std::this_thread::sleep_for(std::chrono::microseconds(life));
                std::raise(SIGKILL);
            });
            TradeForever(profile, random, ledger);
        });
        ASSERT_EQ(ledger.wholeRestarts, kill + 1);
    }
}
