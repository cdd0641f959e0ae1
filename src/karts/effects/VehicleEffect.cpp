/*
 * Maps a kart's speed or skid to the emission rate, start speed and alpha of a particle system.
 * UpdateEffect also reports through `Expired` when an unwanted effect has run dry, and leaves the
 * removal to its caller.
 */
#include "karts/effects/VehicleEffect.h"

#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"

namespace {

constexpr float FASTEST_START = 100.0f;

}  // namespace

void VehicleEffect::Declare(Fields& fields) {
    fields.Add("inputType", inputType);
    fields.Add("useEmission", useEmission);
    fields.Add("maxEmissionRate", maxEmissionRate);
    fields.Add("emissionToInputRatio", emissionToInputRatio);
    fields.Add("useStartSpeed", useStartSpeed);
    fields.Add("emissionToStartSpeedRatio", emissionToStartSpeedRatio);
    fields.Add("alphaToInputRatio", alphaToInputRatio);
}

void VehicleEffect::UpdateEffect(float speed, float skid, bool emitting) {
    ParticleSystem* particles = myParticleSystem.get();
    if (!particles) return;
    const float input = inputType == EffectInput::Skid ? skid : speed;
    const bool windingDown = useEmission && !emitting;
    // At the default ratio a speed of 20 emits 10 a second, and 80 would give 40 but is capped at
    // 30.
    if (useEmission)
        particles->emissionRate = emitting ? std::min(input * emissionToInputRatio, maxEmissionRate) : 0.0f;
    if (useStartSpeed) particles->startSpeed = std::min(input * emissionToStartSpeedRatio, FASTEST_START);
    particles->startColor.a = windingDown ? 0.0f : Math::Clamp01(alphaToInputRatio * input);
    // Worked out afresh each time, so an effect wanted again before its last particle dies carries
    // on. Without `useEmission` it does not expire.
    Expired = windingDown && particles->particleCount() == 0;
}

void VehicleEffect::OnCreate() {
    myParticleSystem = GetComponent<ParticleSystem>();
}
