/*
 * Picks the store identifier that suits the device, works out achievement progress, and lists
 * under which names the data's fields are handed to `Fields`. The platform is looked up on each
 * call to `Id`, so nothing is cached here.
 */
#include "core/settings/GameServicesDatabase.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "platform/device/DeviceProfile.h"

namespace PellomarKit {
namespace {

bool IsIOS() {
    return DeviceProfile::Current().platform == DeviceProfile::Platform::IOS;
}

}  // namespace

// Returns a reference into this object, so it must not outlive the entry.
const std::string& LeaderboardData::Id() const {
    return IsIOS() ? key_ios : key_android;
}

void LeaderboardData::Declare(Fields& fields) {
    fields.Add("name", name);
    fields.Add("key_ios", key_ios);
    fields.Add("key_android", key_android);
}

const std::string& AchievementData::Id() const {
    return IsIOS() ? key_ios : key_android;
}

float AchievementData::GetPercentCompleted(float current) const {
    // The test for 0 avoids a division by zero. With 50 increments, 20 steps give 40, and 60 steps
    // are clamped from 120 to 100.
    return increments == 0 ? 100.0f : std::clamp(current / static_cast<float>(increments) * 100.0f, 0.0f, 100.0f);
}

// `completedSteps` is left out on purpose of this list, as it belongs to the profile and not to
// the asset.
void AchievementData::Declare(Fields& fields) {
    fields.Add("name", name);
    fields.Add("key_ios", key_ios);
    fields.Add("key_android", key_android);
    fields.Add("description", description);
    fields.Add("increments", increments);
    fields.Add("hidden", hidden);
}

void GameServicesDatabase::Declare(Fields& fields) {
    fields.Add("achievements", achievements);
    fields.Add("leaderboards", leaderboards);
}

}  // namespace PellomarKit
