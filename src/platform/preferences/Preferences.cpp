#include "platform/preferences/Preferences.h"

#include <memory>

#include "platform/preferences/PreferenceStore.h"

namespace Preferences {
namespace {

std::unique_ptr<PreferenceStore>& Store() {
    static auto store = std::make_unique<PreferenceStore>();
    return store;
}

template <class T>
const T* Find(std::string_view key) {
    return std::get_if<T>(Store()->Find(key));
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
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    if (const float* value = Find<float>(key)) return *value;
    // Other JSON tools rewrite 1.0 as 1.
    const int* whole = Find<int>(key);
    return whole ? static_cast<float>(*whole) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto* value = Find<std::string>(key);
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
