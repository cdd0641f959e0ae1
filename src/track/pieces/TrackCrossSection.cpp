/*
 * Reads a profile from content, splits its faces into runs of one material, and places its
 * vertices on a frame of the spline by adding each one's x to the offset of its anchor.
 */
#include "track/pieces/TrackCrossSection.h"

#include "engine/assets/Fields.h"
#include "track/contact/TrackMaterial.h"

namespace Brumblo::RaceTrack {

TrackCrossSection::Anchor TrackCrossSection::Vert::GetMirroredAnchor() const {
    switch (anchor) {
        case Anchor::LeftWall: return Anchor::RightWall;
        case Anchor::RightWall: return Anchor::LeftWall;
        case Anchor::LeftKerb: return Anchor::RightKerb;
        case Anchor::RightKerb: return Anchor::LeftKerb;
        case Anchor::Centre: break;
    }
    return Anchor::Centre;
}

void TrackCrossSection::Vert::Declare(Fields& fields) {
    fields.Add("anchor", anchor);
    fields.Add("pos", pos);
    fields.Add("texV", texV);
    // Has to stand between the two reads, so that an absent "texV1" keeps the value just read for
    // "texV".
    texV1 = texV;
    fields.Add("texV1", texV1);
    fields.Add("material", material);
}

void TrackCrossSection::Declare(Fields& fields) {
    fields.Add("castShadows", castShadows);
    fields.Add("receiveShadows", receiveShadows);
    fields.Add("flipTexVOnMirror", flipTexVOnMirror);
    fields.Require("verts", verts);
    if (verts.size() < 2) fields.Fail("needs at least two \"verts\"");

    std::shared_ptr<const TrackMaterial> current;
    fields.Add("material", current);
    // Carries the last material forward, so once the first vertex has one, they all do.
    for (Vert& vert : verts) current = vert.material = vert.material ? vert.material : current;
    if (!verts.front().material) fields.Fail("needs a \"material\", of its own or on its first vertex");
}

// Neighbouring groups share the vertex where the material changes: materials A, A, B, B give the
// ranges 0 to 3 and 2 to 4, ends excluded. The last vertex starts no face, so its material is
// never looked at, and fewer than two vertices give no groups.
std::vector<TrackCrossSection::TrackMaterialGroup> TrackCrossSection::GetMaterialGroups() const {
    std::vector<TrackMaterialGroup> groups;
    const int lastIndex = static_cast<int>(verts.size()) - 1;
    for (int first = 0, end = 0; first < lastIndex; first = end) {
        while (end < lastIndex && verts[end].material == verts[first].material) ++end;
        groups.push_back({first, end + 1, verts[first].material});
    }
    return groups;
}

float TrackCrossSection::AnchorOffset(Anchor anchor, const TrackSpline::Transform& frame) {
    switch (anchor) {
        case Anchor::LeftWall: return frame.LeftWall();
        case Anchor::RightWall: return frame.RightWall();
        case Anchor::LeftKerb: return frame.LeftKerb();
        case Anchor::RightKerb: return frame.RightKerb();
        case Anchor::Centre: break;
    }
    return 0.0f;
}

// A vertex at x 2 on an anchor whose offset is -5 lands 3 metres to the left of the frame's
// position.
Vector3 TrackCrossSection::GetVertWorldPos(const Vert& vert, const TrackSpline::Transform& frame) {
    return frame.pos + frame.right * (AnchorOffset(vert.anchor, frame) + vert.pos.x) + frame.up * vert.pos.y;
}

}  // namespace Brumblo::RaceTrack
