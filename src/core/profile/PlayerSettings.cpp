/*
 * Applies the rules of the local profile as the game changes it. Adding and spending both go
 * through the balance setters, which clamp first and raise the balance event second, so a listener
 * reads the final amount. The current round and the portrait are looked up on first request and
 * then kept.
 */
#include "core/profile/PlayerSettings.h"

#include <climits>

#include "core/GameManager.h"
#include "core/catalogue/Booster.h"
#include "core/profile/ProfileReports.h"
#include "core/rounds/RoundDatabase.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioController.h"
#include "engine/render/resources/Texture.h"
#include "services/analytics/UserProperties.h"

namespace Brumblo {
namespace {

constexpr int WINS_PER_HATTRICK = 3;

// Takes a wider type so that a sum can pass the int range before it is cut: INT_MAX + 1 gives
// INT_MAX, and -5 gives 0.
int Saturated(long long count) {
    return static_cast<int>(std::clamp<long long>(count, 0, INT_MAX));
}

}  // namespace

PlayerSettings* PlayerSettings::Local() {
    GameManager* game = GameManager::Instance();
    return game ? &game->playerSettings : nullptr;
}

void PlayerSettings::SetCoins(long long balance) {
    coins_ = Saturated(balance);
    OnBalanceChanged.Raise();
}

void PlayerSettings::SetGems(long long balance) {
    gems_ = Saturated(balance);
    OnBalanceChanged.Raise();
}

int PlayerSettings::GetCurrencyAmount(CurrencyType type) const {
    switch (type) {
        case CurrencyType::coins: return coins_;
        case CurrencyType::gems: return gems_;
    }
    return 0;
}

void PlayerSettings::AddCoins(int quantity, bool allowCoinDoubler) {
    // The type of the multiplier widens the sum below as well. With the doubler, 100 coins add
    // 200.
    const long long multiplier = allowCoinDoubler && coinDoubler ? 2 : 1;
    SetCoins(coins_ + quantity * multiplier);
    OnAddCoins.Raise();
}

bool PlayerSettings::TrySpend(int price, CurrencyType currency) {
    // A price equal to the balance leaves 0 and succeeds.
    const long long remaining = static_cast<long long>(GetCurrencyAmount(currency)) - price;
    if (remaining < 0) return false;
    if (currency == CurrencyType::coins)
        SetCoins(remaining);
    else
        SetGems(remaining);
    return true;
}

void PlayerSettings::SetHattrickCounter(int wins) {
    const bool isHattrick = wins >= WINS_PER_HATTRICK;
    // One call counts at most one hat-trick: 2 is kept as 2, while 3 or 7 adds one and restarts
    // the run at 0.
    if (isHattrick) hattricks = Saturated(hattricks + 1LL);
    hattrickCounter_ = isHattrick ? 0 : wins;
}

std::shared_ptr<Round> PlayerSettings::currentRound() const {
    // Once found, the round stays until another is set, even if a further one is unlocked; a null
    // result is looked up again next time.
    if (!currentRound_) currentRound_ = RoundDatabase::Instance()->GetHighestAvailableRound();
    return currentRound_;
}

RoundSaveData* PlayerSettings::GetRoundData(const Round* round) {
    if (!round || roundData.empty()) return nullptr;
    // Round 1 has index 0. With 10 records, round 12 uses the last one. The test for an empty list
    // comes first because `std::clamp` needs an upper bound no lower than 1.
    return &roundData[std::clamp(round->overallRoundNumber, 1, static_cast<int>(roundData.size())) - 1];
}

int PlayerSettings::NumberOfStars() const {
    int stars = 0;
    for (const RoundSaveData& record : roundData) stars += record.stars();
    return stars;
}

void PlayerSettings::SetMusicState(bool on) {
    musicState_ = on;
    AudioController::EnableMusic(on);
}

std::shared_ptr<const Texture> PlayerSettings::playerPortrait() const {
    if (!playerPortrait_) playerPortrait_ = Assets::Load<Texture>("default player portrait");
    return playerPortrait_;
}

void PlayerSettings::SubmitAnalyticsUserProperties() const {
    UserProperties::Submit(ProfileReports::AnalyticsUserProperties(*this));
}

void PlayerSettings::ResetBoosts() {
    // Drops boosters from this list only, and the event follows even when none was dropped.
    std::erase_if(boosters, [](const auto& booster) { return !booster->isAvailable(); });
    OnBoostsReset.Raise();
}

}  // namespace Brumblo
