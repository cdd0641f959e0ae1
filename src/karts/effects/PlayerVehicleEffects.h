#pragma once

#include "engine/scene/Component.h"

class VehicleBase;
class VehicleEffectLocation;

/// What a kart's rear wheels throw up, and the jet behind its driver. It switches itself off on a slow device.
class PlayerVehicleEffects : public Component {
public:
    Handle<VehicleEffectLocation> leftRear, rightRear;  ///< empty where the kart lacks the wheel
    Handle<VehicleEffectLocation> centreJet;
    std::string centreJetEffect;  ///< cleared every frame: set it in each frame that is to show it

private:
    void Start() override;
    void Update() override;

    Handle<VehicleEffectLocation> CreateLocation(std::string name, Vector3 localPosition) const;
    Handle<VehicleEffectLocation> CreateLocationAtWheel(std::string name, std::string_view wheelName) const;

    Handle<VehicleBase> kart;
};
