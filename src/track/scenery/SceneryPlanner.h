#pragma once

#include "engine/math/RandomStream.h"
#include "track/items/TrackItemSet.h"
#include "track/scenery/Roadside.h"
#include "track/scenery/SceneryRule.h"

namespace Brumblo::RaceTrack {

/// Turns scenery rules into item records, the same ones every time. Earlier rules have first claim to the ground.
class SceneryPlanner {
public:
    /// The terrain is pinned to the items, so the heights given to them are what shapes it.
    struct Land {
        float relief = 0.0f;         ///< metres that hills rise and dips sink, away from the road
        std::optional<float> level;  ///< the height of a flat infield

        void Declare(Fields& fields);
    };

    /// The spline must have nodes, and it and `records` must outlive this.
    SceneryPlanner(const TrackSpline& centre, Land land, TrackItemSet& records);

    void Apply(const SceneryRule& rule);

private:
    /// The ground within `radius` of the middle, and that of a long item's footprint, turned along the road.
    struct Plot {
        Vector3 middle;
        float radius = 0.0f;
        Vector3 along;     ///< level, of unit length
        Vector2 halfSize;  ///< across and along; none for a round item

        [[nodiscard]] bool Overlaps(const Plot& other) const;
    };

    void LayRow(const SceneryRule& rule);
    void Scatter(const SceneryRule& rule);
    void Span(const SceneryRule& rule, const std::string& item, float t);
    /// `side` is -1 for the left and 1 for the right.
    void PlaceBeside(const SceneryRule& rule, const std::string& item, float t, float side);
    void Place(const SceneryRule& rule, const std::string& item, Vector3 spot, Roadside::Nearest road);
    void Record(const std::string& item, Vector3 trackSpacePosition);
    [[nodiscard]] Plot ClaimOf(const SceneryRule& rule, Vector3 spot, float t) const;
    [[nodiscard]] bool IsFree(const Plot& plot) const;
    [[nodiscard]] float GroundAt(Vector3 spot, float gap) const;

    Roadside roadside;
    Land land;
    TrackItemSet& records;
    RandomStream random;
    std::vector<Plot> taken;
};

}  // namespace Brumblo::RaceTrack
