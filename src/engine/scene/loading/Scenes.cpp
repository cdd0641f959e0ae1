/*
 * Swaps scenes at one point in the loop. `LoadAsync` only notes a name; `FinishLoading` later
 * clears the old scene, loads the file, builds it and raises `OnLoaded`. At most one request
 * waits, in `requested`, and `notBefore` can hold it back.
 */
#include "engine/scene/loading/Scenes.h"

#include "engine/assets/Assets.h"
#include "engine/base/Guarded.h"
#include "engine/input/Lifecycle.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/scene/loading/ObjectBuilder.h"

namespace Scenes {
namespace {

struct SceneFile {
    ObjectRecipe recipe;

    static std::shared_ptr<SceneFile> Load(const AssetFile& file) {
        const DataNode root = file.ReadJson();
        root.RequireOnly({"objects"});
        auto scene = std::make_shared<SceneFile>();
        // A file without "objects" is an empty scene.
        if (const auto objects = root.Find("objects")) {
            for (const DataNode& object : objects->Elements()) scene->recipe.children.emplace_back().Apply(object);
        }
        return scene;
    }
};

std::optional<std::string> requested;
double notBefore = 0.0;  ///< in real time
std::string active;

}  // namespace

void LoadAsync(std::string name) {
    requested = std::move(name);
    // A new request drops an earlier postponement, so `PostponeLoading` has to follow `LoadAsync`.
    notBefore = 0.0;
}

void PostponeLoading(float seconds) {
    // Real time, so the wait also ends while the time scale is 0.
    notBefore = Time::unscaledTime() + seconds;
}

bool IsLoading() {
    return requested.has_value();
}

const std::string& ActiveName() {
    return active;
}

void Loop::Reset() {
    requested.reset();
    active.clear();
    OnLoaded.Clear();
    // A new engine has no scene yet, so none of the last one's fog or surroundings.
    RenderSettings::Current() = {};
}

void Loop::FinishLoading(const Callback& betweenScenes) {
    if (!requested || Time::unscaledTime() < notBefore) return;
    // Cleared before the build, so that a request made while the scene wakes is kept for a later
    // call.
    const std::string name = *std::exchange(requested, std::nullopt);
    // The new scene, even its file, takes the old one's room and none of its own.
    World::Current().DestroyObjects(false);
    World::Current().ReleaseDead();
    if (betweenScenes) betweenScenes();
    const auto scene = Assets::Load<SceneFile>("Scenes/" + name);
    if (!scene) {
        Log::Error("The scene \"Scenes/{}\" is missing or malformed", name);
        Lifecycle::failed = true;
        return Lifecycle::Quit();
    }
    RenderSettings::Current() = {};
    // Set before the build, so waking components already read the new name.
    active = name;
    ObjectBuilder::BuildScene(scene->recipe);
    Guarded("Entering the scene " + name, [&] { OnLoaded.Raise(name); });
}

}  // namespace Scenes
