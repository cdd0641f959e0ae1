/*
 * Yields the vertices of a profile as it lies on the left or the right of the road, with its ends
 * snapped onto given neighbours.
 */
#include "track/pieces/TrackExtrusion.h"

#include <algorithm>

namespace Brumblo::RaceTrack {
namespace {

using Vert = TrackCrossSection::Vert;

std::vector<Vert> Mirrored(const TrackCrossSection& profile) {
    std::vector<Vert> verts;
    // Negating x swaps left and right, so the vertices are walked backwards to keep them running
    // from left to right.
    for (int source = static_cast<int>(profile.verts.size()) - 1; source >= 0; --source) {
        Vert& vert = verts.emplace_back(profile.verts[source]);
        vert.pos.x = -vert.pos.x;
        vert.anchor = vert.GetMirroredAnchor();
        if (!profile.flipTexVOnMirror) continue;
        std::swap(vert.texV, vert.texV1);
        // A face takes the material of the vertex on its left, which is now its other end.
        vert.material = profile.GetMaterial(std::max(source - 1, 0));
    }
    return verts;
}

void Weld(Vert& vert, const std::optional<Vert>& onto) {
    if (!onto) return;
    vert.pos = onto->pos;
    vert.anchor = onto->anchor;
}

}  // namespace

std::vector<Vert> TrackExtrusion::Verts() const {
    std::vector<Vert> verts = mirror ? Mirrored(*crossSection) : crossSection->verts;
    if (verts.empty()) return verts;
    // Welding comes after mirroring, so weldFirst always lands on the first vertex of the result.
    Weld(verts.front(), weldFirst);
    Weld(verts.back(), weldLast);
    return verts;
}

void TrackExtrusion::CorrectVertIndicesForMirror(int& firstVert, int& lastVert) const {
    if (!mirror) return;
    const int count = static_cast<int>(crossSection->verts.size());
    // Of 5 vertices, the bounds 1 and 3 become 4 and 2, and are then swapped to 2 and 4.
    firstVert = count - firstVert;
    lastVert = count - lastVert;
    if (lastVert < firstVert) std::swap(firstVert, lastVert);
}

}  // namespace Brumblo::RaceTrack
