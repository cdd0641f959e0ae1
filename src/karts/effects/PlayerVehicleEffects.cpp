/*
 * Feeds the kart's speed, skid and ground to an effect location at each rear wheel, and a
 * requested effect name to a third one for the jet. Start creates the locations as children of the
 * kart, and Update passes them fresh values each frame.
 */
#include "karts/effects/PlayerVehicleEffects.h"

#include "core/QualityManager.h"
#include "karts/dynamics/VehicleBase.h"
#include "karts/effects/VehicleEffectLocation.h"
#include "track/util/TransformExtensions.h"

namespace {

constexpr Vector3 JET_POSITION{0.0f, 0.25f, -0.25f};
constexpr float JET_SPEED = 20.0f;  // the jet burns as fiercely from a standstill

}  // namespace

void PlayerVehicleEffects::Start() {
    kart = GetComponent<VehicleBase>();
    // This leaves before any location exists. Update uses `centreJet` without a test, so it relies
    // on the component staying off in that case.
    if (!QualityManager::IsParticleEffectsEnabled()) return SetEnabled(false);
    leftRear = CreateLocationAtWheel("EffectsLR", "wheelRL");
    rightRear = CreateLocationAtWheel("EffectsRR", "wheelRR");
    centreJet = CreateLocation("CentreJet", JET_POSITION);
    centreJetEffect.clear();
}

void PlayerVehicleEffects::Update() {
    if (kart && leftRear)
        leftRear->UpdateEffects(kart->Speed(), kart->lastSkidIntensityLeft, kart->lastMaterialLeft.get());
    if (kart && rightRear)
        rightRear->UpdateEffects(kart->Speed(), kart->lastSkidIntensityRight, kart->lastMaterialRight.get());
    // An empty name gives an empty span, which asks for no effect and lets a burning jet wind
    // down. The name must be set before this point in the frame, as it is cleared right after.
    centreJet->UpdateEffects(JET_SPEED, 0.0f, std::span(&centreJetEffect, centreJetEffect.empty() ? 0 : 1));
    centreJetEffect.clear();
}

Handle<VehicleEffectLocation> PlayerVehicleEffects::CreateLocation(std::string name, Vector3 localPosition) const {
    const Handle<GameObject> location = GameObject::Create(std::move(name), &transform());
    location->transform().SetLocalPosition(localPosition);
    return location->AddComponent<VehicleEffectLocation>();
}

Handle<VehicleEffectLocation> PlayerVehicleEffects::CreateLocationAtWheel(std::string name,
                                                                          std::string_view wheelName) const {
    const Handle<Transform> wheel = TransformExtensions::FindFirstChild(transform(), wheelName);
    if (!wheel) return {};
    // The wheel may sit deeper in the hierarchy, so its world position is converted to the kart's
    // space. The location hangs on the kart and does not roll with the wheel.
    return CreateLocation(std::move(name), transform().InverseTransformPoint(wheel->position()));
}
