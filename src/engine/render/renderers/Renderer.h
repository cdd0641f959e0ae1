#pragma once

#include <memory>

#include "engine/math/Bounds.h"
#include "engine/render/resources/Material.h"
#include "engine/scene/Component.h"

class Camera;
class Mesh;

/// Base of everything that a camera draws as triangles with one material.
class Renderer : public Component {
public:
    void Declare(Fields& fields) override;

    std::shared_ptr<const Material> material;  ///< nothing is drawn without one
    /// Static objects cast their shadows on everything; what moves needs a `GroundShadow` above it.
    bool castShadows = true;
    bool receiveShadows = true;
    int sortingOrder = 0;  ///< lower draws earlier, whatever the render queue and the distance

    /// Raised each frame, after the late step, for each camera that has it in view; also when nothing is drawn.
    Event<const Camera&>& onWillRender();

    /// Replaces `material` by a copy that is this renderer's alone, unless it already is, and lets it be changed.
    Material& OwnMaterial();

    /// In world space.
    [[nodiscard]] virtual Bounds bounds() const = 0;

    /// What a camera should draw.
    struct Geometry {
        const Mesh* mesh = nullptr;  ///< null for nothing
        Matrix4 toWorld;
    };
    [[nodiscard]] virtual Geometry GeometryFor(const Camera& camera) = 0;

    /// The active and enabled renderers, in no particular order.
    [[nodiscard]] static const std::vector<Renderer*>& All();
    /// Raises `onWillRender` for every camera.
    static void NotifyThoseInView();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class DrawList;
    friend class StaticBatches;

    static inline std::uint64_t made = 0;

    std::weak_ptr<Material> ownMaterial;
    std::unique_ptr<Event<const Camera&>> willRender;
    std::size_t listIndex = 0;
    std::uint64_t serial = ++made;  ///< unlike its address, never used again
    std::uint64_t batchedAs = 0;    ///< a digest of the state in which it joined the static batches; 0 outside them
    int changesInBatch = 0;
    bool hasBeenDrawn = false;
};
