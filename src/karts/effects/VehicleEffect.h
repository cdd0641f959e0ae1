#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;

/// Drives the particle system beside it by a kart's speed or skid.
class VehicleEffect : public Component {
public:
    enum class EffectInput { Speed, Skid };

    void Declare(Fields& fields) override;

    EffectInput inputType = EffectInput::Speed;
    bool useEmission = true;
    float maxEmissionRate = 30.0f;  ///< per second
    float emissionToInputRatio = 0.5f;
    bool useStartSpeed = false;
    float emissionToStartSpeedRatio = 20.0f;
    float alphaToInputRatio = 0.5f;
    bool Expired = false;  ///< it is no longer wanted, and its last particle has died

    /// `speed` in m/s.
    void UpdateEffect(float speed, float skid, bool emitting);

private:
    void OnCreate() override;

    Handle<ParticleSystem> myParticleSystem;
};
