/*
 * Looks at each kart once a frame for contact with a wall, and hears of redrops by subscription.
 * Both are tallied per kart and added up on request, for the player or for the bots. Racers
 * without race logic at construction are left out for good, so the karts have to exist by then.
 */
#include "playtest/race/RaceWatcher.h"

#include <bit>

#include "karts/VehicleRaceLogic.h"
#include "race/RaceManager.h"
#include "track/contact/TrackCollider.h"

namespace {

constexpr float TOUCHING = 0.02f;    // metres; a kart that has been pushed clear rests exactly against the wall
constexpr double SAME_SCRAPE = 0.5;  // seconds between two touches

bool TouchesWall(const VehicleRaceLogic& kart) {
    const TrackSpline::Transform& road = kart.TrackMarker();
    // Signed distance to the right of the road's marker. With walls at -5 and 5, a kart at 4 has 9
    // on its left and 1 on its right, so its room is 1.
    const float across = Dot(kart.Position() - road.pos, road.right);
    const float room = std::min(across - road.LeftWall(), road.RightWall() - across);
    // Nearly always it is nowhere near, and there is no need to look for its collider.
    constexpr float WIDEST_KART = 3.0f;
    if (room > WIDEST_KART) return false;
    const Handle<TrackCollider> collider = kart.GetComponent<TrackCollider>();
    return room < collider->wallThickness + collider->vehicleWidth / 2 + TOUCHING;
}

}  // namespace

RaceWatcher::RaceWatcher() {
    for (const std::shared_ptr<Racer>& racer : RaceManager::Instance().Racers) {
        if (!racer->RaceLogic()) continue;
        // The index is taken before the push, so it is the place this racer is about to get.
        // Unlike a pointer to the element, it stays good when the vector grows.
        racer->RaceLogic()->onReDropped.Subscribe(
            this, [this, index = karts.size()](float) { ++karts[index].mishaps.redrops; });
        karts.push_back({racer});
    }
}

void RaceWatcher::Look() {
    const Racer& player = *RaceManager::Instance().LocalPlayer;
    // Only new entries get the present race time; earlier ones keep theirs. Two coins picked up
    // within one frame share a time.
    coinTimes_.resize(player.NumCoinsCollected, player.TotalRaceTime);

    const double now = Time::time();
    for (Watched& kart : karts) {
        if (kart.racer->State != Racer::RaceState::Racing || !TouchesWall(*kart.racer->RaceLogic())) continue;
        // Each touch renews lastTouch, whatever the outcome. Touches at 10.0, 10.3 and 10.9 make
        // two hits: the gap of 0.3 continues the first scrape, and that of 0.6 begins another.
        if (now - std::exchange(kart.lastTouch, now) > SAME_SCRAPE) {
            ++kart.mishaps.wallHits;
            kart.firstTouch = now;
        }
        kart.mishaps.longestScrape = std::max(kart.mishaps.longestScrape, static_cast<float>(now - kart.firstTouch));
    }
}

// Counts are added up, but the longest scrape is that of the worst single kart.
RaceWatcher::Mishaps RaceWatcher::Total(bool ofPlayer) const {
    Mishaps total;
    for (const Watched& kart : karts) {
        if (kart.racer->IsLocalHuman() != ofPlayer) continue;
        total.redrops += kart.mishaps.redrops;
        total.wallHits += kart.mishaps.wallHits;
        total.longestScrape = std::max(total.longestScrape, kart.mishaps.longestScrape);
    }
    return total;
}

std::uint64_t RaceWatcher::StateHash() const {
    // FNV-1a, a float at a time.
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const Watched& kart : karts) {
        const Vector3 place = kart.racer->RaceLogic()->Position();
        const Quaternion turn = kart.racer->RaceLogic()->transform().rotation();
        // The bits are hashed and not the rounded values, so the smallest drift in a pose shows.
        for (const float value : {place.x, place.y, place.z, turn.x, turn.y, turn.z, turn.w}) {
            hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 0x100000001B3;
        }
    }
    return hash;
}
