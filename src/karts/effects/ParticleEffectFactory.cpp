/*
 * Instantiates a particle prefab as a child of a locator on a kart. The overload that takes a
 * locator name searches for the transform and hands it to the other one, which does the work. Both
 * report failure with an empty handle, so callers must test the result.
 */
#include "karts/effects/ParticleEffectFactory.h"

#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/loading/Template.h"
#include "track/util/TransformExtensions.h"

namespace ParticleEffectFactory {
namespace {

void RemoveEffects(Transform& locator) {
    // The list is gathered before anything is destroyed, so a nested effect may already be gone
    // when its turn comes.
    for (const auto& system : locator.gameObject().GetComponentsInChildren<ParticleSystem>(true)) {
        if (!system) continue;  // it went with its parent
        // The locator itself must stay, to take the new effect.
        &system->transform() == &locator ? system->DestroyImmediate() : system->gameObject().DestroyImmediate();
    }
}

}  // namespace

Handle<ParticleSystem> CreateParticleSystem(Transform& parent, std::string_view emitterPrefabName,
                                            std::string_view emitterLocatorName, bool destroyExisting) {
    if (const Handle<Transform> locator = TransformExtensions::FindFirstChild(parent, emitterLocatorName))
        return CreateParticleSystem(*locator, emitterPrefabName, destroyExisting);
    Log::Warning("No \"{}\" locator (child) found for \"{}\"!", emitterLocatorName, parent.gameObject().name);
    return {};
}

Handle<ParticleSystem> CreateParticleSystem(Transform& locator, std::string_view emitterPrefabName,
                                            bool destroyExisting) {
    // The old effects go before the new one is loaded, so a missing prefab still leaves the
    // locator emptied.
    if (destroyExisting) RemoveEffects(locator);
    const std::string path = std::string("Particles/").append(emitterPrefabName);
    const Handle<GameObject> effect = Instantiate(path, &locator);
    if (!effect) {
        Log::Warning("Particle system prefab not found: \"{}\"", path);
        return {};
    }
    effect->name = emitterPrefabName;
    // The effect sits exactly on the locator, whatever offset or rotation the prefab was saved
    // with. Its scale is left alone.
    effect->transform().SetLocalPosition({});
    effect->transform().SetLocalRotation({});
    return effect->GetComponent<ParticleSystem>();
}

}  // namespace ParticleEffectFactory
