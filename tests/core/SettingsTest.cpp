/*
 * Checks how device traits map to a quality tier and how achievement steps turn into a percentage.
 */
#include <gtest/gtest.h>

#include "core/QualityManager.h"
#include "core/settings/GameServicesDatabase.h"
#include "support/StandInDevice.h"

TEST(QualityManager, TheWeakestTraitOfTheDeviceSetsTheTier) {
    using enum QualityManager::Quality;
    // Each row but the last changes one trait of a default profile that rates High. Neighbouring
    // values pin the limits: 999 MB is Low and 1000 is not, while 0 MB does not lower the tier.
    const std::pair<DeviceProfile, QualityManager::Quality> cases[] = {
        {{}, High},
        {{.systemMemoryMb = 999}, Low},
        {{.systemMemoryMb = 1000}, High},
        {{.systemMemoryMb = 0}, High},
        {{.androidApiLevel = 22}, Low},
        {{.androidApiLevel = 23}, Medium},
        {{.androidApiLevel = 27}, Medium},
        {{.androidApiLevel = 28}, High},
        {{.graphicsTier = 0}, Medium},
        {{.platform = DeviceProfile::Platform::IOS}, Low},
        {{.platform = DeviceProfile::Platform::Other, .isEditor = true}, High},
    };
    for (const auto& test : cases) {
        const StandInDevice device(test.first);
        EXPECT_EQ(QualityManager::GetDeviceGraphicsLevel(), test.second) << "case " << &test - cases;
    }
}

TEST(AchievementData, ProgressIsAClampedPercentage) {
    const PellomarKit::AchievementData tenSteps{.increments = 10};
    EXPECT_FLOAT_EQ(tenSteps.GetPercentCompleted(3), 30.0f);
    EXPECT_EQ(tenSteps.GetPercentCompleted(10), 100.0f);
    EXPECT_EQ(tenSteps.GetPercentCompleted(15), 100.0f);
    EXPECT_EQ(tenSteps.GetPercentCompleted(-2), 0.0f);
    // With increments left at its default, even no progress counts as complete.
    EXPECT_EQ(PellomarKit::AchievementData{}.GetPercentCompleted(0), 100.0f);
}
