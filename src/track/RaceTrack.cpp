/*
 * Holds a circuit's splines and the vehicles on it, and answers queries about both. Declare reads
 * the centre spline and refuses a fatally faulty one; OnCreate then publishes the track as the
 * instance and derives the racing line. ReverseTrack changes the centre spline, so it derives that
 * line anew.
 */
#include "track/RaceTrack.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/scene/loading/Template.h"
#include "track/CircuitCheck.h"
#include "track/RacingLine.h"
#include "track/StartingGrid.h"
#include "track/environment/Environment.h"

namespace Brumblo::RaceTrack {
namespace {

// Half a segment either way.
constexpr float REGION_REACH = 0.5f;  ///< of t

Handle<RaceTrack> instance;

}  // namespace

const Handle<RaceTrack>& RaceTrack::Instance() {
    return instance;
}

bool RaceTrack::IsNullOrEmpty(const Handle<RaceTrack>& track) {
    return !track || track->centreSpline.nodes.empty();
}

// A content error is logged and ends in the same empty spline as a missing field, so callers need
// to test only for nodes.
TrackSpline RaceTrack::CentreSplineOf(const Template& circuit) {
    try {
        if (const auto spline = circuit.FindField("RaceTrack", "centreSpline")) return spline->As<TrackSpline>();
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
    }
    return {};
}

void RaceTrack::Declare(Fields& fields) {
    fields.Require("centreSpline", centreSpline);
    fields.Add("modelInfo", modelInfo);
    fields.Add("defaultEnvironment", defaultEnvironment);
    const std::vector<std::string> faults = CircuitCheck::FatalFaults(centreSpline);
    // Reports the first fault only, even if there are more.
    if (!faults.empty()) fields.Fail(faults.front());
}

void RaceTrack::OnCreate() {
    instance = this;
    // A racing line that already has nodes is kept.
    if (RacingLine.nodes.empty()) RacingLine = CreateIdealRacingLine(centreSpline);
}

const TrackModelInfo& RaceTrack::GetDefaultModelInfo() const {
    return OverrideModelInfo ? *OverrideModelInfo : modelInfo;
}

const TrackCrossSection& RaceTrack::GetDefaultCrossSection() const {
    return GetDefaultModelInfo().GetDefaultCrossSection();
}

TrackSpline::Transform RaceTrack::GetStartingGridPosition(int racePosition) const {
    const auto grid = GetComponent<StartingGrid>();
    return grid ? grid->GetStartingGridPosition(racePosition) : TrackSpline::Transform{};
}

void RaceTrack::AddVehicle(Handle<IDynamicTrackObject> vehicle) {
    vehicles.push_back(std::move(vehicle));
}

void RaceTrack::RemoveVehicle(const Handle<IDynamicTrackObject>& vehicle) {
    const auto found = std::ranges::find(vehicles, vehicle);
    // Removes one entry, the first match; an unknown vehicle is ignored.
    if (found != vehicles.end()) vehicles.erase(found);
}

void RaceTrack::RemoveAllVehicles() {
    vehicles.clear();
}

const std::vector<IDynamicTrackObject*>& RaceTrack::GetVehiclesWithinRegion(float t) {
    // The list is a member that each call refills, so a caller must not keep the reference across
    // calls.
    vehiclesInRegion.clear();
    for (const auto& handle : vehicles) {
        IDynamicTrackObject* vehicle = handle.get();
        // A vehicle that is gone leaves an empty handle in the list until it is removed, so it is
        // passed over here.
        if (!vehicle) continue;
        const float vehicleT = vehicle->SplineTime();
        // Both ends are excluded: for t = 3.2, vehicles strictly between 2.7 and 3.7 are listed.
        if (t - REGION_REACH < vehicleT && vehicleT < t + REGION_REACH) vehiclesInRegion.push_back(vehicle);
    }
    return vehiclesInRegion;
}

void RaceTrack::ReverseTrack() {
    if (centreSpline.nodes.empty()) return;
    centreSpline.Reverse();
    // Always rebuilt, unlike in OnCreate, because the old line still follows the former direction.
    RacingLine = CreateIdealRacingLine(centreSpline);
}

}  // namespace Brumblo::RaceTrack
