/*
 * Serves the typed getters and setters from one process-wide PreferenceStore, which starts in
 * memory only and is swapped for a new one on opening and on closing. Reads go through a shared
 * template that reports a value of the wrong type before the caller falls back; writes pass
 * straight on to the store.
 */
#include "platform/preferences/Preferences.h"

#include <memory>

#include "engine/base/Log.h"
#include "platform/preferences/PreferenceStore.h"

namespace Preferences {
namespace {

std::unique_ptr<PreferenceStore>& Store() {
    static auto store = std::make_unique<PreferenceStore>();
    return store;
}

std::string TextOf(const PreferenceValue& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

/// The value of `key` when it holds a `T`. Another type is said to be replaced by `fallback`.
template <class T, class Fallback>
const T* Find(std::string_view key, const Fallback& fallback) {
    const PreferenceValue* stored = Store()->Find(key);
    const T* value = std::get_if<T>(stored);
    // An absent key stays silent, since std::get_if gives null for a null pointer. An int asked
    // for as a float is not reported either, because GetFloat converts it: a stored 1 reads as
    // 1.0f.
    if (stored && !value && !(std::is_same_v<T, float> && std::holds_alternative<int>(*stored)))
        SayReplaced(key, TextOf(*stored), fmt::format("{}", fallback));
    return value;
}

}  // namespace

void Open(const std::string& folder) {
    // Destroys the old store first, so its folder is flushed and released before the next is
    // opened. If the new store throws, the memory-only one stays in use.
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

void ChangeTogether(const std::function<void()>& changes) {
    Store()->ChangeTogether(changes);
}

bool Flush() {
    return Store()->Flush();
}

}  // namespace Preferences
