#pragma once

#include <array>
#include <string_view>
#include <utility>

/// The names of a scoped enumeration's members, read from the compiler. Members must lie in -1..30.
namespace EnumNames {

inline constexpr int LOWEST = -1;
inline constexpr int COUNT = 32;

template <auto Value>
constexpr auto OfValue() {
    // The compiler spells this function's name "... [with auto Value = Scope::Member]".
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    const std::string_view name = text.substr(text.find_last_of(":) ") + 1);
    // A number that no member has is printed as a cast of that number.
    return name[0] == '-' || (name[0] >= '0' && name[0] <= '9') ? std::string_view() : name;
}

template <class Enum, int... Index>
constexpr std::array<std::string_view, COUNT> OfValues(std::integer_sequence<int, Index...>) {
    return {OfValue<static_cast<Enum>(LOWEST + Index)>()...};
}

/// By value from `LOWEST`; empty where there is no member.
template <class Enum>
inline constexpr auto ALL = OfValues<Enum>(std::make_integer_sequence<int, COUNT>());

}  // namespace EnumNames

/// The member's name as it is declared; empty for a number that no member has.
template <class Enum>
[[nodiscard]] constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<long long>(value) - EnumNames::LOWEST;
    return index >= 0 && index < EnumNames::COUNT ? EnumNames::ALL<Enum>[index] : std::string_view();
}
