/*
 * Default behaviour of a powerup: using it attaches a timed effect to each affected kart, then
 * plays the use sound once at the user's place. A kind changes who is hit through
 * AffectedVehicles, and what happens to them through the effect callbacks.
 */
#include "race/powerups/PowerupBase.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/resources/Texture.h"
#include "karts/dynamics/VehicleBase.h"
#include "race/powerups/PowerupEffect.h"

namespace {
/// Metres within which the sound is at full volume: a kart at speed is soon that far from where it fired.
constexpr float USE_SOUND_REACH = 15.0f;
}  // namespace

void PowerupBase::Declare(Fields& fields) {
    fields.Add("effectTime", effectTime);
    fields.Add("displayName", displayName);
    fields.Add("icon", icon);
    fields.Add("usePowerupSound", usePowerupSound);
    fields.Add("attachedSound", attachedSound);
}

void PowerupBase::UseItem(VehicleBase& launchingVehicle, PowerupManager& powerupManager) {
    // Each handle is dereferenced, so an override of AffectedVehicles must leave out empty ones.
    // An empty list is fine: only the sound is left.
    for (const Handle<VehicleBase>& kart : AffectedVehicles(launchingVehicle, powerupManager)) {
        PowerupEffect::CreateAttachedEffect(*kart, *this, effectTime);
    }
    PlayUseSound(launchingVehicle);
}

PowerupBase::Vehicles PowerupBase::AffectedVehicles(VehicleBase& user, const PowerupManager&) const {
    return {&user};
}

// The sound gets an object of its own without a parent, so it stays where the powerup was used
// while the kart drives on.
void PowerupBase::PlayUseSound(const VehicleBase& user) const {
    if (!usePowerupSound) return;
    const Handle<GameObject> sound = GameObject::Create(usePowerupSound->name);
    sound->transform().SetPosition(user.transform().position());
    // Nothing else holds this object, so it is timed to go when the clip is over.
    sound->DestroyAfter(usePowerupSound->length);

    const auto source = sound->AddComponent<AudioSource>();
    source->spatialBlend = 1.0f;
    source->dopplerLevel = 0.0f;
    source->minDistance = USE_SOUND_REACH;
    source->PlayOneShot(usePowerupSound);
}
