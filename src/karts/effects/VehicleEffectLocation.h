#pragma once

#include <span>

#include "engine/scene/Component.h"
#include "track/TrackFwd.h"

class VehicleEffect;

/// A spot on a kart that keeps the wanted effects running. One that is no longer wanted stays until its particles die.
class VehicleEffectLocation : public Component {
public:
    /// Wants what the ground throws up, or else the round's weather's effect on every ground. `mat` may be null.
    void UpdateEffects(float speed, float skid, const TrackMaterial* mat);
    void UpdateEffects(float speed, float skid, std::span<const std::string> effectNames);

    struct Running {
        std::string name;  ///< kept here, so that a frame need not visit the effect's object to match it
        Handle<VehicleEffect> effect;
    };
    std::vector<Running> activeEffects;

private:
    void Ensure(const std::string& effectName);

    std::vector<std::string> missingEffects;  ///< warned of once, not every frame
    std::string weather, weatherOverride;
};
