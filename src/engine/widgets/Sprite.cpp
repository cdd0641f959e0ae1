/*
 * Draws a picture into the widget's rectangle in the way that `fit` names. Each mode comes down to
 * pairing a rectangle on the canvas with one in the picture, where the whole picture is the unit
 * square. The helpers work on either kind, so fitting and slicing are written once for both.
 */
#include "engine/widgets/Sprite.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/render/resources/Texture.h"
#include "engine/widgets/canvas/Brush.h"

namespace {

constexpr Rect WHOLE_PICTURE{0.0f, 0.0f, 1.0f, 1.0f};

Vector2 SizeOf(const Texture& picture) {
    return {static_cast<float>(picture.width()), static_cast<float>(picture.height())};
}

/// The largest rectangle of those proportions in the middle of `frame`.
Rect FitInside(Rect frame, Vector2 proportions) {
    // The tighter axis decides. For 200 by 100 in a frame of 100 by 100 the factor is 0.5, giving
    // 100 by 50 with 25 free above and below.
    const Vector2 size = proportions * std::min(frame.width / proportions.x, frame.height / proportions.y);
    const Vector2 corner = frame.center() - size / 2.0f;
    return {corner.x, corner.y, size.x, size.y};
}

/// One of the nine pieces into which a border cuts a rectangle.
Rect Slice(Rect whole, const Insets& border, Vector2 scale, int column, int row) {
    // Four cut lines per axis bound three pieces. With a width of 100 and borders of 10 and 20 at
    // scale 1 they lie at 0, 10, 80 and 100, so the middle piece is 70 wide.
    const std::array xs{0.0f, border.left * scale.x, whole.width - border.right * scale.x, whole.width};
    const std::array ys{0.0f, border.bottom * scale.y, whole.height - border.top * scale.y, whole.height};
    return {whole.x + xs[column], whole.y + ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

}  // namespace

void Sprite::Declare(Fields& fields) {
    Widget::Declare(fields);
    fields.Add("image", image);
    fields.Add("fit", fit);
    fields.Add("border", border);
    fields.Add("borderScale", borderScale);
}

Rect Sprite::LocalRect() const {
    // The picture's size is used only when both dimensions are zero.
    return RectAround(pivot, size == Vector2{} && image ? SizeOf(*image) : size);
}

void Sprite::Draw(Brush& brush) const {
    const Rect rect = LocalRect();
    // Past this line only `Solid` can be without an image, so the other cases may dereference it.
    if ((!image && fit != Fit::Solid) || !brush.Shows(rect)) return;
    switch (fit) {
        case Fit::Stretch: return DrawSliced(brush);
        case Fit::Tile: return DrawTiled(brush);
        case Fit::Solid: return brush.Fill(nullptr, rect, WHOLE_PICTURE, color);
        case Fit::Inside: return brush.Fill(image.get(), FitInside(rect, SizeOf(*image)), WHOLE_PICTURE, color);
        case Fit::Cover:
            // Dividing by the picture's size gives the widget's proportions in picture space. A
            // square picture on a 200 by 100 widget gives 2 to 1, so its full width and the middle
            // half of its height are shown.
            const Vector2 share{rect.width / SizeOf(*image).x, rect.height / SizeOf(*image).y};
            return brush.Fill(image.get(), rect, FitInside(WHOLE_PICTURE, share), color);
    }
}

void Sprite::DrawSliced(Brush& brush) const {
    const Rect rect = LocalRect();
    float scale = borderScale;
    // Borders that add up to 40 on a width of 20 halve the scale. One scale serves both axes,
    // which keeps the corners undistorted and the pieces from overlapping.
    if (const float across = border.left + border.right; across > 0.0f) scale = std::min(scale, rect.width / across);
    if (const float down = border.bottom + border.top; down > 0.0f) scale = std::min(scale, rect.height / down);

    // Turns border pixels into shares of the picture: 16 pixels of 64 are 0.25. Without a border
    // the outer pieces are empty and the middle one covers everything.
    const Vector2 texel{1.0f / SizeOf(*image).x, 1.0f / SizeOf(*image).y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            brush.Fill(image.get(), Slice(rect, border, {scale, scale}, column, row),
                       Slice(WHOLE_PICTURE, border, texel, column, row), color);
        }
    }
}

void Sprite::DrawTiled(Brush& brush) const {
    const Rect rect = LocalRect();
    const Vector2 tile = SizeOf(*image) * borderScale;
    // Picture coordinates beyond 1 count repeats: a width of 300 with tiles of 100 runs from 0 to
    // 3. The tiles start at the rectangle's origin, and the last may be cut off.
    brush.Fill(image.get(), rect, {0.0f, 0.0f, rect.width / tile.x, rect.height / tile.y}, color, true);
}
