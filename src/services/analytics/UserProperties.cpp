/*
 * Trims a list of user properties to the service's limits and writes it as one record, or drops it
 * all while the service is not ready.
 */
#include "services/analytics/UserProperties.h"

#include <algorithm>
#include <span>

#include "engine/base/Log.h"
#include "services/analytics/FirebaseManager.h"

namespace PellomarKit::Analytics::UserProperties {
namespace {

constexpr std::size_t MOST_PROPERTIES = 25;
constexpr std::size_t LONGEST_NAME = 24;
constexpr std::size_t LONGEST_VALUE = 36;

}  // namespace

void Submit(const AnalyticsLog::Parameters& data) {
    if (!FirebaseManager::firebaseInitialized || !AnalyticsLog::Current()) return;
    AnalyticsLog::Parameters accepted;
    // The limit is applied before names are checked. Of 30 entries the first 25 are looked at, and
    // if two of those have names that are too long, 23 are written; the 26th does not move up.
    for (const auto& [name, value] : std::span(data).first(std::min(data.size(), MOST_PROPERTIES))) {
        if (name.size() > LONGEST_NAME) {
            Log::Warning("The user property \"{}\" cannot be submitted because its name is too long", name);
        } else {
            accepted.emplace_back(name, value.substr(0, LONGEST_VALUE));
        }
    }
    AnalyticsLog::Current()->Write(AnalyticsLog::Sink::Service, "user_properties", accepted);
}

}  // namespace PellomarKit::Analytics::UserProperties
