#include "engine/widgets/canvas/Brush.h"

#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/TextLayout.h"

void Brush::Draw(const CanvasList::Entry& entry) {
    if (entry.state.tint.a <= 0.0f) return;
    current = &entry;
    batch.SetClip(entry.state.clip);
    entry.element->Draw(*this);
    batch.SetClip(std::nullopt);
}

void Brush::Fill(const Texture* texture, Rect rect, Rect uv, Color color, bool tiled) {
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    batch.Add(texture, QuadOf(rect, uv, color.WithAlpha(1.0f)), tiled);
}

void Brush::Write(const Font& font, const TextLayout& layout, Vector2 origin, const Ink& ink) {
    const float outlineWidth = 0.5f * ink.outline / Font::SPREAD;
    if (ink.shadow > 0.0f && ink.outline > 0.0f) {
        // While the label fades its layers show through each other, so the lowest one leaves first.
        const Color shade = ink.outlineColor.WithAlpha(ink.outlineColor.a * current->state.tint.a);
        SetLetters(font, layout, origin - Vector2{0.0f, ink.shadow * layout.fontSize}, shade);
        batch.AddText(font.atlas(), letters, {.weight = outlineWidth});
    }
    SetLetters(font, layout, origin, ink.fill.WithAlpha(1.0f));
    batch.AddText(font.atlas(), letters, {.outlineWidth = outlineWidth, .outlineColor = ink.outlineColor});
}

void Brush::SetLetters(const Font& font, const TextLayout& layout, Vector2 origin, Color color) {
    letters.clear();
    for (const auto& [character, pen] : layout.letters) {
        const auto& [bounds, uv] = font.GlyphOf(character);
        const Vector2 corner = origin + pen + bounds.min() * layout.fontSize;
        const Vector2 size = bounds.size() * layout.fontSize;
        letters.push_back(QuadOf({corner.x, corner.y, size.x, size.y}, uv, color));
    }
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
