/*
 * Shows a countdown and rewrites its label only when the whole second changes, which keeps a call
 * on every frame cheap.
 */
#include "menus/shop/panels/UIOnSaleTimerText.h"

#include <fmt/core.h>

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"

namespace {

constexpr std::int64_t SECONDS_PER_MINUTE = 60;
constexpr std::int64_t MINUTES_PER_HOUR = 60;
constexpr std::int64_t SECONDS_PER_HOUR = MINUTES_PER_HOUR * SECONDS_PER_MINUTE;
constexpr std::int64_t HOURS_PER_DAY = 24;

}  // namespace

void UIOnSaleTimerText::Declare(Fields& fields) {
    fields.Add("prefixText", prefixText);
    fields.Require("textLabel", textLabel);
}

void UIOnSaleTimerText::SetText(std::int64_t timeRemaining) {
    gameObject().SetActive(timeRemaining > 0);
    const std::int64_t seconds = timeRemaining / Time::TICKS_PER_SECOND;
    // secondsShown starts at -1, so a first call with under a second left is still written, as
    // 00:00:00.
    if (timeRemaining <= 0 || seconds == secondsShown) return;
    secondsShown = seconds;
    // With 90061 seconds left, the 25 hours wrap to 1 and the label reads 01:01:01.
    const std::int64_t hours = seconds / SECONDS_PER_HOUR % HOURS_PER_DAY;
    const std::int64_t minutes = seconds / SECONDS_PER_MINUTE % MINUTES_PER_HOUR;
    textLabel->SetText(fmt::format("{}{:02}:{:02}:{:02}", prefixText, hours, minutes, seconds % SECONDS_PER_MINUTE));
}
