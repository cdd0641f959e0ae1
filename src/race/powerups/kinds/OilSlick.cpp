/*
 * Places a slick on the track instead of attaching an effect to a kart. The new object is told who
 * dropped it.
 */
#include "race/powerups/kinds/OilSlick.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/loading/Template.h"
#include "karts/dynamics/VehicleBase.h"
#include "race/items/DroppedItem.h"

namespace {
constexpr const char* PROJECTILE = "ProjectileOilSlick";
constexpr float DROP_DISTANCE = 1.0f;  ///< metres behind the kart
}  // namespace

// Does not call the base, which would put an effect on the user. The sound plays even when no
// slick could be made.
void OilSlick::UseItem(VehicleBase& launchingVehicle, PowerupManager&) {
    LaunchProjectile(launchingVehicle);
    PlayUseSound(launchingVehicle);
}

void OilSlick::LaunchProjectile(VehicleBase& launchingVehicle) {
    const auto projectile = Assets::Load<Template>(std::string("Projectiles/") + PROJECTILE);
    if (!projectile) {
        Log::Warning("Projectile resource not found: {}", PROJECTILE);
        return;
    }
    const Transform& kart = launchingVehicle.transform();
    // A kart at z = 10 that faces along +z drops it at z = 9, turned the same way as the kart.
    const auto slick = projectile->Instantiate(kart.position() - kart.forward() * DROP_DISTANCE, kart.rotation());
    // Both the instance and its DroppedItem may be empty; the slick then has no owner set.
    if (const auto dropped = slick ? slick->GetComponent<DroppedItem>() : nullptr)
        dropped->SetDroppedBy(launchingVehicle);
}
