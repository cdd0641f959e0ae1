#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Handle.h"
#include "engine/math/Vector3.h"
#include "track/TrackFwd.h"

class Fields;
class Template;
class Transform;

namespace Brumblo::RaceTrack {

/// The record of something placed along the track, from which its live item is made. Always held by `shared_ptr`.
struct TrackItemInfo : std::enable_shared_from_this<TrackItemInfo> {
    enum class CollisionType { None, CollideWithPlayer, CollideWithAll, UsePhysicsCollision };

    static constexpr std::string_view placeableItemsFolder = "TrackItems";

    std::string templateName;  ///< below `placeableItemsFolder`
    CollisionType collision = CollisionType::None;
    Vector3 trackSpacePosition;   ///< metres right of the centre line, metres above it, and t
    Handle<TrackItem> trackItem;  ///< empty until generated, and once collected

    [[nodiscard]] float SplineTime() const { return trackSpacePosition.z; }
    void SetSplineTime(float t) { trackSpacePosition.z = t; }

    /// Null, with a warning, when there is none.
    [[nodiscard]] static std::shared_ptr<const Template> GetItemTemplate(std::string_view name);
    /// Makes the live item. It stands upright with the centre line on its right, so that it looks the same whichever
    /// way the circuit is driven. Empty when the template is missing.
    Handle<TrackItem> GenerateTrackItem(const TrackSpline& spline, Transform& parent, std::string_view environmentName);
    /// Points at the same live item.
    [[nodiscard]] std::shared_ptr<TrackItemInfo> Clone() const { return std::make_shared<TrackItemInfo>(*this); }

    void Declare(Fields& fields);
};

}  // namespace Brumblo::RaceTrack
