#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/EnumNames.h"

namespace EnumExtensions {

/// What the player is shown for a value. An enumeration offers its texts, in value order, through a function
/// `DisplayNames(Enum)` declared beside it; without one the member's name is shown, and without a member the number.
template <class Enum>
[[nodiscard]] std::string GetDisplayName(Enum value) {
    if constexpr (requires { DisplayNames(value); }) {
        const std::span<const std::string_view> names = DisplayNames(value);
        if (static_cast<size_t>(value) < names.size()) return std::string(names[static_cast<size_t>(value)]);
    }
    const std::string_view name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

/// The declared value nearest to `value` in `direction` (+1 or -1), wrapping round at the ends.
template <class Enum>
[[nodiscard]] constexpr Enum Step(Enum value, int direction) {
    constexpr int count = EnumNames::COUNT;
    const int beyondEnd = direction > 0 ? -1 : count;
    int index = EnumName(value).empty() ? beyondEnd : static_cast<int>(value) - EnumNames::LOWEST;
    do {
        index = (index + direction + count) % count;
    } while (EnumNames::ALL<Enum>[index].empty());
    return static_cast<Enum>(index + EnumNames::LOWEST);
}

/// Wraps from the last declared value to the first, where an undeclared value lands too.
template <class Enum>
[[nodiscard]] constexpr Enum Next(Enum value) {
    return Step(value, 1);
}

/// Wraps from the first declared value to the last, where an undeclared value lands too.
template <class Enum>
[[nodiscard]] constexpr Enum Previous(Enum value) {
    return Step(value, -1);
}

}  // namespace EnumExtensions

namespace PellomarKit::EnumExtensions {

template <class Enum>
[[nodiscard]] std::string ToDescription(Enum value) {
    return ::EnumExtensions::GetDisplayName(value);
}

}  // namespace PellomarKit::EnumExtensions
