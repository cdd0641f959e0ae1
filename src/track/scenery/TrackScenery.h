#pragma once

#include "engine/scene/Component.h"
#include "track/scenery/SceneryPlanner.h"

namespace Brumblo::RaceTrack {

/// A circuit's scenery, written as a few rules. When it is created it adds the hundreds of records that they stand for
/// to the track's own item set, so it sits beside the `RaceTrack` and the `TrackItemManager`.
class TrackScenery : public Component {
public:
    void Declare(Fields& fields) override;

    // Three lists, so that each can come from another level of template. They claim the ground in this order.
    std::vector<SceneryRule> landmarks;  ///< this circuit's own
    std::vector<SceneryRule> furniture;  ///< what every circuit has
    std::vector<SceneryRule> landscape;  ///< what its environment has
    SceneryPlanner::Land land;

private:
    void OnCreate() override;
};

}  // namespace Brumblo::RaceTrack
