/*
 * Turns game events into named records for two sinks, the engine's and the service's. The public
 * functions choose what each sink is told, and all of them end in Send, which decides whether a
 * record is written at all. Nothing is queued, so what is sent to the service before it is ready
 * is lost.
 */
#include "services/analytics/AnalyticsEvent.h"

#include "platform/device/DeviceProfile.h"
#include "services/analytics/FirebaseManager.h"

namespace PellomarKit::Analytics::AnalyticsEvent {
namespace {

using Sink = AnalyticsLog::Sink;

void Send(Sink sink, const std::string& name, const EventData& parameters) {
    // Nothing is recorded in the editor or while no log is open.
    if (DeviceProfile::Current().isEditor || !AnalyticsLog::Current()) return;
    if (sink == Sink::Engine || FirebaseManager::firebaseInitialized)
        AnalyticsLog::Current()->Write(sink, name, parameters);
}

EventData WithLevel(EventData eventData, const std::string& levelName) {
    eventData.emplace_back("level_name", levelName);
    return eventData;
}

// The engine gets a separate event name for each outcome, the service one name with the outcome as
// a parameter. Completing a level thus writes "level_complete" to the engine, and "level_end" with
// type "complete" to the service.
void EndLevel(const std::string& type, const std::string& levelName, EventData engineData, EventData serviceData) {
    Send(Sink::Engine, "level_" + type, WithLevel(std::move(engineData), levelName));
    serviceData = WithLevel(std::move(serviceData), levelName);
    serviceData.emplace_back("type", type);
    Send(Sink::Service, "level_end", serviceData);
}

}  // namespace

void Custom(const std::string& eventName, const EventData& eventData) {
    Send(Sink::Engine, eventName, eventData);
    Send(Sink::Service, eventName, eventData);
}

void AchievementUnlocked(const std::string& achievementId) {
    Custom("achievement_unlocked", {{"achievement_id", achievementId}});
}

void SpendRewardItem(const std::string& adUnitId) {
    Custom("spend_rewarded_item", {{"ad_unit_id", adUnitId}});
}

void LevelStart(const std::string& levelName, EventData eventData) {
    // The engine is told only the level's name; the caller's data goes to the service alone.
    Send(Sink::Engine, "level_start", WithLevel({}, levelName));
    Send(Sink::Service, "level_start", WithLevel(std::move(eventData), levelName));
}

void LevelSkip(const std::string& levelName, EventData eventData) {
    // As at the start of a level, the engine gets none of the caller's data.
    EndLevel("skip", levelName, {}, std::move(eventData));
}

void LevelComplete(const std::string& levelName, const EventData& eventData) {
    EndLevel("complete", levelName, eventData, eventData);
}

void LevelQuit(const std::string& levelName, const EventData& eventData) {
    EndLevel("quit", levelName, eventData, eventData);
}

void LevelFail(const std::string& levelName, const EventData& eventData) {
    EndLevel("fail", levelName, eventData, eventData);
}

}  // namespace PellomarKit::Analytics::AnalyticsEvent
