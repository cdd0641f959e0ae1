#pragma once

#include <span>
#include <vector>

#include "engine/base/Handle.h"
#include "track/TrackFwd.h"

/// What a bot means to do about each of the track items around it.
class ItemAwareness {
public:
    enum class Decision { Pending, Avoid, Cleared };

    struct Response {
        Handle<TrackItem> item;
        Decision decision = Decision::Pending;
    };

    /// An item keeps its decision for as long as it stays nearby.
    void OnNearbyItemsUpdated(std::span<const Handle<TrackItem>> items);

    std::vector<Response> Responses;  ///< in the order in which the kart will meet them
};
