#include "menus/shop/panels/UIOnSaleTimerText.h"

#include <fmt/core.h>

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"

void UIOnSaleTimerText::Declare(Fields& fields) {
    fields.Add("prefixText", prefixText);
    fields.Require("textLabel", textLabel);
}

void UIOnSaleTimerText::SetText(std::int64_t timeRemaining) {
    gameObject().SetActive(timeRemaining > 0);
    const std::int64_t seconds = timeRemaining / Time::TICKS_PER_SECOND;
    if (timeRemaining <= 0 || seconds == secondsShown) return;
    secondsShown = seconds;
    textLabel->SetText(
        fmt::format("{}{:02}:{:02}:{:02}", prefixText, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60));
}
