#pragma once

#include <memory>
#include <string_view>

#include "race/items/PowerupItem.h"

class AudioClip;

/// An item that is collected: a coin, a clock, or a powerup to carry. A kart that carries one already leaves it be.
class Pickup : public PowerupItem {
public:
    // The templates that count for the local player, whichever kart touches them.
    static constexpr std::string_view COIN = "Coin";
    static constexpr std::string_view CLOCK = "BeatTheClock";

    void Declare(Fields& fields) override;
    bool OnCollideWithVehicle(ITrackCollidable& vehicle) override;

    std::shared_ptr<const AudioClip> pickupSound;

private:
    void Start() override;
    void Credit(Racer& player) const;
    void ShowOnHud() const;
};
