#pragma once

#include "platform/analytics/AnalyticsLog.h"

/// What players do, told to the engine's sink and, once it is ready, to the analytics service.
namespace PellomarKit::Analytics::AnalyticsEvent {

using EventData = AnalyticsLog::Parameters;

void Custom(const std::string& eventName, const EventData& eventData);
void AchievementUnlocked(const std::string& achievementId);
void SpendRewardItem(const std::string& adUnitId);

void LevelStart(const std::string& levelName, EventData eventData);
void LevelSkip(const std::string& levelName, EventData eventData);
void LevelComplete(const std::string& levelName, const EventData& eventData);
void LevelQuit(const std::string& levelName, const EventData& eventData);
void LevelFail(const std::string& levelName, const EventData& eventData);

}  // namespace PellomarKit::Analytics::AnalyticsEvent

namespace AnalyticsEvent = PellomarKit::Analytics::AnalyticsEvent;
