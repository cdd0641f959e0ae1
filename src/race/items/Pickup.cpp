/*
 * Settles what happens when a kart touches a collectable item. The local player is credited first,
 * then the kart is offered the powerup if the item has one, and only an accepted item plays its
 * sound, shows on the HUD and is destroyed.
 */
#include "race/items/Pickup.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "karts/dynamics/VehicleBase.h"
#include "race/RaceManager.h"
#include "race/items/SinBob.h"
#include "race/powerups/PowerupManager.h"
#include "ui/hud/UIRacingHUD.h"

namespace {
constexpr float CLOCK_SECONDS = 2.0f;
/// Radians for each unit of spline time, so that a row of pickups ripples.
constexpr float BOB_PHASE_ALONG_TRACK = 7.0f;
}  // namespace

void Pickup::Declare(Fields& fields) {
    PowerupItem::Declare(fields);
    fields.Add("pickupSound", pickupSound);
}

void Pickup::Start() {
    // Sets only the phase, which SinBob::Start leaves alone, so it does not matter which of the
    // two starts first. Pickups 0.1 of spline time apart bob 0.7 radians apart.
    if (const auto bob = gameObject().GetComponentInChildren<SinBob>())
        bob->refVal = itemInfo->SplineTime() * BOB_PHASE_ALONG_TRACK;
}

bool Pickup::OnCollideWithVehicle(ITrackCollidable& vehicle) {
    VehicleBase& kart = KartOf(vehicle);
    const auto& player = RaceManager::Instance().LocalPlayer;
    if (player) Credit(*player);
    // Items without a powerup type skip the manager and are always collected. A refusal leaves the
    // item on the track for the next kart.
    if (!powerupType.empty() && !PowerupManager::Instance()->OnVehicleCollectedPowerup(kart, powerupType)) return false;

    // Played through the kart, since this object is destroyed just below.
    if (pickupSound) kart.PlaySoundClip(pickupSound, 1.0f, /*ignoreRefireFilter=*/true);
    if (player && player->Vehicle() == &kart) ShowOnHud();
    gameObject().Destroy();
    return true;
}

void Pickup::Credit(Racer& player) const {
    if (itemInfo->templateName == COIN) ++player.NumCoinsCollected;
    if (itemInfo->templateName == CLOCK) player.TotalRaceTime -= CLOCK_SECONDS;
}

void Pickup::ShowOnHud() const {
    const auto hud = UIRacingHUD::Instance();
    if (!hud) return;
    hud->OnLocalPlayerPickupItem(*itemInfo);
    if (!powerupType.empty()) hud->OnLocalPlayerPickupPowerUp();
}
