#pragma once

#include <memory>
#include <string>
#include <vector>

#include "track/contact/TrackSurface.h"

class AudioClip;
struct Material;

namespace Brumblo::RaceTrack {

/// What part of a circuit is made of: how it looks, drives and sounds.
struct TrackMaterial {
    std::shared_ptr<const Material> material;
    TrackSurface surface;
    std::vector<std::shared_ptr<const AudioClip>> impactSounds;  ///< of a kart hitting a wall of it
    std::vector<std::string> particleEffects;                    ///< what wheels throw up, by name under "Particles/"
    float texUScale = 1.0f;                                      ///< repeats of its texture in ten metres of road
    bool showRacingLine = false;  ///< its meshes get second texture coordinates that follow the racing line

    /// Null when it has none.
    [[nodiscard]] std::shared_ptr<const AudioClip> GetRandomImpactSound() const;

    void Declare(Fields& fields);
};

}  // namespace Brumblo::RaceTrack
