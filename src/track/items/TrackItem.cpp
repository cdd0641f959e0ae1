/*
 * Ties a scene object to its record, whose position is given in track space.
 * SnapTrackSpacePosition writes the record, and UpdateSnappedPosition then turns that record into
 * a place in the world, so they are called in that order. ApplyPerEnvironmentOverrides changes the
 * look afterwards and does not depend on the position.
 */
#include "track/items/TrackItem.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/render/resources/Texture.h"

namespace Brumblo::RaceTrack {

void TrackItem::EnvironmentOverride::Declare(Fields& fields) {
    fields.Require("environmentNames", environmentNames);
    fields.Add("texture", texture);
    fields.Add("colorTint", colorTint);
}

void TrackItem::Declare(Fields& fields) {
    fields.Add("alignWithGround", alignWithGround);
    fields.Add("collisionRadius", collisionRadius);
    fields.Add("terrainCutRadius", terrainCutRadius);
    fields.Add("environmentOverrides", environmentOverrides);
}

void TrackItem::OnCreate() {
    // At this point the item usually holds its own default record, and the link makes that usable
    // until a real one is assigned. A record that already has a live item keeps it.
    if (!itemInfo->trackItem) itemInfo->trackItem = this;
}

void TrackItem::SnapTrackSpacePosition(Vector3 trackSpacePosition) {
    itemInfo->trackSpacePosition = trackSpacePosition;
    isSnapped = true;
}

TrackSpline::Transform TrackItem::UpdateSnappedPosition(const TrackSpline& spline) {
    const auto [across, height, t] = itemInfo->trackSpacePosition;
    TrackSpline::Transform frame = spline.Interpolate(t);
    // The sideways shift goes into the frame itself, so the caller gets it back too; the height is
    // handed to the snap separately.
    frame.pos += frame.right * across;
    frame.SnapSceneTransform(transform(), 0.0f, height);
    snappedWorldSpacePosition = transform().position();
    return frame;
}

void TrackItem::ApplyPerEnvironmentOverrides(std::string_view environmentName) {
    if (environmentName.empty()) return;
    // The first override that lists the environment wins, so the order of the list matters when a
    // name appears twice.
    const auto look = std::ranges::find_if(environmentOverrides, [&](const EnvironmentOverride& candidate) {
        return std::ranges::count(candidate.environmentNames, environmentName) > 0;
    });
    if (look == environmentOverrides.end()) return;

    for (const auto& renderer : gameObject().GetComponentsInChildren<Renderer>()) {
        Material& material = renderer->OwnMaterial();
        material.baseMap = look->texture;
        material.baseColor = look->colorTint;
    }
}

bool TrackItem::OnCollideWithVehicle(ITrackCollidable&) {
    // The plain item stays in place when hit; a derived item that can be collected returns true.
    return false;
}

}  // namespace Brumblo::RaceTrack
