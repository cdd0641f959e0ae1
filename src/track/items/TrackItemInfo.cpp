/*
 * Makes a live scene object from a record. The template is loaded by name and instantiated, the
 * item on it is linked to the record in both directions, and then it is placed, restyled and
 * turned. Placing has to come before turning, because the direction comes from the track frame
 * that placing returns.
 */
#include "track/items/TrackItemInfo.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/scene/loading/Template.h"
#include "track/items/TrackItem.h"

namespace Brumblo::RaceTrack {
namespace {

constexpr float EARLIEST_T = 0.01f;  ///< range queries would never find an item on the start line itself

}  // namespace

void TrackItemInfo::Declare(Fields& fields) {
    fields.Require("templateName", templateName);
    fields.Add("collision", collision);
    fields.Add("trackSpacePosition", trackSpacePosition);
}

std::shared_ptr<const Template> TrackItemInfo::GetItemTemplate(std::string_view name) {
    auto itemTemplate = Assets::Load<Template>(fmt::format("{}/{}", placeableItemsFolder, name));
    if (!itemTemplate) Log::Warning("Track Item template \"{}\" not found in {}", name, placeableItemsFolder);
    return itemTemplate;
}

Handle<TrackItem> TrackItemInfo::GenerateTrackItem(const TrackSpline& spline, Transform& parent,
                                                   std::string_view environmentName) {
    const auto itemTemplate = GetItemTemplate(templateName);
    // A missing template and a failed instantiation both end in the empty handle below.
    const Handle<GameObject> object = itemTemplate ? itemTemplate->Instantiate(&parent) : nullptr;
    if (!object) return {};

    trackItem = object->GetComponent<TrackItem>();
    if (!trackItem) trackItem = object->AddComponent<TrackItem>();
    // Must come before the snap, which writes through `itemInfo`; otherwise the position would
    // land in the item's default record. `shared_from_this` needs this record to be held by a
    // `shared_ptr`.
    trackItem->itemInfo = shared_from_this();
    trackItem->SnapTrackSpacePosition(trackSpacePosition.WithZ(std::max(SplineTime(), EARLIEST_T)));
    const Vector3 at = trackItem->UpdateSnappedPosition(spline).at;
    trackItem->ApplyPerEnvironmentOverrides(environmentName);

    // Dropping y keeps the item upright on slopes. An item left of the centre line faces along the
    // track and one on the right faces back, so both have the line on their right.
    const Vector3 level = at.WithY(0.0f) * (trackSpacePosition.x > 0.0f ? -1.0f : 1.0f);
    object->transform().LookAlong(trackItem->alignWithGround ? at : level);
    // Items with physics collision keep the layers of their template; the others take on the
    // parent's.
    if (collision != CollisionType::UsePhysicsCollision) object->SetLayerRecursively(parent.gameObject().layer);
    return trackItem;
}

}  // namespace Brumblo::RaceTrack
