#include "race/powerups/kinds/SpeedBoost.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "karts/dynamics/VehicleBase.h"
#include "race/powerups/PowerupEffect.h"

namespace {

constexpr float JET_SOUND_RANGE = 120.0f;  ///< metres
constexpr int JET_SOUND_PRIORITY = 10;

}  // namespace

void SpeedBoost::Declare(Fields& fields) {
    PowerupBase::Declare(fields);
    fields.Add("boostPower", boostPower);
    fields.Add("boostParticleEffect", boostParticleEffect);
}

void SpeedBoost::OnEffectBegin(PowerupEffect& effect) {
    VehicleBase& kart = *effect.attachedVehicle;
    PlayUseSound(kart);
    PlayAttachedSound(kart);
}

void SpeedBoost::OnEffectUpdate(PowerupEffect& effect) {
    VehicleBase& kart = *effect.attachedVehicle;
    kart.ApplyBoost(boostPower);
    kart.ApplyDriveOnRails();
}

void SpeedBoost::PlayAttachedSound(VehicleBase& kart) const {
    if (!attachedSound) return;
    const auto source = GameObject::Create(attachedSound->name, &kart.transform())->AddComponent<AudioSource>();
    source->clip = attachedSound;
    source->dopplerLevel = 0.0f;
    source->maxDistance = JET_SOUND_RANGE;
    source->rolloff = AudioSource::Rolloff::Custom;
    source->priority = JET_SOUND_PRIORITY;
    source->spatialBlend = 1.0f;
    source->Play();
}
