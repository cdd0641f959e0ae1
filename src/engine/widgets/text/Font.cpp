#include "engine/widgets/text/Font.h"

#include <freetype/freetype.h>

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/render/resources/Texture.h"
#include "engine/scene/Time.h"
#include "engine/widgets/text/DistanceField.h"
#include "engine/widgets/text/Utf8.h"

namespace {

constexpr int ATLAS_SIZE = 1408;  ///< room for some three hundred glyphs
constexpr int GAP = 2;            ///< pixels between glyphs, so that filtering never reaches a neighbour
const int SPREAD_PIXELS = Math::RoundToInt(Font::SPREAD * Font::PIXELS_PER_EM);

float Ems(FT_Pos pixels) {
    return static_cast<float>(pixels) / Font::PIXELS_PER_EM;
}

/// FreeType counts in 64ths of a pixel.
float EmsOfFixedPoint(FT_Pos distance) {
    return Ems(distance) / 64.0f;
}

float AtlasFraction(int pixels) {
    return static_cast<float>(pixels) / ATLAS_SIZE;
}

}  // namespace

std::shared_ptr<Font> Font::Load(const AssetFile& file) {
    auto font = std::make_shared<Font>();
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) file.Fail("cannot be read: FreeType did not start");
    font->library.reset(library);

    FT_Face face = nullptr;
    if (FT_New_Face(library, file.location.c_str(), 0, &face) != 0) file.Fail("is not a font");
    font->face.reset(face);
    if (FT_Set_Pixel_Sizes(face, 0, PIXELS_PER_EM) != 0 || !font->LoadOutline(U'H')) file.Fail("has no outlines");
    font->capHeight_ = EmsOfFixedPoint(face->glyph->metrics.horiBearingY);
    font->xHeight_ = font->Ink(U'x').max().y;
    return font;
}

float Font::Advance(char32_t character) const {
    return MetricsOf(character).advance;
}

Rect Font::Ink(char32_t character) const {
    return MetricsOf(character).ink;
}

const Font::Metrics& Font::MetricsOf(char32_t character) const {
    const auto [entry, isNew] = metrics.try_emplace(character);
    if (isNew && LoadOutline(character)) {
        const FT_Glyph_Metrics& outline = face->glyph->metrics;
        entry->second = {EmsOfFixedPoint(face->glyph->advance.x),
                         {EmsOfFixedPoint(outline.horiBearingX), EmsOfFixedPoint(outline.horiBearingY - outline.height),
                          EmsOfFixedPoint(outline.width), EmsOfFixedPoint(outline.height)}};
    }
    return entry->second;
}

const Font::Glyph& Font::GlyphOf(char32_t character) const {
    if (fullInFrame && *fullInFrame != Time::frameCount()) StartAtlasAfresh();
    if (FT_Get_Char_Index(face.get(), character) == 0) character = U'?';
    // A number that changes soon shows every digit. The first digit brings the rest, so that a timer or a score
    // shown behind the loading card leaves no new glyph, and no upload of the whole atlas, for the race itself.
    if (U'0' <= character && character <= U'9' && !glyphs.contains(character)) {
        for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
            const auto [entry, isNew] = glyphs.try_emplace(digit);
            if (isNew) entry->second = Rasterise(digit);
        }
    }
    const auto [entry, isNew] = glyphs.try_emplace(character);
    if (isNew) entry->second = Rasterise(character);
    return entry->second;
}

void Font::Prepare(std::string_view text) const {
    for (const char32_t character : DecodeUtf8(text)) static_cast<void>(GlyphOf(character));
}

const Texture& Font::atlas() const {
    return Atlas();
}

Texture& Font::Atlas() const {
    if (!atlas_) {
        atlas_ = std::make_shared<Texture>(ATLAS_SIZE, ATLAS_SIZE, Texture::Format::Alpha);
        atlas_->mipmaps = false;
    }
    return *atlas_;
}

void Font::StartAtlasAfresh() const {
    glyphs.clear();
    shelf = {};
    // Filtering reaches into the gaps between glyphs, which must hold nothing.
    std::ranges::fill(Atlas().bytes(), std::uint8_t{0});
    Atlas().Apply();
    startedInFrame = Time::frameCount();
    fullInFrame.reset();
}

bool Font::LoadOutline(char32_t character) const {
    const bool known = FT_Get_Char_Index(face.get(), character) != 0;
    return FT_Load_Char(face.get(), known ? character : U'?', FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0;
}

bool Font::MakeRoom(int width, int height, char32_t character) const {
    if (shelf.x + width > ATLAS_SIZE) shelf = {0, shelf.y + shelf.height + GAP, 0};
    if (shelf.y + height <= ATLAS_SIZE) return true;
    // Over a session, players' names can bring in letters from the whole face, twice what the atlas holds, so the
    // room is taken back. Not at once: the letters already drawn in this frame would be drawn over before it is
    // shown. This letter is missing for a frame, and the next draws only what it shows, unless this frame alone
    // asks for more than the atlas holds.
    if (startedInFrame != Time::frameCount()) {
        if (!fullInFrame) Log::Info("The glyph atlas is full, so it starts afresh with the next frame");
        fullInFrame = Time::frameCount();
        return false;
    }
    Log::Warning("The glyph atlas is full, so U+{:04X} is left blank", static_cast<unsigned>(character));
    return false;
}

Font::Glyph Font::Rasterise(char32_t character) const {
    // Distances are taken from the filled picture rather than from the outline, whose contours may overlap.
    FT_GlyphSlot slot = face->glyph;
    if (!LoadOutline(character) || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};
    const FT_Bitmap& coverage = slot->bitmap;
    const auto field = DistanceField::Of({coverage.buffer, static_cast<std::size_t>(coverage.pitch) * coverage.rows},
                                         static_cast<int>(coverage.width), static_cast<int>(coverage.rows),
                                         coverage.pitch, SPREAD_PIXELS);
    const int width = field.width, height = field.height;
    if (width == 0) return {};
    if (!MakeRoom(width, height, character)) return {};

    for (int row = 0; row < height; ++row) {
        std::copy_n(field.values.begin() + (height - 1 - row) * width, width,
                    Atlas().bytes().begin() + (shelf.y + row) * ATLAS_SIZE + shelf.x);
    }
    Atlas().Apply();
    const int left = slot->bitmap_left - SPREAD_PIXELS, top = slot->bitmap_top + SPREAD_PIXELS;
    const Glyph glyph{{Ems(left), Ems(top - height), Ems(width), Ems(height)},
                      {AtlasFraction(shelf.x), AtlasFraction(shelf.y), AtlasFraction(width), AtlasFraction(height)}};
    shelf = {shelf.x + width + GAP, shelf.y, std::max(shelf.height, height)};
    return glyph;
}

void Font::Closer::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

void Font::Closer::operator()(FT_FaceRec_* face) const {
    FT_Done_Face(face);
}
