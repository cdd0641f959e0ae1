/*
 * Keeps the running effects at one spot in step with a list of wanted names. The first overload
 * chooses the names from the weather or the ground, and the second starts what is new, updates
 * everything that runs and removes what has expired.
 */
#include "karts/effects/VehicleEffectLocation.h"

#include <algorithm>

#include "core/rounds/Round.h"
#include "core/util/GameObjectExtensions.h"
#include "engine/particles/ParticleSystem.h"
#include "karts/effects/ParticleEffectFactory.h"
#include "karts/effects/VehicleEffect.h"
#include "race/RaceManager.h"
#include "track/contact/TrackMaterial.h"
#include "track/environment/WeatherEffect.h"

namespace {

bool Contains(std::span<const std::string> names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

void VehicleEffectLocation::UpdateEffects(float speed, float skid, const TrackMaterial* mat) {
    const Round* round = RaceManager::Instance().currentRoundInfo.get();
    if (!round || round->weatherEffect.empty() || round->weatherEffect == WeatherEffect::None)
        return UpdateEffects(speed, skid, mat ? std::span(mat->particleEffects) : std::span<const std::string>());

    // The name is rebuilt only when the weather changes: "Rain" gives "Rain Weather Override". It
    // lives in a member because the span below points at it.
    if (weather != round->weatherEffect) {
        weather = round->weatherEffect;
        weatherOverride = weather + " Weather Override";
    }
    UpdateEffects(speed, skid, std::span(&weatherOverride, 1));
}

void VehicleEffectLocation::UpdateEffects(float speed, float skid, std::span<const std::string> effectNames) {
    // Starting comes before updating, so a new effect gets its first values in the same call.
    for (const std::string& name : effectNames) Ensure(name);
    std::erase_if(activeEffects, [&](const Running& running) {
        VehicleEffect* effect = running.effect.get();
        // The effect was destroyed elsewhere. If it is still wanted, Ensure has already added a
        // replacement under the same name.
        if (!effect) return true;
        effect->UpdateEffect(speed, skid, Contains(effectNames, running.name));
        if (!effect->Expired) return false;
        effect->gameObject().Destroy();
        return true;
    });
}

void VehicleEffectLocation::Ensure(const std::string& effectName) {
    // An effect that is winding down still matches, so it is revived instead of doubled.
    const auto isIt = [&](const Running& running) { return running.name == effectName && running.effect; };
    if (std::ranges::any_of(activeEffects, isIt) || Contains(missingEffects, effectName)) return;
    if (const auto particles = ParticleEffectFactory::CreateParticleSystem(transform(), effectName, false)) {
        activeEffects.push_back(
            {effectName, GameObjectExtensions::EnsureComponent<VehicleEffect>(particles->gameObject())});
    } else {
        // A name that failed is not tried again for as long as this location lives.
        missingEffects.push_back(effectName);
    }
}
