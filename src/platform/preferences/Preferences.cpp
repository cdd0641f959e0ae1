#include "platform/preferences/Preferences.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <memory>

#include "engine/base/Log.h"
#include "platform/preferences/PreferenceStore.h"

namespace Preferences {
namespace {

std::unique_ptr<PreferenceStore>& Store() {
    static auto store = std::make_unique<PreferenceStore>();
    return store;
}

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

std::string TextOf(const PreferenceValue& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

/// The value of `key` when it holds a `T`. Another type is said to be replaced by `fallback`.
template <class T, class Fallback>
const T* Find(std::string_view key, const Fallback& fallback) {
    const PreferenceValue* stored = Store()->Find(key);
    const T* value = std::get_if<T>(stored);
    if (stored && !value && !(std::is_same_v<T, float> && std::holds_alternative<int>(*stored)))
        SayReplaced(key, TextOf(*stored), fmt::format("{}", fallback));
    return value;
}

}  // namespace

void Open(const std::string& folder) {
    Close();
    Store() = std::make_unique<PreferenceStore>(folder);
}

void Close() {
    Store() = std::make_unique<PreferenceStore>();
}

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key, fallback);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    if (const float* value = Find<float>(key, fallback)) return *value;
    // Other JSON tools rewrite 1.0 as 1.
    const int* whole = std::get_if<int>(Store()->Find(key));
    return whole ? static_cast<float>(*whole) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto* value = Find<std::string>(key, fallback);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Store()->Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Store()->Set(key, value);
}

void SetString(std::string_view key, std::string value) {
    Store()->Set(key, std::move(value));
}

void SayReplaced(std::string_view key, std::string_view stored, std::string_view used) {
    Say(key, stored, fmt::format("{} is used", Shown(key, used)));
}

void SayDropped(std::string_view key, std::string_view stored) {
    Say(key, stored, "it is dropped");
}

void ChangeTogether(const std::function<void()>& changes) {
    Store()->ChangeTogether(changes);
}

bool Flush() {
    return Store()->Flush();
}

}  // namespace Preferences
