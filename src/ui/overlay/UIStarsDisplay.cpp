/*
 * Writes the stars won and the stars attainable into a label, when Refresh is called.
 */
#include "ui/overlay/UIStarsDisplay.h"

#include <fmt/core.h>

#include "core/GameManager.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"

namespace {

std::string StarsText(const GameManager& game) {
    // With 30 playable rounds of 3 stars each, the second number is 90.
    return fmt::format("{}/{}", game.playerSettings.NumberOfStars(), game.maxRoundPlayable * RoundSaveData::MAX_STARS);
}

}  // namespace

void UIStarsDisplay::Declare(Fields& fields) {
    fields.Require("textLabel", textLabel);
}

void UIStarsDisplay::Refresh() {
    const auto game = GameManager::Instance();
    // Without a game manager the label is emptied.
    textLabel->SetText(game ? StarsText(*game) : "");
}
