#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "track/TrackSpline.h"
#include "track/items/TrackItemInfo.h"

class Texture;

namespace Brumblo::RaceTrack {

/// Something that stands on or beside the track: scenery, or the base of a pickup, a pad or an obstacle.
/// It is placed, and given its real record, after `OnCreate` and before `Start`.
class TrackItem : public Component {
public:
    /// How the item looks in particular environments.
    struct EnvironmentOverride {
        std::vector<std::string> environmentNames;
        std::shared_ptr<const Texture> texture;
        Color colorTint;

        void Declare(Fields& fields);
    };

    void Declare(Fields& fields) override;

    std::shared_ptr<TrackItemInfo> itemInfo = std::make_shared<TrackItemInfo>();  ///< never null
    Vector3 snappedWorldSpacePosition;
    bool alignWithGround = false;   ///< pitches with the road, and faces along it on either side
    float collisionRadius = 2.0f;   ///< metres
    float terrainCutRadius = 4.0f;  ///< metres around it in which the terrain takes its height; 0 for none
    bool isSnapped = false;
    std::vector<EnvironmentOverride> environmentOverrides;

    /// Changes the record, not where the object stands.
    void SnapTrackSpacePosition(Vector3 trackSpacePosition);
    /// Moves the object to its record's position, and returns the frame there.
    TrackSpline::Transform UpdateSnappedPosition(const TrackSpline& spline);
    /// Changes only this item's own materials.
    void ApplyPerEnvironmentOverrides(std::string_view environmentName);

    /// True when the item was collected and is to be removed.
    virtual bool OnCollideWithVehicle(ITrackCollidable& vehicle);

protected:
    /// A derived item calls this from its own.
    void OnCreate() override;
};

}  // namespace Brumblo::RaceTrack
