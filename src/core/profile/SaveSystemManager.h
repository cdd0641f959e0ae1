#pragma once

#include <string>

/// Plugs the profile into the save kit, and builds the profile of a new install.
namespace SaveSystemManager {

/// Ends by loading the profile. The game manager, the catalogue and the rounds must exist; no screen need.
void Init();

/// The tutorial, the first driver, kart and headwear, the first round, and the default settings.
void OnSetupNewInstall();

/// Takes the map to the restored career.
void OnLoadFromCloudCompleted();

/// What the saved-games screen shows for this profile, as in "Round 12 with 1,500 coins".
[[nodiscard]] std::string GetSaveDescription();

}  // namespace SaveSystemManager
