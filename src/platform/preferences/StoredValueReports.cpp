#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>

#include "engine/base/Log.h"
#include "platform/preferences/Preferences.h"

// Kept apart from the store, so that the readers of stored texts can be built without it.
namespace Preferences {
namespace {

constexpr std::size_t LONGEST_SHOWN = 60;  ///< characters of a stored text

bool MayBeSecret(std::string_view key) {
    std::string lower(key);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::ranges::any_of(std::initializer_list<std::string_view>{"token", "secret", "password", "auth"},
                               [&](std::string_view word) { return lower.find(word) != std::string::npos; });
}

/// Control characters are written as codes, so that what is said stays on one line.
std::string Printable(std::string_view text) {
    std::string printable;
    for (const char c : text)
        printable +=
            static_cast<unsigned char>(c) < ' ' ? fmt::format("\\x{:02x}", static_cast<int>(c)) : std::string(1, c);
    return printable;
}

std::string Shown(std::string_view key, std::string_view value) {
    if (MayBeSecret(key)) return "a hidden value";
    if (value.size() <= LONGEST_SHOWN) return fmt::format("\"{}\"", Printable(value));
    return fmt::format("\"{}...\" ({} characters)", Printable(value.substr(0, LONGEST_SHOWN)), value.size());
}

void Say(std::string_view key, std::string_view stored, std::string_view outcome) {
    Log::Info("The stored \"{}\" held {}, which could not be used as it stood; {}.", Printable(key), Shown(key, stored),
              outcome);
}

}  // namespace

void SayReplaced(std::string_view key, std::string_view stored, std::string_view used) {
    Say(key, stored, fmt::format("{} is used", Shown(key, used)));
}

void SayDropped(std::string_view key, std::string_view stored) {
    Say(key, stored, "it is dropped");
}

}  // namespace Preferences
