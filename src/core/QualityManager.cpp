/*
 * Sorts the device into a tier by its memory, Android API level and graphics tier, and keeps the
 * result in one variable. The limits on karts and effects read that variable, so Init has to run
 * before they fit the device. SetQualityLevel updates the variable and the renderer together.
 */
#include "core/QualityManager.h"

#include <algorithm>

#include "engine/render/Graphics.h"
#include "platform/device/DeviceProfile.h"

namespace QualityManager {
namespace {

constexpr int EDITOR_API_LEVEL = 999;
constexpr int NOT_ANDROID = -1;
constexpr int LEAST_MEDIUM_MEMORY_MB = 1000;
constexpr int LEAST_MEDIUM_API_LEVEL = 23;
constexpr int LEAST_HIGH_API_LEVEL = 28;
constexpr int SMALL_FIELD = 6;
constexpr int FULL_FIELD = 12;

Quality quality = Quality::High;

}  // namespace

void Init() {
    SetQualityLevel(GetDeviceGraphicsLevel());
}

Quality GetDeviceGraphicsLevel() {
    const DeviceProfile& device = DeviceProfile::Current();
    const int apiLevel = GetAndroidAPILevel();
    // A memory size of zero or less skips this test; 999 MB gives Low, 1000 MB goes on to the next
    // test.
    if (device.systemMemoryMb > 0 && device.systemMemoryMb < LEAST_MEDIUM_MEMORY_MB) return Quality::Low;
    if (apiLevel < LEAST_MEDIUM_API_LEVEL) return Quality::Low;
    // API level 26 passes the limit of 23 but not 28, so it gives Medium whatever the graphics
    // tier.
    if (device.graphicsTier == 0 || apiLevel < LEAST_HIGH_API_LEVEL) return Quality::Medium;
    return Quality::High;
}

void SetQualityLevel(Quality level) {
    quality = level;
    Graphics::SetQualityLevel(std::clamp(static_cast<int>(level), 0, maxQualityLevel));
}

Quality currentQuality() {
    return quality;
}

int GetAndroidAPILevel() {
    const DeviceProfile& device = DeviceProfile::Current();
    if (device.isEditor) return EDITOR_API_LEVEL;
    return device.platform == DeviceProfile::Platform::Android ? device.androidApiLevel : NOT_ANDROID;
}

int GetMaxVehicles() {
    return quality == Quality::Low || quality == Quality::Medium ? SMALL_FIELD : FULL_FIELD;
}

bool IsParticleEffectsEnabled() {
    return quality == Quality::High;
}

bool IsSkidMarksEnabled() {
    return quality == Quality::High;
}

}  // namespace QualityManager
