#include "engine/widgets/text/TextLayout.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/Utf8.h"

namespace {

constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();
constexpr float SHRINK_STEP = 0.96f;
constexpr float TRACKING = 0.02f;  ///< ems between letters, so that their outlines leave them legible

struct Line {
    std::u32string_view characters;
    float width;  ///< ems
};

/// An accent or another mark that follows its letter. It takes no room of its own: the face draws it to sit on a small
/// letter that starts where the mark is written, since there is no shaping to move it.
bool IsMark(char32_t character, const Font& font) {
    return font.Advance(character) == 0.0f && font.Ink(character).width > 0.0f;
}

float Width(std::u32string_view characters, const Font& font) {
    float width = 0.0f;
    for (const char32_t character : characters) {
        if (!IsMark(character, font)) width += font.Advance(character) + TRACKING;
    }
    return std::max(width - TRACKING, 0.0f);
}

/// In ems, from the pen of the letter that a mark belongs to: over its middle, and above a tall letter for a mark that
/// stands above small ones.
Vector2 MarkOffset(char32_t mark, char32_t letter, const Font& font) {
    const Rect markInk = font.Ink(mark), letterInk = font.Ink(letter);
    const float middle = letterInk.width > 0.0f ? letterInk.center().x : 0.5f * font.Advance(letter);
    const bool above = markInk.y >= font.xHeight();
    return {middle - markInk.center().x, above ? std::max(letterInk.max().y - font.xHeight(), 0.0f) : 0.0f};
}

std::u32string_view Trimmed(std::u32string_view characters) {
    characters.remove_prefix(std::min(characters.find_first_not_of(U' '), characters.size()));
    return characters.substr(0, characters.find_last_not_of(U' ') + 1);
}

/// As many whole words as fit, and always one.
std::u32string_view FirstLine(std::u32string_view paragraph, const Font& font, float widest) {
    std::size_t end = paragraph.find(U' ');
    while (end < paragraph.size()) {
        const std::size_t next = paragraph.find(U' ', end + 1);
        if (Width(paragraph.substr(0, next), font) > widest) break;
        end = next;
    }
    return Trimmed(paragraph.substr(0, end));
}

std::vector<Line> BreakLines(std::u32string_view text, const Font& font, float widest) {
    std::vector<Line> lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        std::u32string_view rest = Trimmed(text.substr(start, end - start));
        do {
            const std::u32string_view line = FirstLine(rest, font, widest);
            lines.push_back({line, Width(line, font)});
            rest = Trimmed(rest.substr(line.size()));
        } while (!rest.empty());
        start = end + 1;
    }
    return lines;
}

/// In ems.
Vector2 Extent(const std::vector<Line>& lines, const Font& font, float lineSpacing) {
    return {std::ranges::max(lines, {}, &Line::width).width,
            font.capHeight() + lineSpacing * static_cast<float>(lines.size() - 1)};
}

/// The largest font size at which so many ems fit the box.
float LargestSize(Vector2 extent, Vector2 box) {
    return std::min(box.x > 0.0f ? box.x / extent.x : UNBOUNDED, box.y > 0.0f ? box.y / extent.y : UNBOUNDED);
}

/// The lines, and the largest size, up to the style's, at which they fit the box.
struct Fit {
    std::vector<Line> lines;
    Vector2 extent;  ///< ems
    float fontSize;
};

Fit FitToBox(std::u32string_view characters, const Font& font, const TextLayout::Style& style) {
    const bool wraps = style.box.x > 0.0f && style.box.y > 0.0f;
    // A smaller size may wrap differently, so creep down until the lines need no more than one step of shrinking.
    for (float trial = style.fontSize;; trial *= SHRINK_STEP) {
        Fit fit;
        fit.lines = BreakLines(characters, font, wraps ? style.box.x / trial : UNBOUNDED);
        fit.extent = Extent(fit.lines, font, style.lineSpacing);
        fit.fontSize = std::min(trial, LargestSize(fit.extent, style.box));
        if (!wraps || !(fit.fontSize < trial * SHRINK_STEP)) return fit;
    }
}

/// Its letters, from `pen` on its baseline.
void PlaceLine(const Line& line, Vector2 pen, float fontSize, const Font& font,
               std::vector<TextLayout::Letter>& letters) {
    std::optional<TextLayout::Letter> last;  ///< that took room, blanks included
    for (const char32_t character : line.characters) {
        if (IsMark(character, font)) {
            const Vector2 offset = last ? MarkOffset(character, last->character, font) * fontSize : Vector2();
            letters.push_back({character, (last ? last->pen : pen) + offset});
            continue;
        }
        if (character != U' ') letters.push_back({character, pen});
        last = TextLayout::Letter{character, pen};
        pen.x += (font.Advance(character) + TRACKING) * fontSize;
    }
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const Font& font, const Style& style) {
    const std::u32string characters = DecodeUtf8(text);
    const Fit fit = FitToBox(characters, font, style);

    TextLayout layout;
    layout.fontSize = fit.fontSize;
    layout.size = fit.extent * fit.fontSize;
    layout.lineCount = static_cast<int>(fit.lines.size());

    const Vector2 align = PivotFraction(style.align);
    Vector2 pen{0.0f, (style.box.y - layout.size.y) * align.y + layout.size.y - font.capHeight() * layout.fontSize};
    for (const Line& line : fit.lines) {
        pen.x = (style.box.x - line.width * layout.fontSize) * align.x;
        PlaceLine(line, pen, layout.fontSize, font, layout.letters);
        pen.y -= style.lineSpacing * layout.fontSize;
    }
    return layout;
}
