#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "race/RaceFwd.h"

class AudioClip;
class Texture;
class VehicleBase;

/// The definition of a kind of powerup. A race has one of each kind, which every pickup, pad and running effect
/// shares: what one of them writes here holds for all until the race ends.
class PowerupBase : public Component {
public:
    void Declare(Fields& fields) override;

    /// The name by which items ask for it.
    [[nodiscard]] virtual std::string_view PowerupType() const { return "Default"; }
    /// Fires it for a kart. Every kart that it affects gets an effect, and its sound plays where it was used.
    virtual void UseItem(VehicleBase& launchingVehicle, PowerupManager& powerupManager);

    virtual void OnEffectBegin(PowerupEffect&) {}
    /// Every frame in which race time passes, and at least once.
    virtual void OnEffectUpdate(PowerupEffect&) {}
    /// Not when the kart is destroyed first.
    virtual void OnEffectEnd(PowerupEffect&) {}

    float effectTime = 1.0f;  ///< seconds
    std::string displayName = "Default Powerup";
    std::shared_ptr<const Texture> icon;  ///< on the action button, while it is carried
    std::shared_ptr<const AudioClip> usePowerupSound;
    std::shared_ptr<const AudioClip> attachedSound;  ///< travels with the kart, for kinds that play one

protected:
    using Vehicles = std::vector<Handle<VehicleBase>>;

    /// The user alone, unless a kind says otherwise.
    [[nodiscard]] virtual Vehicles AffectedVehicles(VehicleBase& user, const PowerupManager& powerupManager) const;
    void PlayUseSound(const VehicleBase& user) const;
};
