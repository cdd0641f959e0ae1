#pragma once

#include <string_view>
#include <vector>

#include "engine/widgets/layout/Pivot.h"

class Font;

/// Where the letters of a text go.
struct TextLayout {
    struct Style {
        float fontSize = 0.0f;
        float lineSpacing = 1.0f;  ///< in ems
        Vector2 box;               ///< 0 leaves that direction unbounded; wrapping needs both
        Pivot align = Pivot::Center;

        bool operator==(const Style&) const = default;
    };

    struct Letter {
        char32_t character;
        Vector2 pen;  ///< on the baseline, from the box's lower left corner
    };

    /// Breaks `text` into lines at the largest size, up to the style's, at which it fits the box.
    [[nodiscard]] static TextLayout Of(std::string_view text, const Font& font, const Style& style);

    std::vector<Letter> letters;  ///< without blanks
    float fontSize = 0.0f;
    int lineCount = 0;
    Vector2 size;  ///< from the top of the first line's capitals to the last baseline
};
