/*
 * Builds one camera's sorted list of things to draw. `Gather` collects static batches, loose
 * renderers, the backdrop and the painters, and `Add` gives each surface its rank and the error
 * allowed in a simplified mesh. Sorting then works on pointers into the gathered items, so the
 * list holds until the next `Gather`.
 */
#include "engine/render/passes/DrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/passes/StaticBatches.h"
#include "engine/render/renderers/Painter.h"

namespace {

constexpr int BACKDROP_QUEUE = 2500;
constexpr int PAINTER_QUEUE = std::numeric_limits<int>::max();
/// Of two things that both surround the camera, the smaller is likelier to hide the other: a road, its terrain.
constexpr float RANK_PER_METRE_OF_SIZE = 0.01f;
/// Metres: what is nearer shares the nearest band of distance.
constexpr float NEAREST_BAND = 8.0f;

// Clamping the point to the box finds the box's nearest point. From inside that is the point
// itself, and the distance is 0.
float DistanceToNearest(const Bounds& bounds, Vector3 point) {
    return Distance(point, Min(Max(point, bounds.min), bounds.max));
}

/// Unlike the distance to its centre, this puts a horizon that surrounds the camera behind everything inside it.
float DistanceToFarthest(const Bounds& bounds, Vector3 point) {
    // On each axis the larger difference leads to the farther side: from 2, a box from 0 to 10
    // gives max(8, -2 + 4) = 8.
    return Max(bounds.max - point, point - bounds.min).Magnitude();
}

}  // namespace

DrawList::DrawList() {
    speck.vertices.resize(1);
    speck.triangles = {0, 0, 0};
}

void DrawList::Gather(const View& view, const StaticBatches& statics, float tolerance) {
    const LayerMask layers = view.camera.cullingMask;
    tolerancePixels = tolerance;
    gathered.clear();
    for (const auto& batch : statics.batches()) {
        if (!layers.Contains(batch.layer)) continue;
        // The exchange comes first so that it runs for every batch on a visible layer. A new one
        // gets past the frustum test once, and is marked from then on.
        if (std::exchange(batch.hasBeenDrawn, true) && !view.frustum.Intersects(batch.mesh.bounds())) continue;
        Add(view, {&batch.mesh, batch.material.get(), {}, batch.receiveShadows}, batch.mesh.bounds(), 0, 1.0f);
    }
    for (Renderer* renderer : statics.loose()) {
        if (!renderer->material || !layers.Contains(renderer->gameObject().layer)) continue;
        AddLoose(view, *renderer);
    }
    // Taken before the backdrop joins the list, which would make it true every time.
    hasSurfaces_ = !gathered.empty();

    gathered.push_back({0, BACKDROP_QUEUE, 0.0f, Backdrop{}});
    for (Painter* painter : Painter::All()) {
        if (layers.Contains(painter->gameObject().layer))
            gathered.push_back({painter->sortingOrder, PAINTER_QUEUE, 0.0f, painter});
    }

    // Pointers are taken only once `gathered` has stopped growing, since growth could move the
    // items. The address comes last in the sort key and settles ties in the order of gathering.
    sorted.clear();
    for (const Item& item : gathered) sorted.push_back(&item);
    std::ranges::sort(sorted, {}, [](const Item* item) {
        return std::tuple(item->sortingOrder, item->queue, item->band, item->shader, item->rank, item);
    });
}

void DrawList::AddLoose(const View& view, Renderer& renderer) {
    const bool isNew = !std::exchange(renderer.hasBeenDrawn, true);
    const Bounds bounds = renderer.bounds();
    if (!isNew && !view.frustum.Intersects(bounds)) return;
    const auto [mesh, toWorld] = renderer.GeometryFor(view.camera);
    const Material* material = renderer.material.get();
    if (mesh && !mesh->triangles.empty()) {
        Add(view, {mesh, material, toWorld, renderer.receiveShadows}, bounds, renderer.sortingOrder,
            LargestScale(renderer.transform().localToWorld()));
    } else if (isNew) {
        gathered.push_back(
            {renderer.sortingOrder, material->Queue(), 0.0f, Surface{&speck, material, {}, renderer.receiveShadows}});
    }
}

void DrawList::Add(const View& view, Surface surface, const Bounds& bounds, int sortingOrder, float scale) {
    const float distance = DistanceToNearest(bounds, view.eye);
    const float metresAPixel = 2.0f * view.camera.HalfViewAt(distance).y / view.viewport.height;
    // Turns pixels into the mesh's own units. If half the view is 5 m high over 1000 pixels, a
    // pixel is 0.01 m; 2 pixels at a scale of 2 then allow 0.01.
    surface.tolerance = tolerancePixels * metresAPixel / scale;
    if (surface.material->IsTransparent()) {
        const float rank = -DistanceToFarthest(bounds, view.eye);
        // A NaN has no place in an ordering and would upset the sort, so such a surface is left
        // out. Negated distances put 30 m before 10 m.
        if (!std::isnan(rank)) gathered.push_back({sortingOrder, surface.material->Queue(), rank, surface});
        return;
    }
    const float rank = distance + bounds.size().Magnitude() * RANK_PER_METRE_OF_SIZE;
    if (std::isnan(rank)) return;
    // Ranks below 16 fall in band 3, 20 in band 4 and 40 in band 5. Within a band the shader is
    // compared before the exact rank.
    const int band = static_cast<int>(std::log2(std::max(rank, NEAREST_BAND)));
    gathered.push_back(
        {sortingOrder, surface.material->Queue(), rank, surface, band, ShaderKindOf(surface, view.lighting)});
}
