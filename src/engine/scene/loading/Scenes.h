#pragma once

#include <string>

#include "engine/base/Event.h"

/// One scene at a time, from content/Scenes/<name>.json.
namespace Scenes {

/// With the scene's name, after its components' creation and before their `Start`.
inline Event<const std::string&> OnLoaded;

/// Returns at once. At the start of the next frame the new scene replaces every object that does not outlive a scene.
/// A scene that is missing or malformed ends the program with a failure, since the player would be left stranded.
void LoadAsync(std::string name);
/// Keeps the present scene for so many more real seconds. It holds back only the load that is under way.
void PostponeLoading(float seconds);
[[nodiscard]] bool IsLoading();
[[nodiscard]] const std::string& ActiveName();

/// What the engine's loop calls.
namespace Loop {

void Reset();
/// `betweenScenes` runs once the last scene's objects are gone and before the next one's are made.
void FinishLoading(const Callback& betweenScenes = {});

}  // namespace Loop
}  // namespace Scenes
