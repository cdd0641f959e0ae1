/*
 * Hands the track's component classes to the registry in a single call. A new track component has
 * to join this list, with its header included above, because `TrackFwd.h` offers no more than
 * declarations.
 */
#include "track/TrackComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "track/RaceTrack.h"
#include "track/StartingGrid.h"
#include "track/TrackSign.h"
#include "track/contact/TrackCollider.h"
#include "track/environment/WeatherEffect.h"
#include "track/items/TrackItem.h"
#include "track/items/TrackItemManager.h"
#include "track/meshes/TrackMesh.h"
#include "track/scenery/NightMaterial.h"
#include "track/scenery/TrackScenery.h"

void RegisterTrackComponents() {
    ComponentRegistry::Add<NightMaterial, RaceTrack, StartingGrid, TrackCollider, TrackEdgeSkirt, TrackItem,
                           TrackItemManager, TrackMesh, TrackScenery, TrackSign, WeatherEffect>();
}
