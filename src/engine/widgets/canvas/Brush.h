#pragma once

#include "engine/render/QuadBatch.h"
#include "engine/widgets/canvas/CanvasList.h"

class Font;
struct TextLayout;

/// Draws rectangles of an element's own space, faded and squashed as the objects above it say.
class Brush {
public:
    /// Widths are in ems.
    struct Ink {
        Color fill;
        Color outlineColor;
        float outline = 0.0f;
        float shadow = 0.0f;
    };

    explicit Brush(QuadBatch& batch) : batch(batch) {}

    void Draw(const CanvasList::Entry& entry);

    /// Whether drawing there would show; worth asking before costly work.
    [[nodiscard]] bool Shows(Rect rect) const { return current->Shows(rect); }
    /// A null texture is plain white. The alpha of `color` is left out: the element has already added it to its state.
    void Fill(const Texture* texture, Rect rect, Rect uv, Color color, bool tiled = false);
    /// `origin` is where the layout's box has its lower left corner.
    void Write(const Font& font, const TextLayout& layout, Vector2 origin, const Ink& ink);

private:
    [[nodiscard]] QuadBatch::Quad QuadOf(Rect rect, Rect uv, Color color) const;
    /// `reach` is how far past its ink a letter shows, in ems. A large letter is drawn no further than that, and not
    /// over the whole square of its distances, which would cost a software renderer its pixels for nothing.
    void SetLetters(const Font& font, const TextLayout& layout, Vector2 origin, Color color, float reach);
    /// How many pixels an em of the text takes on the screen, along its narrower side.
    [[nodiscard]] float PixelsAnEm(float fontSize) const;

    QuadBatch& batch;
    const CanvasList::Entry* current = nullptr;
    std::vector<QuadBatch::Quad> letters;
};
