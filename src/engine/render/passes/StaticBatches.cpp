/*
 * Bakes static mesh renderers into world-space chunks that can each be culled and drawn in one
 * call. `Refresh` sorts the enabled renderers into members and loose ones through `Admit`, which
 * also stamps each member with a digest of its state. Only when the sum of those digests changes
 * does `Rebuild` group the members by material, layer and shadow flags; `Split` then halves each
 * group until it is small enough, and `Merge` joins the vertices and triangles and moves them to
 * the device.
 */
#include "engine/render/passes/StaticBatches.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/render/Frustum.h"
#include "engine/render/gl/GpuMesh.h"

namespace {

/// Smaller chunks cull better and cost more draw calls; one call is worth a few hundred triangles.
constexpr std::size_t CHUNK_TRIANGLES = 1500;
/// How far each of a chunk's simplified levels may stray, in metres.
constexpr std::array LEVEL_ERRORS{0.03f, 0.08f, 0.18f, 0.4f};
/// A model is left out of a level once it is this few times the level's error across.
constexpr float VANISHING_SIZE = 3.0f;
/// Something that calls itself static and keeps changing is drawn on its own, or every frame would merge afresh.
constexpr int FORGIVEN_CHANGES = 2;

// Setting the lowest bit keeps the result from being zero, which `Admit` reads in `batchedAs` as
// "not batched before".
std::uint64_t Digest(std::initializer_list<std::uint64_t> values) {
    std::uint64_t digest = 0;
    for (const std::uint64_t value : values) {
        digest = (digest ^ value) * 0x9E3779B97F4A7C15u;
        digest ^= digest >> 29;
    }
    return digest | 1u;
}

std::uint64_t Address(const void* pointer) {
    return reinterpret_cast<std::uintptr_t>(pointer);
}

auto BatchKey(const MeshRenderer& renderer) {
    return std::tuple(renderer.material.get(), renderer.gameObject().layer, renderer.castShadows,
                      renderer.receiveShadows);
}

void ReserveVertices(Mesh& merged, std::span<const MeshRenderer*> group) {
    std::size_t count = 0;
    for (const MeshRenderer* member : group) count += member->mesh->vertices.size();
    merged.vertices.reserve(count);
    merged.normals.reserve(count);
    merged.uv.reserve(count);
    merged.uv2.reserve(count);
    merged.colors.reserve(count);
}

// Every list gets one entry for each vertex, whatever the source mesh holds, so that they stay
// parallel. Scale would alter the length of the normals, so they are normalised again.
void AppendVertices(Mesh& merged, const Mesh& mesh, const Matrix4& toWorld) {
    const auto normalAxes = NormalAxes(toWorld);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vector3 n = mesh.NormalAt(i);
        merged.vertices.push_back(toWorld.MultiplyPoint(mesh.vertices[i]));
        merged.normals.push_back((normalAxes[0] * n.x + normalAxes[1] * n.y + normalAxes[2] * n.z).Normalized());
        merged.uv.push_back(mesh.UvAt(i));
        merged.uv2.push_back(mesh.Uv2At(i));
        merged.colors.push_back(mesh.ColorAt(i));
    }
}

// A mirroring transform reverses the winding, so the last two corners are swapped to keep front
// faces in front: corners 0, 1, 2 after 10 earlier vertices become 10, 12, 11.
void AppendTriangles(std::vector<int>& merged, const std::vector<int>& triangles, int firstVertex, bool mirrored) {
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        for (const std::size_t corner : {i, i + (mirrored ? 2 : 1), i + (mirrored ? 1 : 2)})
            merged.push_back(triangles[corner] + firstVertex);
    }
}

// `tolerance` is in the mesh's own units. At 0.4 a freely simplified mesh less than 1.2 across
// contributes nothing. `NONE` is static because a reference to it is returned.
const std::vector<int>& TrianglesWithin(const Mesh& mesh, float tolerance) {
    static const std::vector<int> NONE;
    const bool vanishes = mesh.simplification == Mesh::Simplification::Free &&
                          mesh.bounds().size().Magnitude() < tolerance * VANISHING_SIZE;
    return vanishes ? NONE : mesh.TrianglesWithin(tolerance);
}

/// A batch never changes, so all that need stay behind is its shape, for culling and for fitting the shadow map.
void MoveToDevice(Mesh& mesh) {
    // The upload has to come first, as the lists are emptied next. They are replaced by new ones
    // rather than cleared, since clearing a vector keeps its memory.
    std::ignore = GpuMesh::Of(mesh);
    const auto release = [](auto&... lists) { (..., (lists = std::remove_reference_t<decltype(lists)>())); };
    release(mesh.triangles, mesh.normals, mesh.uv, mesh.uv2, mesh.colors);
    mesh.SetSimplified({});
}

}  // namespace

bool StaticBatches::Refresh() {
    loose_.clear();
    members.clear();
    std::uint64_t digest = 0;
    for (Renderer* renderer : Renderer::All()) {
        if (Admit(*renderer)) {
            members.push_back(static_cast<const MeshRenderer*>(renderer));
            // A sum does not depend on the order of `Renderer::All`, which shifts when a renderer
            // is disabled; a mere reordering therefore causes no merge.
            digest += renderer->batchedAs;
        } else {
            loose_.push_back(renderer);
        }
    }
    if (std::exchange(digest_, digest) == digest) return false;
    Rebuild();
    return true;
}

