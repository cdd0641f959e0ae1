/*
 * Turns a grid place into a frame on the track and paints the start line and slots on such frames.
 * A place first becomes metres behind the line and metres to the right of the centre. The former
 * are walked back along the spline, the latter applied across it, and the ground there then gives
 * the up vector. Painting asks for its frames through the same public query, so marks and
 * positions agree for any pattern.
 */
#include "track/StartingGrid.h"

#include "engine/assets/Fields.h"
#include "track/RaceTrack.h"
#include "track/contact/TrackCollider.h"
#include "track/util/GeneratedObjects.h"
#include "track/util/MeshUtils.h"

namespace Brumblo::RaceTrack {
namespace {

// Metres.
constexpr float ROW_SPACING = 10.0f;
constexpr float STAGGER = 3.0f;
constexpr float OUTER_COLUMN = 5.25f;
constexpr float COLUMN_SPACING = 3.0f;
constexpr float START_LINE_LENGTH = 3.0f;
constexpr float SLOT_LENGTH = 0.5f;
constexpr float SLOT_WIDTH = 2.0f;
constexpr float PAINT_LIFT = 0.025f;

constexpr int KARTS_ABREAST = 4;

struct SlotOffset {
    float behind = 0.0f;
    float right = 0.0f;
};

// Slot 6 in `RightLine` gets row (6 - 1) / 4 + 1 = 2 and column 5.25 - 3 * 1, so it stands 20 m
// back and 2.25 m to the right. The left patterns mirror this by negating the sideways part.
SlotOffset OffsetOf(StartingGrid::GridPattern pattern, int slot) {
    // Place 0 is the line itself; without this exit the row formula would put it 10 m back.
    if (slot <= 0) return {};
    const float inFile = ROW_SPACING * static_cast<float>(slot);
    const float stagger = slot % 2 == 1 ? STAGGER : -STAGGER;
    const int row = (slot - 1) / KARTS_ABREAST + 1;
    const float inRows = ROW_SPACING * static_cast<float>(row);
    const float column = OUTER_COLUMN - COLUMN_SPACING * static_cast<float>((slot - 1) % KARTS_ABREAST);
    switch (pattern) {
        using enum StartingGrid::GridPattern;
        case LeftStagger: return {inFile, -stagger};
        case RightStagger: return {inFile, stagger};
        case LeftLine: return {inRows, -column};
        case RightLine: return {inRows, column};
        case SingleFile: break;
    }
    return {inFile, 0.0f};
}

void CreateGridMarkerObject(Transform& parent, std::string name, std::shared_ptr<const Material> material,
                            const TrackSpline::Transform& frame, float length, float width) {
    GameObject& marker = GeneratedObjects::CreateStatic(std::move(name), &parent);
    frame.SnapSceneTransform(marker.transform(), 0.0f, PAINT_LIFT);
    GeneratedObjects::Show(marker, MeshUtils::CreateQuadMesh(length, width), std::move(material));
}

}  // namespace

void StartingGrid::Declare(Fields& fields) {
    fields.Add("gridPattern", gridPattern);
    fields.Add("gridSpaceMaterial", gridSpaceMaterial);
    fields.Add("startLineMaterial", startLineMaterial);
}

TrackSpline::Transform StartingGrid::GetStartingGridPosition(int racePosition) const {
    const auto track = GetComponent<RaceTrack>();
    if (!track) return {};

    const auto [behind, right] = OffsetOf(gridPattern, racePosition);
    const TrackSpline& centre = track->centreSpline;
    // Slot 1 is 10 m back, which is 0.1 of t, so it wraps from 0 to just before the end of the
    // lap.
    TrackSpline::Transform frame = centre.Interpolate(centre.DecrementAlongMetres(0.0f, behind));
    frame.pos += frame.right * right;
    // The ground is taken at `frame.pos`, so the sideways shift has to come first. `Validate`
    // follows because a new `up` leaves `right` out of date.
    frame.up = TrackCollider::GenerateGroundPlane(frame, track->GetDefaultCrossSection()).plane.normal;
    frame.Validate();
    return frame;
}

void StartingGrid::GenerateMeshes(int numGridPositions) {
    Transform& markings = GeneratedObjects::ReplaceChild(transform(), gridObjectName);
    const TrackSpline::Transform line = GetStartingGridPosition(0);
    CreateGridMarkerObject(markings, "StartLine", startLineMaterial, line, START_LINE_LENGTH,
                           line.leftKerb + line.rightKerb);
    for (int slot = 1; slot <= numGridPositions; ++slot) {
        CreateGridMarkerObject(markings, "GridPosition", gridSpaceMaterial, GetStartingGridPosition(slot), SLOT_LENGTH,
                               SLOT_WIDTH);
    }
}

}  // namespace Brumblo::RaceTrack
