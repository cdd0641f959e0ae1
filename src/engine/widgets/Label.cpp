/*
 * Lays text out lazily and draws it through the brush. `Layout` keeps its last result and redoes
 * it when the style differs or `SetText` has cleared the mark, so changes to the public size and
 * spacing fields are noticed without a setter.
 */
#include "engine/widgets/Label.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/canvas/Brush.h"
#include "engine/widgets/text/Font.h"

namespace {

constexpr std::string_view DISPLAY_FACE = "Fonts/LeagueSpartan-Black";

}  // namespace

void Label::Declare(Fields& fields) {
    Widget::Declare(fields);
    fields.Add("text", text_);
    fields.Add("font", font);
    fields.Add("fontSize", fontSize);
    fields.Add("lineSpacing", lineSpacing);
    fields.Add("align", align);
    fields.Add("outline", outline);
    fields.Add("outlineColor", outlineColor);
    fields.Add("shadow", shadow);
}

void Label::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    // The text is not part of the style that `Layout` compares, so the new text would go unnoticed
    // without this.
    laidOutAs.reset();
}

void Label::Prepare(std::string_view text) const {
    if (const Font* face = Face()) face->Prepare(text);
}

const TextLayout& Label::Layout() const {
    const TextLayout::Style style{fontSize, lineSpacing, size, align.value_or(pivot)};
    if (laidOutAs == style) return layout;
    if (const Font* face = Face()) layout = TextLayout::Of(text_, *face, style);
    laidOutAs = style;
    return layout;
}

const Font* Label::Face() const {
    // Loaded on first need, so a font named by content is in place before the default is
    // considered.
    if (!font) font = Assets::Load<Font>(DISPLAY_FACE);
    return font.get();
}

void Label::Draw(Brush& brush) const {
    // This call also brings `layout` and `font` up to date, and the lines below read both
    // directly.
    if (Layout().letters.empty()) return;
    const Rect box = LocalRect();
    // Outlines, accents and descenders all stay within an em of the printed block.
    const Vector2 reach = layout.size + Vector2{2.0f, 2.0f} * layout.fontSize;
    const Vector2 corner = box.min() - reach;
    const Vector2 around = box.size() + reach * 2.0f;
    if (!brush.Shows({corner.x, corner.y, around.x, around.y})) return;
    brush.Write(*font, layout, box.min(), {color, outlineColor, outline, shadow});
}
