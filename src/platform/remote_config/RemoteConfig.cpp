/*
 * Layers a downloaded JSON object over built-in defaults. A fetch only parks the text in memory;
 * activation reduces it to the known keys and saves it as one preference string, which is what the
 * getters read. The defaults must be set before activating or reading, because they decide which
 * keys are kept and supply the fallback.
 */
#include "platform/remote_config/RemoteConfig.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "platform/game_services/GameServicesClient.h"
#include "platform/preferences/Preferences.h"

namespace RemoteConfig {
namespace {

using Json = nlohmann::json;

constexpr const char* ACTIVATED_KEY = "RemoteConfig.activated";
constexpr double LARGEST_LONG = 9e18;

std::map<std::string, Value> defaults;
// Waits here for Activate. A later fetch that brings nothing overwrites it with nothing.
std::optional<std::string> fetched;

/// An object of the plain values that the game has defaults for; not an object if the text is none.
Json KnownValues(const std::string& text) {
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // object and so leaves by the next line.
    const Json all = Json::parse(text, nullptr, false);
    if (!all.is_object()) return {};
    Json known = Json::object();
    for (const auto& [key, value] : all.items()) {
        if (defaults.contains(key) && value.is_primitive()) known[key] = value;
    }
    return known;
}

Json Activated(const std::string& key) {
    // Before anything is activated this indexes a null Json, which operator[] turns into an
    // object. A missing key then reads as null, which no getter takes for its own type.
    return KnownValues(Preferences::GetString(ACTIVATED_KEY))[key];
}

}  // namespace

void SetDefaults(std::map<std::string, Value> values) {
    defaults = std::move(values);
}

void Fetch(std::function<void()> onFinished) {
    GameServicesClient* client = GameServicesClient::Current();
    if (!client) return MainThread::Post(std::move(onFinished));
    client->LoadConfiguration([onFinished](const std::optional<std::string>& text) {
        fetched = text;
        onFinished();
    });
}

void Activate() {
    if (!fetched) return;
    // Emptied as it is read, so a second call without a new fetch does nothing.
    const Json values = KnownValues(*std::exchange(fetched, std::nullopt));
    if (!values.is_object()) return Log::Warning("The remote configuration is not a JSON object, and was ignored");
    Preferences::SetString(ACTIVATED_KEY, values.dump());
}

bool GetBool(const std::string& key) {
    const Json value = Activated(key);
    return value.is_boolean() ? value.get<bool>() : std::get<bool>(defaults.at(key));
}

std::int64_t GetLong(const std::string& key) {
    const Json value = Activated(key);
    if (!value.is_number()) return std::get<std::int64_t>(defaults.at(key));
    // The limit lies just under the largest 64-bit integer, about 9.22e18, so the cast cannot
    // overflow: 1e30 reads as 9e18, and 2.7 as 2.
    return static_cast<std::int64_t>(std::clamp(value.get<double>(), -LARGEST_LONG, LARGEST_LONG));
}

double GetDouble(const std::string& key) {
    const Json value = Activated(key);
    return value.is_number() ? value.get<double>() : std::get<double>(defaults.at(key));
}

std::string GetString(const std::string& key) {
    const Json value = Activated(key);
    return value.is_string() ? value.get<std::string>() : std::get<std::string>(defaults.at(key));
}

}  // namespace RemoteConfig
