#pragma once

/// Lets the ad rules be changed without a release.
namespace Brumblo::RemoteConfigManager {

/// Applies the values of the last run, or the defaults, and again once new ones have been fetched.
void Init();
/// Starts the fetch. When it ends, well or badly, the values in force are applied.
void InitializeRemoteConfig();
void ApplyRemoteConfig();

}  // namespace Brumblo::RemoteConfigManager
