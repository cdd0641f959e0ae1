/*
 * Compares, blends and loads the numbers that describe how ground drives; joining two surfaces
 * compares them first and blends only when they differ.
 */
#include "track/contact/TrackSurface.h"

#include "engine/assets/Fields.h"

namespace Brumblo::RaceTrack {

bool TrackSurface::operator==(const TrackSurface& other) const {
    return dragMultiplier == other.dragMultiplier && frictionMultiplier == other.frictionMultiplier &&
           wheelSpinDamping == other.wheelSpinDamping && bumpiness == other.bumpiness;
}

TrackSurface TrackSurface::Lerp(const TrackSurface& from, const TrackSurface& to, float t) {
    return {.dragMultiplier = Math::Lerp(from.dragMultiplier, to.dragMultiplier, t),
            .frictionMultiplier = Math::Lerp(from.frictionMultiplier, to.frictionMultiplier, t),
            .wheelSpinDamping = Math::Lerp(from.wheelSpinDamping, to.wheelSpinDamping, t),
            .bumpiness = Math::Lerp(from.bumpiness, to.bumpiness, t)};
}

TrackSurface TrackSurface::GetCombinedSurfaceProperties(const TrackSurface& a, const TrackSurface& b) {
    // Equal surfaces skip the blend and give back `a` whole, with its `bumpLength`, even if that
    // of `b` differs. Unequal ones meet halfway: drag multipliers of 1 and 3 give 2, and
    // `bumpLength` falls to its default of 0.
    return a == b ? a : Lerp(a, b, 0.5f);
}

void TrackSurface::Declare(Fields& fields) {
    fields.Add("dragMultiplier", dragMultiplier);
    fields.Add("frictionMultiplier", frictionMultiplier);
    fields.Add("wheelSpinDamping", wheelSpinDamping);
    fields.Add("bumpiness", bumpiness);
    fields.Add("bumpLength", bumpLength);
}

}  // namespace Brumblo::RaceTrack
