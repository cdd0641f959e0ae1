/*
 * Checks the distance of each racing kart every frame and reports a touch once, on entry. Karts in
 * `touching` are passed over until they move out of reach; the one that dropped the item is listed
 * from the start.
 */
#include "race/items/DroppedItem.h"

#include <algorithm>

#include "karts/VehicleRaceLogic.h"
#include "karts/dynamics/VehicleBase.h"
#include "race/RaceManager.h"
#include "track/items/TrackItem.h"

namespace {
constexpr float KART_RADIUS = 0.5f;  ///< metres
}

void DroppedItem::SetDroppedBy(VehicleBase& kart) {
    touching.emplace_back(&kart);
}

void DroppedItem::Start() {
    item = GetComponent<TrackItem>();
}

void DroppedItem::Update() {
    // Karts that have left or no longer exist go first, so one that comes back later counts as a
    // new touch.
    std::erase_if(touching, [this](const Handle<VehicleBase>& kart) { return !kart || !Touches(kart->transform()); });

    for (const auto& racer : RaceManager::Instance().Racers) {
        const auto& logic = racer->RaceLogic();
        if (racer->State != Racer::RaceState::Racing || !logic || !Touches(logic->transform())) continue;
        const Handle<VehicleBase> kart = racer->Vehicle();
        if (!kart || std::ranges::find(touching, kart) != touching.end()) continue;
        touching.push_back(kart);
        item->OnCollideWithVehicle(*kart);
    }
}

bool DroppedItem::Touches(const Transform& kart) const {
    return Distance(kart.position(), transform().position()) < item->collisionRadius + KART_RADIUS;
}
