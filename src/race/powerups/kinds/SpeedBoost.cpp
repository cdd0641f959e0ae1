/*
 * Runs a boost on one kart: animation and sounds at the beginning, thrust, rail guidance and the
 * jet particles in every update, and the jet cleared at the end. The base class attaches the
 * effect that drives these callbacks.
 */
#include "race/powerups/kinds/SpeedBoost.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "karts/animation/VehicleAnimator.h"
#include "karts/dynamics/VehicleBase.h"
#include "karts/effects/PlayerVehicleEffects.h"
#include "race/powerups/PowerupEffect.h"

namespace {

constexpr float JET_SOUND_RANGE = 120.0f;  ///< metres
constexpr int JET_SOUND_PRIORITY = 10;

// Karts without PlayerVehicleEffects simply show no jet. An empty name clears it.
void SetJet(const VehicleBase& kart, std::string_view particleEffect) {
    if (const auto effects = kart.GetComponent<PlayerVehicleEffects>()) effects->centreJetEffect = particleEffect;
}

}  // namespace

void SpeedBoost::Declare(Fields& fields) {
    PowerupBase::Declare(fields);
    fields.Add("boostPower", boostPower);
    fields.Add("boostParticleEffect", boostParticleEffect);
}

void SpeedBoost::OnEffectBegin(PowerupEffect& effect) {
    VehicleBase& kart = *effect.attachedVehicle;
    // Not every kart needs an animator; without one the boost works all the same.
    if (const auto animator = kart.Animator()) animator->PlayBoostEvent();
    PlayUseSound(kart);
    PlayAttachedSound(kart);
}

void SpeedBoost::OnEffectUpdate(PowerupEffect& effect) {
    VehicleBase& kart = *effect.attachedVehicle;
    kart.ApplyBoost(boostPower);
    kart.ApplyDriveOnRails();
    // Named again in every update: when one of two overlapping boosts ends and clears the jet, the
    // other brings it back.
    SetJet(kart, boostParticleEffect);
}

void SpeedBoost::OnEffectEnd(PowerupEffect& effect) {
    SetJet(*effect.attachedVehicle, {});
}

void SpeedBoost::PlayAttachedSound(VehicleBase& kart) const {
    if (!attachedSound) return;
    // A child of the kart, unlike the use sound, so it moves along with it.
    const auto source = GameObject::Create(attachedSound->name, &kart.transform())->AddComponent<AudioSource>();
    source->clip = attachedSound;
    source->dopplerLevel = 0.0f;
    source->maxDistance = JET_SOUND_RANGE;
    // Set before Play, as are the clip and the other settings, so that the sound starts with them.
    source->rolloff = AudioSource::Rolloff::Custom;
    source->priority = JET_SOUND_PRIORITY;
    source->spatialBlend = 1.0f;
    source->Play();
}
