#pragma once

#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/Insets.h"

class Texture;

/// A picture, stretched, nine-sliced or tiled over the widget and tinted by its colour.
/// Without a size it takes the picture's, a pixel to a unit.
class Sprite : public Widget {
public:
    enum class Fit {
        Stretch,
        Inside,  ///< keeps its proportions within the widget
        Cover,   ///< keeps its proportions and is cropped to the widget
        Tile,    ///< repeats at its own size
        Solid,   ///< no picture: the widget is filled with its colour
    };

    void Declare(Fields& fields) override;
    void Draw(Brush& brush) const override;
    [[nodiscard]] Rect LocalRect() const override;

    std::shared_ptr<const Texture> image;  ///< nothing is drawn without one
    Fit fit = Fit::Stretch;
    /// Pixels along the picture's edges that do not stretch. They shrink evenly where the widget is too small for them.
    Insets border;
    float borderScale = 1.0f;  ///< canvas units to a pixel of the border or of a tile

private:
    void DrawSliced(Brush& brush) const;
    void DrawTiled(Brush& brush) const;
};
