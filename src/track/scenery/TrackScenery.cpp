/*
 * Runs a circuit's scenery rules through a planner when the component is created.
 */
#include "track/scenery/TrackScenery.h"

#include "engine/assets/Fields.h"
#include "track/RaceTrack.h"
#include "track/items/TrackItemManager.h"

namespace Brumblo::RaceTrack {

void TrackScenery::Declare(Fields& fields) {
    fields.Add("landmarks", landmarks);
    fields.Add("furniture", furniture);
    fields.Add("landscape", landscape);
    fields.Add("land", land);
    if (!GetComponent<RaceTrack>() || !GetComponent<TrackItemManager>()) {
        fields.Fail("needs a RaceTrack and a TrackItemManager on the same object");
    }
}

void TrackScenery::OnCreate() {
    // One planner serves all three lists, so that the claims of landmarks hold against furniture
    // and landscape. It writes straight into the manager's item set.
    SceneryPlanner planner(GetComponent<RaceTrack>()->centreSpline, land, GetComponent<TrackItemManager>()->trackItems);
    for (const auto* rules : {&landmarks, &furniture, &landscape}) {
        for (const SceneryRule& rule : *rules) planner.Apply(rule);
    }
}

}  // namespace Brumblo::RaceTrack
