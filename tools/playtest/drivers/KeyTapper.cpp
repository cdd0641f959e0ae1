#include "playtest/drivers/KeyTapper.h"

#include "karts/control/VehicleController.h"
#include "karts/dynamics/VehicleBase.h"

namespace {

constexpr float SHORTEST_TAP = 0.08f;  // seconds
constexpr float MOST_OWED = 0.08f;     // seconds of full lock
constexpr float WORTH_A_TAP = 0.02f;   // seconds of full lock

}  // namespace

int KeyTapper::Tap(const VehicleBase& kart, float wanted, float seconds) {
    const float given = kart.GetComponent<VehicleController>()->input().SteeringAngle / VehicleInput::MaxSteeringAngle;
    owed = Math::Clamp(owed + (wanted - given) * seconds, -MOST_OWED, MOST_OWED);
    sinceChange += seconds;
    if (sinceChange < SHORTEST_TAP) return held;

    // Only the key on the side that is wanted is ever pressed: too much steering is mended by letting go.
    const float side = Math::Sign(wanted);
    const bool press = side * (owed + (wanted - given) * SHORTEST_TAP) > (held == 0 ? WORTH_A_TAP : -WORTH_A_TAP);
    const int key = press ? static_cast<int>(side) : 0;
    if (key != std::exchange(held, key)) sinceChange = 0.0f;
    return held;
}