void StaticBatches::Forget() {
    batches_.clear();
    loose_.clear();
    members.clear();
}

bool StaticBatches::Admit(Renderer& renderer) {
    const GameObject& object = renderer.gameObject();
    // The exact type is required, not a derived one, which might supply other geometry; the casts
    // to `MeshRenderer` here and in `Refresh` rely on it.
    if (!object.isStatic || renderer.changesInBatch > FORGIVEN_CHANGES || typeid(renderer) != typeid(MeshRenderer))
        return false;
    const Mesh* mesh = static_cast<MeshRenderer&>(renderer).mesh.get();
    const Material* material = renderer.material.get();
    // What is seen through must be sorted object by object, unless it lies flat on something.
    if (!mesh || !material || (material->IsTransparent() && !material->decal) || renderer.sortingOrder != 0)
        return false;

    // Whatever shapes the merged result or its grouping goes in here; a property left out could
    // change without the batches noticing.
    const std::uint64_t state =
        Digest({renderer.serial, Address(mesh), mesh->revision(), Address(material), renderer.transform().version(),
                static_cast<std::uint64_t>(object.layer), renderer.castShadows, renderer.receiveShadows});
    // The first admission finds zero and does not count as a change. Two later changes are
    // forgiven; the third makes the renderer loose, and the test at the top then turns it away.
    const std::uint64_t before = std::exchange(renderer.batchedAs, state);
    renderer.changesInBatch += before != 0 && before != state;
    return renderer.changesInBatch <= FORGIVEN_CHANGES;
}

void StaticBatches::Rebuild() {
    batches_.clear();
    // Groups keep the order in which they first appear, so that a picture never depends on memory addresses.
    std::map<decltype(BatchKey(*members.front())), std::size_t> groupIndex;
    std::vector<std::vector<const MeshRenderer*>> groups;
    for (const MeshRenderer* member : members) {
        // The next free index is offered for the key; if the key is already there, its old index
        // stands and no group is added.
        const auto [entry, isNew] = groupIndex.try_emplace(BatchKey(*member), groups.size());
        if (isNew) groups.emplace_back();
        groups[entry->second].push_back(member);
    }
    for (auto& group : groups) Split(group);
}

// Halves the group by number of renderers along the longer horizontal extent of their centres.
// Four renderers of 1000 triangles each split into pairs of 2000, still above 1500, and then into
// four chunks. A single renderer is never cut, however large, which also ends the recursion.
void StaticBatches::Split(std::span<const MeshRenderer*> group) {
    std::size_t triangles = 0;
    Bounds centres;
    for (const MeshRenderer* member : group) {
        triangles += member->mesh->triangles.size() / 3;
        centres.Encapsulate(member->bounds().center());
    }
    if (triangles <= CHUNK_TRIANGLES || group.size() == 1) return Merge(group);

    const Vector3 axis = centres.size().x > centres.size().z ? Vector3::RIGHT : Vector3::FORWARD;
    const std::size_t half = group.size() / 2;
    // This reorders the caller's list in place, just enough that the lower centres come before
    // `half` and the others from it on.
    std::ranges::nth_element(group, group.begin() + static_cast<std::ptrdiff_t>(half), {},
                             [axis](const MeshRenderer* member) { return Dot(member->bounds().center(), axis); });
    Split(group.first(half));
    Split(group.subspan(half));
}

void StaticBatches::Merge(std::span<const MeshRenderer*> group) {
    Batch& batch = batches_.emplace_back();
    // The members share one `BatchKey`, so the first can speak for all. The key holds a bare
    // pointer to the material, so the owning one is copied here.
    batch.material = group.front()->material;
    std::tie(std::ignore, batch.layer, batch.castShadows, batch.receiveShadows) = BatchKey(*group.front());

    std::vector<Mesh::Simplified> levels;
    const auto simplifies = [](const MeshRenderer* member) {
        return member->mesh->simplification != Mesh::Simplification::None;
    };
    // If one member can be simplified, every member is added to every level, because a level
    // replaces the triangles of the whole chunk.
    if (std::ranges::any_of(group, simplifies)) {
        for (const float error : LEVEL_ERRORS) levels.push_back({error, {}});
    }
    ReserveVertices(batch.mesh, group);
    for (const MeshRenderer* member : group) {
        const Mesh& mesh = *member->mesh;
        const Matrix4& toWorld = member->transform().localToWorld();
        // Taken before the vertices are appended, as this is the offset for the member's indices,
        // both in the full mesh and in the levels, which share its vertices.
        const int firstVertex = static_cast<int>(batch.mesh.vertices.size());
        AppendVertices(batch.mesh, mesh, toWorld);
        AppendTriangles(batch.mesh.triangles, mesh.triangles, firstVertex, toWorld.IsMirrored());
        // Errors are in metres and the mesh has its own units: 0.18 m at a scale of 2 allows 0.09.
        // Dividing by the largest scale keeps the error within bounds along each axis.
        for (Mesh::Simplified& level : levels) {
            AppendTriangles(level.triangles, TrianglesWithin(mesh, level.error / LargestScale(toWorld)), firstVertex,
                            toWorld.IsMirrored());
        }
    }
    // The levels must be in place before the move to the device, which uploads the mesh and then
    // drops them.
    batch.mesh.SetSimplified(std::move(levels));
    MoveToDevice(batch.mesh);
}
