#pragma once

#include <variant>
#include <vector>

#include "engine/render/passes/SurfacePass.h"
#include "engine/render/resources/Mesh.h"

class Painter;
class Renderer;
class StaticBatches;

/// What one camera has in view, in the order in which to draw it: opaque things from front to back, so that hidden
/// pixels are never shaded, then the backdrop, then what is seen through from back to front, then the painters.
///
/// Front to back goes by bands of distance that each reach twice as far as the last, and within a band, things that
/// share a shader are drawn one after another: a software renderer spends longer on a change of shader than on a few
/// hundred triangles, and a pack of karts would otherwise change it at every part of every kart.
///
/// Whatever is new is listed once even if it is out of view. Its mesh, textures and shader are then made ready behind a
/// loading screen, and not in the middle of a corner.
class DrawList {
public:
    /// The sky and the ground shadows, which both need the opaque things' depth.
    struct Backdrop {};

    struct Item {
        int sortingOrder;  ///< of the renderer or painter
        int queue;         ///< the material's; the backdrop's comes after all that is opaque, and the painters' last
        float rank;        ///< lower draws earlier: the nearer of what is opaque, the farther of what is seen through
        std::variant<Surface, Backdrop, Painter*> what;
        int band = 0;         ///< opaque surfaces only: how far off, see above
        unsigned shader = 0;  ///< opaque surfaces only: `ShaderKindOf`
    };

    DrawList();

    /// `tolerance` is how many pixels a simplified mesh may stray.
    void Gather(const View& view, const StaticBatches& statics, float tolerance);

    [[nodiscard]] const std::vector<const Item*>& items() const { return sorted; }
    [[nodiscard]] bool hasSurfaces() const { return hasSurfaces_; }

private:
    void AddLoose(const View& view, Renderer& renderer);
    void Add(const View& view, Surface surface, const Bounds& bounds, int sortingOrder, float scale);

    Mesh speck;  ///< covers no pixel; stands in for a newcomer that has no shape yet
    std::vector<Item> gathered;
    std::vector<const Item*> sorted;
    float tolerancePixels = 0.0f;
    bool hasSurfaces_ = false;
};
