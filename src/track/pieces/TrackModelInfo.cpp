/*
 * Loads the named pieces of a road's cross-section and puts them in place, mirroring the same kind
 * of profile for the right side. Run-offs are welded to the kerb or surface inside them, and the
 * pieces that collide are joined into one ground profile. That profile and the wall materials are
 * built on first request and then kept, so the names must be set before it.
 */
#include "track/pieces/TrackModelInfo.h"

#include <fmt/core.h>

#include "engine/assets/Fields.h"
#include "track/pieces/TrackExtrusion.h"

namespace Brumblo::RaceTrack {
namespace {

struct PieceKind {
    std::string_view folder;
    bool collides;
};

constexpr PieceKind SURFACE{"Surfaces", true}, KERB{"Kerbs", true}, RUNOFF{"Runoffs", true};
constexpr PieceKind WALL{"Walls", false}, LINE{"Lines", false};

enum class Side { Left, Right };

// An unset name or a profile that fails to load gives nullopt, which the callers skip. Right-hand
// pieces are mirrored.
std::optional<TrackExtrusion> Place(PieceKind kind, const std::string& name, Side side = Side::Left) {
    if (!TrackModelInfo::IsValidTrackPiece(name)) return std::nullopt;
    auto profile = Assets::Load<TrackCrossSection>(fmt::format("TrackPieces/{0}/{1}/{1}", kind.folder, name));
    if (!profile) return std::nullopt;
    return TrackExtrusion{std::move(profile), side == Side::Right, kind.collides};
}

std::shared_ptr<const TrackMaterial> WallMaterial(const std::string& name) {
    const auto wall = Place(WALL, name);
    return wall ? wall->crossSection->GetMaterial(0) : nullptr;
}

// A kerb of 3 vertices followed by a surface of 5 gives 7, as the kerb's last one makes way.
TrackCrossSection JoinColliding(const std::vector<TrackExtrusion>& extrusions) {
    TrackCrossSection joined;
    for (const TrackExtrusion& extrusion : extrusions) {
        if (!extrusion.useCollision) continue;
        // Neighbours share a vertex, and the copy that starts the next face is the one to keep.
        if (!joined.verts.empty()) joined.verts.pop_back();
        for (auto& vert : extrusion.Verts()) joined.verts.push_back(std::move(vert));
    }
    return joined;
}

}  // namespace

// The header only declares this type, which a shared_ptr member allows.
struct TrackModelInfo::Collision {
    TrackCrossSection ground;
    std::shared_ptr<const TrackMaterial> leftWall, rightWall;
};

void TrackModelInfo::Declare(Fields& fields) {
    fields.Add("trackName", trackName);
    fields.Add("leftKerbName", leftKerbName);
    fields.Add("rightKerbName", rightKerbName);
    fields.Add("leftRunoffName", leftRunoffName);
    fields.Add("rightRunoffName", rightRunoffName);
    fields.Add("leftWallName", leftWallName);
    fields.Add("rightWallName", rightWallName);
    fields.Add("leftLineName", leftLineName);
    fields.Add("rightLineName", rightLineName);
}

int TrackModelInfo::GetLastCollidableExtrusionIndex(const std::vector<TrackExtrusion>& extrusions) {
    // Index 0 is not tested, because the answer is 0 whether the first extrusion collides or none
    // does.
    for (int index = static_cast<int>(extrusions.size()) - 1; index > 0; --index) {
        if (extrusions[index].useCollision) return index;
    }
    return 0;
}

std::vector<TrackExtrusion> TrackModelInfo::GetAllExtrusionsFromFactory(bool ignoreWalls) const {
    auto leftRunoff = Place(RUNOFF, leftRunoffName), rightRunoff = Place(RUNOFF, rightRunoffName, Side::Right);
    const auto leftKerb = Place(KERB, leftKerbName), rightKerb = Place(KERB, rightKerbName, Side::Right);
    const auto surface = Place(SURFACE, trackName);

    // The run-off's inner edge takes the outer edge of the kerb, or of the surface where there is
    // no kerb, so that no crack is left between them. The inner profile must have a vertex, as
    // front() of an empty vector is undefined.
    if (const auto& inner = leftKerb ? leftKerb : surface; leftRunoff && inner) {
        leftRunoff->weldLast = inner->Verts().front();
    }
    // Once mirrored, the right run-off starts at its inner edge, so here it is the first vertex
    // that is welded.
    if (const auto& inner = rightKerb ? rightKerb : surface; rightRunoff && inner) {
        rightRunoff->weldFirst = inner->Verts().back();
    }

    std::vector<TrackExtrusion> extrusions;
    const auto append = [&](std::initializer_list<std::optional<TrackExtrusion>> pieces) {
        for (const auto& piece : pieces) {
            if (piece) extrusions.push_back(*piece);
        }
    };
    append({leftRunoff, leftKerb, surface, rightKerb, rightRunoff});
    if (!ignoreWalls) append({Place(WALL, leftWallName), Place(WALL, rightWallName, Side::Right)});
    append({Place(LINE, leftLineName), Place(LINE, rightLineName, Side::Right)});
    return extrusions;
}

const TrackModelInfo::Collision& TrackModelInfo::collision() const {
    if (!collision_) {
        // Walls can be left out of the ground since they do not collide; only their materials are
        // needed.
        collision_ = std::make_shared<const Collision>(Collision{
            JoinColliding(GetAllExtrusionsFromFactory(true)), WallMaterial(leftWallName), WallMaterial(rightWallName)});
    }
    return *collision_;
}

const TrackCrossSection& TrackModelInfo::GetDefaultCrossSection() const {
    return collision().ground;
}

const TrackMaterial* TrackModelInfo::GetLeftWallMaterial() const {
    return collision().leftWall.get();
}

const TrackMaterial* TrackModelInfo::GetRightWallMaterial() const {
    return collision().rightWall.get();
}

TrackModelInfo TrackModelInfo::Clone() const {
    TrackModelInfo clone = *this;
    // A plain copy would share the cached result and go on using it after its names were changed.
    clone.collision_.reset();
    return clone;
}

}  // namespace Brumblo::RaceTrack
