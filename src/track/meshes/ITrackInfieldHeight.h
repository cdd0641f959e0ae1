#pragma once

#include <memory>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "track/TrackFwd.h"

struct Material;

namespace Brumblo::RaceTrack {

/// The ground beside the track, as the edge skirts need it.
class ITrackInfieldHeight {
public:
    /// The point of the ground below or above `worldPos`.
    [[nodiscard]] virtual Vector3 GetInfieldHeightAtWorldPos(Vector3 worldPos) const = 0;
    [[nodiscard]] virtual Vector2 GetInfieldUVAtWorldPos(Vector3 worldPos) const = 0;
    /// Whether the ground is a terrain rather than a flat disc.
    [[nodiscard]] virtual bool UseHeightMap() const = 0;
    /// Fits a terrain to the current track.
    virtual void GenerateHeightfieldMesh() const = 0;
    [[nodiscard]] virtual std::shared_ptr<const Material> InfieldMaterial() const = 0;
    /// Lays the flat disc at that height.
    virtual void GenerateInfieldMesh(float minY) const = 0;

protected:
    ~ITrackInfieldHeight() = default;
};

}  // namespace Brumblo::RaceTrack
