#include "engine/widgets/canvas/Brush.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/TextLayout.h"

namespace {

/// Below this, a letter is drawn over the whole square of its distances: what trimming would save is little, and the
/// blur of its edge is a larger part of an em.
constexpr float FEWEST_PIXELS_AN_EM_TO_TRIM = 48.0f;
/// How far an edge can blur: half the shader's ramp, and a pixel to spare.
constexpr float BLUR_PIXELS = 1.6f;

/// How far past the ink the field still shows, where it is `depth` below the value at the edge.
float ReachOfField(float depth) {
    return 2.0f * Font::SPREAD * depth;
}

}  // namespace

void Brush::Draw(const CanvasList::Entry& entry) {
    if (entry.state.tint.a <= 0.0f) return;
    current = &entry;
    entry.element->Draw(*this);
}

void Brush::Fill(const Texture* texture, Rect rect, Rect uv, Color color, bool tiled) {
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    batch.Add(texture, QuadOf(rect, uv, color.WithAlpha(1.0f)), tiled);
}

void Brush::Write(const Font& font, const TextLayout& layout, Vector2 origin, const Ink& ink) {
    const float outlineWidth = 0.5f * ink.outline / Font::SPREAD;
    const float pixelsAnEm = PixelsAnEm(layout.fontSize);
    // Past the outline, the edge blurs on the screen, and the atlas is filtered over one of its own pixels.
    const float reach = pixelsAnEm < FEWEST_PIXELS_AN_EM_TO_TRIM
                            ? Font::SPREAD
                            : ReachOfField(outlineWidth) + BLUR_PIXELS / pixelsAnEm + 1.0f / Font::PIXELS_PER_EM;
    if (ink.shadow > 0.0f && ink.outline > 0.0f) {
        // While the label fades its layers show through each other, so the lowest one leaves first.
        const Color shade = ink.outlineColor.WithAlpha(ink.outlineColor.a * current->state.tint.a);
        SetLetters(font, layout, origin - Vector2{0.0f, ink.shadow * layout.fontSize}, shade, reach);
        batch.AddText(font.atlas(), letters, {.weight = outlineWidth});
    }
    SetLetters(font, layout, origin, ink.fill.WithAlpha(1.0f), reach);
    batch.AddText(font.atlas(), letters, {.outlineWidth = outlineWidth, .outlineColor = ink.outlineColor});
}

void Brush::SetLetters(const Font& font, const TextLayout& layout, Vector2 origin, Color color, float reach) {
    const float trim = std::max(0.0f, Font::SPREAD - reach);
    letters.clear();
    for (const auto& [character, pen] : layout.letters) {
        const auto& [bounds, uv] = font.GlyphOf(character);
        if (bounds.width <= 2.0f * trim || bounds.height <= 2.0f * trim) continue;
        const Vector2 corner = origin + pen + (bounds.min() + Vector2{trim, trim}) * layout.fontSize;
        const Vector2 size = (bounds.size() - Vector2{2.0f * trim, 2.0f * trim}) * layout.fontSize;
        const Vector2 uvTrim = Scale(Vector2{trim, trim}, Vector2{uv.width / bounds.width, uv.height / bounds.height});
        const Rect trimmedUv{uv.x + uvTrim.x, uv.y + uvTrim.y, uv.width - 2.0f * uvTrim.x, uv.height - 2.0f * uvTrim.y};
        letters.push_back(QuadOf({corner.x, corner.y, size.x, size.y}, trimmedUv, color));
    }
}

float Brush::PixelsAnEm(float fontSize) const {
    const Matrix4& toWorld = current->element->transform().localToWorld();
    // The screen spans heights -1 to 1 of the world.
    const float pixelsAMetre = Screen::size().y / 2.0f;
    const auto onScreen = [&](Vector2 local) {
        const Vector3 world = toWorld.MultiplyVector({local.x, local.y, 0.0f});
        return Scale({world.x, world.y}, current->state.squashScale).Magnitude() * pixelsAMetre;
    };
    return std::min(onScreen({fontSize, 0.0f}), onScreen({0.0f, fontSize}));
}

QuadBatch::Quad Brush::QuadOf(Rect rect, Rect uv, Color color) const {
    const CanvasState& state = current->state;
    const Matrix4& toWorld = current->element->transform().localToWorld();
    const auto corner = [&](Pivot which) {
        const Vector2 local = PivotPoint(rect, which);
        const Vector3 world = toWorld.MultiplyPoint({local.x, local.y, 0.0f});
        const Vector2 shown = Scale({world.x, world.y}, state.squashScale) + state.squashOffset;
        return QuadBatch::Corner{{shown.x, shown.y, 0.0f}, PivotPoint(uv, which), color * state.tint};
    };
    return {corner(Pivot::BottomLeft), corner(Pivot::TopLeft), corner(Pivot::TopRight), corner(Pivot::BottomRight)};
}
