#pragma once

#include <string_view>

#include "engine/base/Handle.h"

class ParticleSystem;
class Transform;

/// Fits the effects under "Particles/" to karts. A missing effect or locator is warned of, and gives nothing.
namespace ParticleEffectFactory {

/// At the first object, from `parent` down, whose name contains `emitterLocatorName` in any letter case.
Handle<ParticleSystem> CreateParticleSystem(Transform& parent, std::string_view emitterPrefabName,
                                            std::string_view emitterLocatorName, bool destroyExisting);

/// `destroyExisting` first removes the effects that the locator already has.
Handle<ParticleSystem> CreateParticleSystem(Transform& locator, std::string_view emitterPrefabName,
                                            bool destroyExisting);

}  // namespace ParticleEffectFactory
