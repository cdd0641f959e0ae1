#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "track/TrackFwd.h"

class Fields;

namespace Brumblo::RaceTrack {

/// The pieces that are laid across a circuit, by their names under "TrackPieces/". A piece that is `None`, has no name
/// or does not load is left out.
class TrackModelInfo {
public:
    static constexpr const char* None = "None";
    static constexpr const char* DefaultTrackName = "Asphalt 1";
    static constexpr const char* DefaultKerbName = "Red Line";
    static constexpr const char* DefaultRunoffName = "Red White Stripes";
    static constexpr const char* DefaultWallName = "Armco 1";

    std::string trackName = DefaultTrackName;
    std::string leftKerbName = DefaultKerbName, rightKerbName = DefaultKerbName;
    std::string leftRunoffName = DefaultRunoffName, rightRunoffName = DefaultRunoffName;
    std::string leftWallName = DefaultWallName, rightWallName = DefaultWallName;
    std::string leftLineName = None, rightLineName = None;

    [[nodiscard]] static bool IsValidTrackPiece(std::string_view name) { return !name.empty() && name != None; }
    /// 0 when none collides.
    [[nodiscard]] static int GetLastCollidableExtrusionIndex(const std::vector<TrackExtrusion>& extrusions);

    /// The ground from left to right, then the walls, then the lines.
    [[nodiscard]] std::vector<TrackExtrusion> GetAllExtrusionsFromFactory(bool ignoreWalls) const;

    // These three are worked out together on first use, and do not follow later changes to the names.
    /// The profile that karts drive on, from the left run-off to the right one.
    [[nodiscard]] const TrackCrossSection& GetDefaultCrossSection() const;
    /// Null without a wall on that side.
    [[nodiscard]] const TrackMaterial* GetLeftWallMaterial() const;
    [[nodiscard]] const TrackMaterial* GetRightWallMaterial() const;

    /// The names alone.
    [[nodiscard]] TrackModelInfo Clone() const;

    void Declare(Fields& fields);

private:
    struct Collision;

    [[nodiscard]] const Collision& collision() const;

    mutable std::shared_ptr<const Collision> collision_;
};

}  // namespace Brumblo::RaceTrack
