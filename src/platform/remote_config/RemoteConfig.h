#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

/// Values that can be changed without a release: a JSON object that the game services hand out. Those that were
/// activated last across runs. A value that is absent, malformed or not finite reads as its default.
namespace RemoteConfig {

using Value = std::variant<bool, std::int64_t, double, std::string>;

void SetDefaults(std::map<std::string, Value> defaults);

/// `onFinished` is called on the main thread, whether or not anything could be fetched.
void Fetch(std::function<void()> onFinished);
/// Puts what was fetched into force.
void Activate();

/// The key must have a default of that type.
[[nodiscard]] bool GetBool(const std::string& key);
[[nodiscard]] std::int64_t GetLong(const std::string& key);
[[nodiscard]] double GetDouble(const std::string& key);
[[nodiscard]] std::string GetString(const std::string& key);

}  // namespace RemoteConfig
