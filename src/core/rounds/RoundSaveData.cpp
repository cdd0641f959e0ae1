/*
 * Reads and writes one round's progress as five colon-separated parts: state, stars, coins, best
 * race time and best lap time. The constructor and AppendSerialized must agree on that order.
 */
#include "core/rounds/RoundSaveData.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/base/Text.h"

namespace {

constexpr size_t PART_COUNT = 5;

float FiniteOrZero(float seconds) {
    return std::isfinite(seconds) ? seconds : 0.0f;
}

/// Four decimals at most, and no trailing zeros. A time's text is short enough to be made without the heap.
void AppendTime(std::string& text, float seconds) {
    std::string time = fmt::format("{:.4f}", FiniteOrZero(seconds));
    // The fixed decimals guarantee a point, which shields the zeros of whole numbers: "83.5000"
    // becomes "83.5", and "10.0000" becomes "10." and then "10".
    time.erase(time.find_last_not_of('0') + 1);
    if (time.back() == '.') time.pop_back();
    text += time;
}

}  // namespace

RoundSaveData::RoundSaveData(std::string_view serialized) {
    const auto parts = Text::Split(serialized, ':');
    // Too few parts leave the record at its defaults, while a single unreadable number becomes 0
    // and the others are kept.
    if (parts.size() < PART_COUNT) return;

    state = static_cast<State>(Text::Parse<int>(parts[0]).value_or(0));
    SetStars(Text::Parse<int>(parts[1]).value_or(0));
    coinsCollected = Text::Parse<int>(parts[2]).value_or(0);
    bestRaceTime = FiniteOrZero(Text::Parse<float>(parts[3]).value_or(0.0f));
    bestLapTime = FiniteOrZero(Text::Parse<float>(parts[4]).value_or(0.0f));
}

std::string RoundSaveData::GetSerializedString() const {
    std::string text;
    AppendSerialized(text);
    return text;
}

void RoundSaveData::AppendSerialized(std::string& text) const {
    for (const int number : {static_cast<int>(state), stars_, coinsCollected}) {
        text += std::to_string(number);
        text += ':';
    }
    AppendTime(text, bestRaceTime);
    text += ':';
    AppendTime(text, bestLapTime);
}
