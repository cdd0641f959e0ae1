/*
 * Fills a meter from the racer's coin count, turns a star gold once its count is reached, and
 * shows the countdown from a timed refresh. Marks and fill both go through `MeterShare`, so the
 * fill meets a mark exactly when that star is won.
 */
#include "ui/hud/sets/UIHUDwidgetCoinCollection.h"

#include <fmt/core.h>

#include "core/rounds/Round.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "race/RaceManager.h"
#include "race/items/Pickup.h"

namespace {

/// Where the third star stands on the meter, which leaves room for its mark below the top.
constexpr float THIRD_STAR_SHARE = 0.91f;
/// The ends of the meter's fill, in the space of the marks' parent.
constexpr float METER_BOTTOM = -161.0f;
constexpr float METER_TOP = 419.0f;

}  // namespace

void UIHUDwidgetCoinCollection::Objective::Declare(Fields& fields) {
    // `HudObjective::Declare` is not virtual and is hidden by this one, so it must be called by
    // name, or `label` and `gold` would stay unbound.
    HudObjective::Declare(fields);
    fields.Require("trans", trans);
}

void UIHUDwidgetCoinCollection::Declare(Fields& fields) {
    fields.Require("meter", meter);
    fields.Require("timeLabel", timeLabel);
    fields.Require("objectives", objectives);
}

void UIHUDwidgetCoinCollection::OnOpen() {
    RefreshEvery(TIME_REFRESH_SECONDS,
                 [this] { ShowTime(*timeLabel, RaceManager::Instance().GetCountdownTimeRemaining(*racer)); });
    meter->SetValue(0.0f);
    for (std::size_t i = 0; i < objectives.size(); ++i) {
        const float coins = round->starObjectives[i];
        objectives[i].label->SetText(fmt::format("{}{}", coins, i + 1 == objectives.size() ? "+" : ""));
        objectives[i].trans->SetLocalPosition({0.0f, Math::Lerp(METER_BOTTOM, METER_TOP, MeterShare(coins)), 0.0f});
        objectives[i].SetGold(false);
    }
}

void UIHUDwidgetCoinCollection::OnPickupItem(const TrackItemInfo& item) {
    if (item.templateName == Pickup::COIN) RefreshMeter();
}

void UIHUDwidgetCoinCollection::RefreshMeter() {
    // Reads the racer's total instead of counting events, so the total has to include the coin
    // before this event arrives.
    const auto coins = static_cast<float>(racer->NumCoinsCollected);
    for (std::size_t i = 0; i < objectives.size(); ++i) objectives[i].SetGold(coins >= round->starObjectives[i]);
    meter->SetValue(MeterShare(coins));
}

float UIHUDwidgetCoinCollection::MeterShare(float coins) const {
    const float thirdStarCoins = round->starObjectives.back();
    // If the third star takes 100 coins, 50 give 0.455 and 100 give 0.91. That last mark then
    // stands at -161 + 580 * 0.91 = 366.8.
    return Math::InverseLerp(0.0f, thirdStarCoins, coins * THIRD_STAR_SHARE);
}
