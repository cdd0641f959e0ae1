#pragma once

#include "engine/math/Curve.h"
#include "race/items/TriggerPad.h"

/// A catch-up pad: it shows only while the local player is well behind the leader, and boosts a kart for longer the
/// further behind that kart is. Only online races measure those distances, so offline it never appears.
class BoostPad : public TriggerPad {
public:
    [[nodiscard]] static bool ShouldBoost(float boostTime);

    void Declare(Fields& fields) override;
    /// Leaves the kart's boost time on the shared definition.
    [[nodiscard]] Handle<PowerupBase> TryCreatePowerup(VehicleBase& vehicle) override;

    /// Seconds; null counts as the leader.
    [[nodiscard]] float GetBoostTimeForVehicle(const Racer* racer) const;
    void UpdateVisibilityForLocalPlayer();
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    /// A hidden pad never fires.
    [[nodiscard]] bool IsVisible() const { return visible; }

    bool onlyShowIfAvailableToLocalPlayer = true;  ///< when clear, it is only for show
    /// Seconds by metres.
    Curve boostTimeAtDistanceBehindLeader{{{0.0f, 0.0f}, {10.0f, 0.0f}, {50.0f, 5.0f}, {300.0f, 10.0f}}};

private:
    void Update() override;
    void SetVisible(bool shown);

    float timeSinceLastVisibilityUpdate = 0.0f;  ///< counts down to the next one
    bool visible = false;
};
