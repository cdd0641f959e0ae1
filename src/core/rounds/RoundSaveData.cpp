#include "core/rounds/RoundSaveData.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/base/Text.h"

namespace {

constexpr size_t PART_COUNT = 5;

float FiniteOrZero(float seconds) {
    return std::isfinite(seconds) ? seconds : 0.0f;
}

std::string FormatTime(float seconds) {
    std::string text = fmt::format("{:.4f}", FiniteOrZero(seconds));
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

RoundSaveData::RoundSaveData(std::string_view serialized) {
    const auto parts = Text::Split(serialized, ':');
    if (parts.size() < PART_COUNT) return;

    state = static_cast<State>(Text::Parse<int>(parts[0]).value_or(0));
    SetStars(Text::Parse<int>(parts[1]).value_or(0));
    coinsCollected = Text::Parse<int>(parts[2]).value_or(0);
    bestRaceTime = FiniteOrZero(Text::Parse<float>(parts[3]).value_or(0.0f));
    bestLapTime = FiniteOrZero(Text::Parse<float>(parts[4]).value_or(0.0f));
}

std::string RoundSaveData::GetSerializedString() const {
    return fmt::format("{}:{}:{}:{}:{}", static_cast<int>(state), stars_, coinsCollected, FormatTime(bestRaceTime),
                       FormatTime(bestLapTime));
}
