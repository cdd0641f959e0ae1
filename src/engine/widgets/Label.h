#pragma once

#include <optional>

#include "engine/widgets/Widget.h"
#include "engine/widgets/text/TextLayout.h"

/// Outlined UTF-8 text that shrinks until it fits the widget. With a width and a height it wraps; with a width alone
/// it breaks only at "\n"; with neither it is as large as it comes. It sits against the side that its pivot names.
class Label : public Widget {
public:
    void Declare(Fields& fields) override;
    void Draw(Brush& brush) const override;

    [[nodiscard]] const std::string& text() const { return text_; }
    /// Cheap: the text is laid out only when it is drawn or measured.
    void SetText(std::string_view text);
    /// Draws into the font's atlas the letters of a text that this label will show, so that the frame that first shows
    /// it sends no new atlas to the screen.
    void Prepare(std::string_view text) const;

    float fontSize = 64.0f;      ///< canvas units to the em, before any shrinking
    float lineSpacing = 1.1f;    ///< in ems
    std::optional<Pivot> align;  ///< where the text sits in the widget, if not at the pivot
    float outline = 0.09f;       ///< thickness in ems, at most 0.14
    Color outlineColor{0.078f, 0.129f, 0.239f, 1.0f};
    float shadow = 0.05f;  ///< how far the outline also drops below the letters, in ems

private:
    [[nodiscard]] const TextLayout& Layout() const;
    [[nodiscard]] const Font* Face() const;

    std::string text_;
    mutable std::shared_ptr<const Font> font;  ///< the game's display face, unless content names another
    mutable TextLayout layout;
    mutable std::optional<TextLayout::Style> laidOutAs;  ///< nothing once the text has changed
};
