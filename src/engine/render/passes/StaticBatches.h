#pragma once

#include <deque>
#include <span>

#include "engine/render/renderers/MeshRenderer.h"

/// The mesh renderers of static objects, merged by material into chunks that are compact enough to cull.
class StaticBatches {
public:
    struct Batch {
        Mesh mesh;  ///< in world space; only its vertices can be read, the rest being on the device
        std::shared_ptr<const Material> material;
        int layer = 0;
        bool castShadows = false;
        bool receiveShadows = false;
        mutable bool hasBeenDrawn = false;
    };

    /// Merges again if a static renderer has come, gone or changed, and sorts out those that are drawn one by one.
    /// True if it merged again.
    bool Refresh();
    /// Lets go of the batches, and of the meshes and materials that they hold, once their scene is gone. The digest
    /// stays, so that the next `Refresh` still finds the scene changed.
    void Forget();

    [[nodiscard]] const std::deque<Batch>& batches() const { return batches_; }
    /// The renderers that are in no batch; good until the scene next changes.
    [[nodiscard]] const std::vector<Renderer*>& loose() const { return loose_; }
    /// Changes whenever the batches do.
    [[nodiscard]] std::uint64_t digest() const { return digest_; }

private:
    /// Whether it belongs in a batch, as it is now. Counts a change to one that was batched before.
    static bool Admit(Renderer& renderer);
    void Rebuild();
    void Split(std::span<const MeshRenderer*> group);
    void Merge(std::span<const MeshRenderer*> group);

    std::deque<Batch> batches_;
    std::vector<Renderer*> loose_;
    std::vector<const MeshRenderer*> members;
    std::uint64_t digest_ = 0;
};
