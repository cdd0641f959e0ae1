/*
 * Gathers quads into one vertex list and cuts it into runs that can be drawn with one texture and
 * mode. Add and AddText find a run through RunFor, then Append fills it. Only the last run is ever
 * extended, which preserves the drawing order.
 */
#include "engine/render/QuadBatch.h"

namespace {

constexpr float GLYPH_EDGE = 0.5f;

}  // namespace

void QuadBatch::Add(const Texture* texture, std::span<const Quad> quads, bool tiled) {
    if (quads.empty()) return;
    Run& run = RunFor(texture, false, tiled);
    for (const Quad& quad : quads) Append(run, quad, {});
}

void QuadBatch::AddText(const Texture& distanceField, std::span<const Quad> glyphs, const TextStyle& style) {
    if (glyphs.empty()) return;
    Run& run = RunFor(&distanceField, true, false);
    // Alpha rises inwards, so a lower threshold makes a glyph fatter. With weight 0.1 the edge
    // lies at 0.4, and an outline of 0.15 reaches out to 0.25.
    const float edge = GLYPH_EDGE - style.weight;
    if (style.outlineWidth > 0.0f) {
        for (Quad outline : glyphs) {
            for (Corner& corner : outline) corner.color = style.outlineColor * Color::WHITE.WithAlpha(corner.color.a);
            Append(run, outline, {edge - style.outlineWidth, style.softness});
        }
    }
    for (const Quad& glyph : glyphs) Append(run, glyph, {edge, style.softness});
}

void QuadBatch::Clear() {
    vertices_.clear();
    runs_.clear();
}

// The reference points into runs_, so it holds only until the next run is added or the batch is
// cleared.
QuadBatch::Run& QuadBatch::RunFor(const Texture* texture, bool text, bool tiled) {
    if (!runs_.empty()) {
        Run& last = runs_.back();
        if (last.texture == texture && last.text == text && last.tiled == tiled) return last;
    }
    // Four vertices make a quad, so with 12 vertices stored the new run starts at quad 3.
    return runs_.emplace_back(Run{texture, text, tiled, false, static_cast<int>(vertices_.size() / 4), 0});
}

void QuadBatch::Append(Run& run, const Quad& quad, Vector2 contour) {
    for (const Corner& corner : quad) {
        vertices_.push_back({corner.position, corner.color, corner.uv, contour});
        // One corner below full alpha marks the whole run as translucent.
        run.translucent |= corner.color.a < 1.0f;
    }
    ++run.quadCount;
}
