#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "engine/math/Rect.h"

class Texture;
struct AssetFile;
struct FT_FaceRec_;
struct FT_LibraryRec_;

/// A typeface whose glyphs are drawn, as they are first needed, into one texture of distances from their edges. Once
/// that is full, it starts afresh with the next frame, and what is still shown is drawn into it again.
/// All measures are in ems. A character that the face lacks reads as a question mark.
class Font {
public:
    /// The texture holds 0.5 on a glyph's edge, and falls to 0 this far outside it.
    static constexpr float SPREAD = 0.16f;
    /// Of the texture.
    static constexpr int PIXELS_PER_EM = 75;

    struct Glyph {
        Rect bounds;  ///< from the pen, the spread included; empty for one that shows nothing
        Rect uv;
    };

    static constexpr std::array<std::string_view, 2> EXTENSIONS{".otf", ".ttf"};
    static std::shared_ptr<Font> Load(const AssetFile& file);

    [[nodiscard]] float capHeight() const { return capHeight_; }
    /// The top of a small letter without an ascender.
    [[nodiscard]] float xHeight() const { return xHeight_; }
    [[nodiscard]] float Advance(char32_t character) const;
    /// What the character's outline covers, from the pen; empty for one that shows nothing.
    [[nodiscard]] Rect Ink(char32_t character) const;

    /// Only drawing needs these two, so a game without a screen never pays for them. A glyph holds its place in the
    /// atlas for the rest of the frame; ask again in the next.
    [[nodiscard]] const Glyph& GlyphOf(char32_t character) const;
    [[nodiscard]] const Texture& atlas() const;
    /// Draws the glyphs of a text that will be shown into the atlas now, so that the frame that shows it need not.
    void Prepare(std::string_view text) const;

private:
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
    };

    struct Metrics {
        float advance = 0.0f;
        Rect ink;
    };

    /// Glyphs fill the atlas in rows.
    struct Shelf {
        int x = 0, y = 0, height = 0;
    };

    [[nodiscard]] const Metrics& MetricsOf(char32_t character) const;
    [[nodiscard]] Texture& Atlas() const;
    void StartAtlasAfresh() const;
    bool LoadOutline(char32_t character) const;
    /// Moves the shelf on to where a glyph of this many pixels fits; false when the atlas has no room left for it.
    [[nodiscard]] bool MakeRoom(int width, int height, char32_t character) const;
    [[nodiscard]] Glyph Rasterise(char32_t character) const;

    std::unique_ptr<FT_LibraryRec_, Closer> library;
    std::unique_ptr<FT_FaceRec_, Closer> face;
    float capHeight_ = 0.0f;
    float xHeight_ = 0.0f;
    mutable std::unordered_map<char32_t, Metrics> metrics;
    mutable std::unordered_map<char32_t, Glyph> glyphs;
    mutable std::shared_ptr<Texture> atlas_;
    mutable Shelf shelf;
    mutable std::int64_t startedInFrame = -1;
    /// When a glyph found no room in an atlas started in an earlier frame, which the next frame then starts afresh.
    mutable std::optional<std::int64_t> fullInFrame;
};
