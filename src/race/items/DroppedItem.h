#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "track/TrackFwd.h"

class VehicleBase;

/// Lets racing karts touch the track item beside it, which was dropped during the race and so is in none of the item
/// sets that they search. A kart sets it off as it drives onto it.
class DroppedItem : public Component {
public:
    /// That kart is spared until it has driven clear.
    void SetDroppedBy(VehicleBase& kart);

private:
    void Start() override;
    void Update() override;
    [[nodiscard]] bool Touches(const Transform& kart) const;

    Handle<TrackItem> item;
    std::vector<Handle<VehicleBase>> touching;
};
