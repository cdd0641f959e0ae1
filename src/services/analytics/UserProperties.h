#pragma once

#include "platform/analytics/AnalyticsLog.h"

namespace PellomarKit::Analytics::UserProperties {

/// Sets the service's user properties, within its limits: 25 entries, names under 25 characters, values cut to 36.
void Submit(const AnalyticsLog::Parameters& data);

}  // namespace PellomarKit::Analytics::UserProperties

namespace UserProperties = PellomarKit::Analytics::UserProperties;
