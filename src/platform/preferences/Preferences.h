#pragma once

#include <functional>
#include <string>
#include <string_view>

/// The player's typed key/value store. Until a folder is opened, and after it is closed, values live in memory only.
/// A getter gives `fallback` when the key is absent or holds another type. Main thread only.
namespace Preferences {

/// Loads `folder`/preferences.json and keeps it up to date: every change reaches the disk within a second.
/// Throws std::runtime_error when another running game holds the folder.
void Open(const std::string& folder);
/// Writes what is outstanding, releases the folder and forgets every value.
void Close();

[[nodiscard]] int GetInt(std::string_view key, int fallback = 0);
[[nodiscard]] float GetFloat(std::string_view key, float fallback = 0.0f);
[[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);

/// Says that the value stored under `key` could not be used as it stood, and what is used in its place. A value that
/// could be a secret is not shown, and a long one is cut short.
void SayReplaced(std::string_view key, std::string_view stored, std::string_view used);
/// Says that the value, or the entry of a list, stored under `key` is dropped, as if it had never been stored.
void SayDropped(std::string_view key, std::string_view stored);

/// Returns `used`, having said so when it differs from what `key` held.
template <class Used, class Stored>
Used Checked(std::string_view key, const Stored& stored, Used used);

/// Runs `changes` so that the disk sees all of them or none.
void ChangeTogether(const std::function<void()>& changes);

/// Every change is durable when this returns true. A failure is logged and leaves the old file whole.
bool Flush();

}  // namespace Preferences

#include <fmt/format.h>

template <class Used, class Stored>
Used Preferences::Checked(std::string_view key, const Stored& stored, Used used) {
    // NaN differs from everything, itself included, so it is always replaced.
    if (!(stored == used)) SayReplaced(key, fmt::format("{}", stored), fmt::format("{}", used));
    return used;
}
