#pragma once

/// Lets the ad rules be changed without a release.
namespace Brumblo::RemoteConfigManager {

/// Applies the values of the last run, or the defaults, and again once new ones have been fetched.
void Init();
void ApplyRemoteConfig();

}  // namespace Brumblo::RemoteConfigManager
