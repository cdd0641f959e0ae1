#pragma once

#include <optional>

#include "engine/math/Bounds.h"
#include "engine/render/gl/Device.h"
#include "engine/scene/Layers.h"

class StaticBatches;

/// The depth of every static caster as the sun sees it. It is drawn again only when they or the sun change.
class ShadowMap {
public:
    /// False when nothing on those layers casts a shadow.
    bool Refresh(Device& device, const StaticBatches& statics, Vector3 toSun, LayerMask layers);

    /// Frees it until the next `Refresh`.
    void Release();

    /// Binds it, and tells the program in use how to read it.
    void BindTo(const Program& program) const;

private:
    struct Subject {
        std::uint64_t statics = 0;
        Vector3 toSun;
        LayerMask layers;

        bool operator==(const Subject&) const = default;
    };

    void Allocate(Vector2 metres);
    /// Frames the casters' bounds, which are in the sun's own space, and returns the map's matrix from the world to
    /// clip space. Keeps the texel size and the matrix by which surfaces read the map.
    Matrix4 Fit(const Bounds& casters, const Matrix4& worldToSun);

    std::optional<GlObject> texture, frameBuffer;
    int width = 0, height = 0;
    float texelSize = 0.0f;  ///< metres
    Matrix4 worldToShadow;
    Subject subject;
    bool hasCasters = false;
};
