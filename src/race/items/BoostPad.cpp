/*
 * Turns a racer's distance behind the leader into a boost time, and uses that time twice: every
 * two seconds to show or hide the pad for the local player, and on contact to decide whether a
 * kart gets a powerup and for how long.
 */
#include "race/items/BoostPad.h"

#include "engine/assets/Fields.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "karts/VehicleRaceLogic.h"
#include "karts/dynamics/VehicleBase.h"
#include "race/RaceManager.h"
#include "race/powerups/PowerupBase.h"

namespace {
constexpr float SHORTEST_BOOST_SECONDS = 2.5f;
constexpr float VISIBILITY_REFRESH_SECONDS = 2.0f;
}  // namespace

bool BoostPad::ShouldBoost(float boostTime) {
    return boostTime > SHORTEST_BOOST_SECONDS;
}

void BoostPad::Declare(Fields& fields) {
    TriggerPad::Declare(fields);
    fields.Add("onlyShowIfAvailableToLocalPlayer", onlyShowIfAvailableToLocalPlayer);
    fields.Add("boostTimeAtDistanceBehindLeader", boostTimeAtDistanceBehindLeader);
}

void BoostPad::Update() {
    if (!onlyShowIfAvailableToLocalPlayer) return;
    timeSinceLastVisibilityUpdate -= Time::deltaTime();
    // The countdown starts at 0, so the first update that takes any time refreshes at once.
    if (timeSinceLastVisibilityUpdate >= 0.0f) return;
    timeSinceLastVisibilityUpdate = VISIBILITY_REFRESH_SECONDS;
    UpdateVisibilityForLocalPlayer();
}

void BoostPad::UpdateVisibilityForLocalPlayer() {
    ShouldBoost(GetBoostTimeForVehicle(RaceManager::Instance().LocalPlayer.get())) ? Show() : Hide();
}

void BoostPad::SetVisible(bool shown) {
    visible = shown;
    // Only the renderers are switched. The object stays active, so Update can show the pad again.
    for (const auto& renderer : gameObject().GetComponentsInChildren<MeshRenderer>()) renderer->SetEnabled(visible);
}

float BoostPad::GetBoostTimeForVehicle(const Racer* racer) const {
    return boostTimeAtDistanceBehindLeader.Evaluate(racer ? racer->DistanceBehindLeader : 0.0f);
}

Handle<PowerupBase> BoostPad::TryCreatePowerup(VehicleBase& vehicle) {
    const float boostTime = GetBoostTimeForVehicle(vehicle.RaceLogic()->racerInfo.get());
    // Visibility follows the local player, but the time is the touching kart's own, so a kart near
    // the leader gets nothing even from a visible pad.
    if (!visible || !ShouldBoost(boostTime)) return {};
    const Handle<PowerupBase> powerup = TriggerPad::TryCreatePowerup(vehicle);
    if (powerup) powerup->effectTime = boostTime;
    return powerup;
}
