#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;

/// The one emitter of impact sparks, which outlives scenes and is emptied for every race.
class EffectsManager : public Component {
public:
    /// Empty until the start-up scene has made it.
    [[nodiscard]] static const Handle<EffectsManager>& Instance();

    void Declare(Fields& fields) override;

    Handle<ParticleSystem> impactSparks;

    /// In world space. Nothing happens on a device without particle effects.
    void EmitImpactSparks(int amount, Vector3 position, Vector3 velocity, float size, float lifetime);
    void Reset();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};
