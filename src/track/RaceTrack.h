#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "track/IDynamicTrackObject.h"
#include "track/pieces/TrackModelInfo.h"

class Template;

namespace Brumblo::RaceTrack {

/// The root of a circuit: its centre spline, its pieces, its racing line and what is driving on it.
/// Its object stands at the world's origin.
class RaceTrack : public Component {
public:
    /// The track that was created last; empty once its scene is gone.
    [[nodiscard]] static const Handle<RaceTrack>& Instance();
    [[nodiscard]] static bool IsNullOrEmpty(const Handle<RaceTrack>& track);
    /// Reads a circuit's centre spline without building anything. It has no nodes if the template is not a circuit.
    [[nodiscard]] static TrackSpline CentreSplineOf(const Template& circuit);

    /// Refuses a centre spline along which nothing could be built.
    void Declare(Fields& fields) override;

    TrackSpline centreSpline;
    TrackModelInfo modelInfo;
    /// The setting that the circuit's scenery was made for; a round names its own.
    std::shared_ptr<const ::Environment> defaultEnvironment;
    /// A round's own pieces. Set it before the meshes are generated.
    std::optional<TrackModelInfo> OverrideModelInfo;
    /// A smoothed path that cuts the corners. Its frames are level and of default width, whatever the road does.
    TrackSpline RacingLine;

    /// The pieces in use: the round's, or else the track's own.
    [[nodiscard]] const TrackModelInfo& GetDefaultModelInfo() const;
    /// The profile that karts drive on.
    [[nodiscard]] const TrackCrossSection& GetDefaultCrossSection() const;
    /// 0 is the start line and 1 pole position. All zero when the track has no grid.
    [[nodiscard]] TrackSpline::Transform GetStartingGridPosition(int racePosition) const;

    void AddVehicle(Handle<IDynamicTrackObject> vehicle);
    void RemoveVehicle(const Handle<IDynamicTrackObject>& vehicle);
    void RemoveAllVehicles();
    /// Those less than half a segment from `t`, in the order they were added; it does not reach across the start line.
    /// The list is good until the next call.
    [[nodiscard]] const std::vector<IDynamicTrackObject*>& GetVehiclesWithinRegion(float t);

    /// Turns the driving direction round, about the same start line. Call it before the meshes are generated.
    void ReverseTrack();

private:
    void OnCreate() override;

    std::vector<Handle<IDynamicTrackObject>> vehicles;
    std::vector<IDynamicTrackObject*> vehiclesInRegion;
};

}  // namespace Brumblo::RaceTrack
