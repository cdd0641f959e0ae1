#pragma once

#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// Text helpers that never consult the locale. Only ASCII letters change case.
namespace Text {

[[nodiscard]] std::string ToUpper(std::string_view text);
[[nodiscard]] std::string ToLower(std::string_view text);
[[nodiscard]] bool ContainsIgnoringCase(std::string_view text, std::string_view part);

/// Without the white space at either end.
[[nodiscard]] std::string_view Trim(std::string_view text);
/// Counts the characters of UTF-8, not its bytes.
[[nodiscard]] std::string_view FirstCharacters(std::string_view text, std::size_t count);

/// Keeps empty pieces: there is always one more piece than there are separators.
[[nodiscard]] std::vector<std::string> Split(std::string_view text, char separator);
[[nodiscard]] std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// With "," between groups of thousands.
[[nodiscard]] std::string WithThousands(long long number);

/// A flag as saves, logs and services spell it.
[[nodiscard]] constexpr const char* TrueOrFalse(bool flag) {
    return flag ? "True" : "False";
}

/// Nothing unless the whole text is a number that fits.
template <class Number>
[[nodiscard]] std::optional<Number> Parse(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// Hashes a key of a `Text::Map`, so that a `std::string_view` finds it without a copy.
struct Hash {
    using is_transparent = void;
    [[nodiscard]] std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// Keyed by text, looked up by any view of it. It finds a key by its hash, so keys that share long beginnings are not
/// compared letter by letter at every step of a search.
template <class Value>
using Map = std::unordered_map<std::string, Value, Hash, std::equal_to<>>;

}  // namespace Text
