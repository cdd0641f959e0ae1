#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class Texture;

/// Flat pictures and text, drawn in the order given and without regard to depth. Neighbours that share a texture cost
/// one draw call. Positions are in world space; textures must outlive the frame.
class QuadBatch {
public:
    struct Corner {
        Vector3 position;
        Vector2 uv;
        Color color;
    };
    /// Lower left, upper left, upper right, lower right; either side shows.
    using Quad = std::array<Corner, 4>;

    /// How glyphs are cut from a distance field, whose alpha is 0.5 on their edge and rises inwards.
    /// Widths are in units of that alpha.
    struct TextStyle {
        float weight = 0.0f;    ///< thickens the glyphs
        float softness = 0.0f;  ///< blurs their edge, for shadows
        float outlineWidth = 0.0f;
        Color outlineColor = Color::BLACK;  ///< its alpha is multiplied by the corners'
    };

    /// A null texture is plain white. Coordinates beyond 0..1 repeat the texture with `tiled`, else its border.
    void Add(const Texture* texture, std::span<const Quad> quads, bool tiled = false);
    void Add(const Texture* texture, const Quad& quad, bool tiled = false) { Add(texture, {&quad, 1}, tiled); }
    /// All the outlines lie under all the glyphs, so give it a whole label at once.
    void AddText(const Texture& distanceField, std::span<const Quad> glyphs, const TextStyle& style);

    // What the renderer reads.
    struct Vertex {
        Vector3 position;
        Color color;
        Vector2 uv;
        Vector2 contour;  ///< of text: the field's value at the edge, and the softness
    };
    struct Run {
        const Texture* texture;
        bool text, tiled;
        bool translucent;  ///< by its corners' colours
        int firstQuad, quadCount;
    };
    [[nodiscard]] const std::vector<Vertex>& vertices() const { return vertices_; }
    [[nodiscard]] const std::vector<Run>& runs() const { return runs_; }
    void Clear();

private:
    Run& RunFor(const Texture* texture, bool text, bool tiled);
    void Append(Run& run, const Quad& quad, Vector2 contour);

    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
};
