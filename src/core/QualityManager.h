#pragma once

/// The device's quality tier, chosen once at start-up, and what each tier allows.
namespace QualityManager {

enum class Quality { Low, Medium, High };
inline constexpr int maxQualityLevel = 2;

/// Chooses and applies the tier of this device.
void Init();
[[nodiscard]] Quality GetDeviceGraphicsLevel();
void SetQualityLevel(Quality level);
/// `High` until `Init` has run.
[[nodiscard]] Quality currentQuality();

/// 999 in the editor, -1 on anything but Android.
[[nodiscard]] int GetAndroidAPILevel();

/// The most karts in one race, the player's included.
[[nodiscard]] int GetMaxVehicles();
[[nodiscard]] bool IsParticleEffectsEnabled();
[[nodiscard]] bool IsSkidMarksEnabled();

}  // namespace QualityManager
