/*
 * Forward-declares the track's types and lifts the namespaced ones into the global namespace, so
 * that a header can name them in pointers and references without their definitions. Code that
 * holds one by value or uses its members still needs the header that defines it.
 */
#pragma once

// The track's types by name, usable without their namespaces.

namespace Brumblo::RaceTrack {
class IDynamicTrackObject;
class ITrackCollidable;
class ITrackEditorUpdatable;
class ITrackInfieldHeight;
class ITrackItemSetContainer;
class RaceTrack;
class StartingGrid;
class TrackCollider;
class TrackEdgeSkirt;
class TrackItem;
class TrackItemManager;
class TrackMesh;
class TrackModelInfo;
class TrackScenery;
class TrackSpline;
struct TrackCrossSection;
struct TrackExtrusion;
struct TrackItemInfo;
struct TrackMaterial;
struct TrackSurface;
}  // namespace Brumblo::RaceTrack

namespace Brumblo::Environment {
// Inside `Brumblo`, a plain `Environment` finds the namespace before this class. Code there writes
// `::Environment`, which reaches the class through the using-declaration below.
class Environment;
class GradientSky;
class Heightfield;
struct RenderOptions;
}  // namespace Brumblo::Environment

// These two live in the global namespace already and so need no using-declaration.
class TrackSign;
class WeatherEffect;

using Brumblo::Environment::Environment;
using Brumblo::Environment::GradientSky;
using Brumblo::Environment::Heightfield;
using Brumblo::Environment::RenderOptions;
using Brumblo::RaceTrack::IDynamicTrackObject;
using Brumblo::RaceTrack::ITrackCollidable;
using Brumblo::RaceTrack::ITrackEditorUpdatable;
using Brumblo::RaceTrack::ITrackInfieldHeight;
using Brumblo::RaceTrack::ITrackItemSetContainer;
using Brumblo::RaceTrack::RaceTrack;
using Brumblo::RaceTrack::StartingGrid;
using Brumblo::RaceTrack::TrackCollider;
using Brumblo::RaceTrack::TrackCrossSection;
using Brumblo::RaceTrack::TrackEdgeSkirt;
using Brumblo::RaceTrack::TrackExtrusion;
using Brumblo::RaceTrack::TrackItem;
using Brumblo::RaceTrack::TrackItemInfo;
using Brumblo::RaceTrack::TrackItemManager;
using Brumblo::RaceTrack::TrackMaterial;
using Brumblo::RaceTrack::TrackMesh;
using Brumblo::RaceTrack::TrackModelInfo;
using Brumblo::RaceTrack::TrackScenery;
using Brumblo::RaceTrack::TrackSpline;
using Brumblo::RaceTrack::TrackSurface;
