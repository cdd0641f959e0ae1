/*
 * Covers what puts text and widgets on the screen: line breaking and shrinking, combining marks,
 * the font's glyph atlas, UTF-8 decoding, the grid and animation groups. Text is laid out directly
 * from a loaded font, while widgets are built from JSON and read back through their transforms.
 * The atlas, grid and animation tests depend on frames: glyphs may give up their places between
 * frames, and new positions are read after a frame has run.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/render/resources/Texture.h"
#include "engine/widgets/AnimationGroup.h"
#include "engine/widgets/layout/Grid.h"
#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/TextLayout.h"
#include "engine/widgets/text/Utf8.h"
#include "support/TestEngine.h"

namespace {

TEST(TextLayout, WrapsBeforeItShrinksAndNeverLeavesItsBox) {
    const TestEngine engine;
    const auto font = Assets::Load<Font>("Fonts/LeagueSpartan-Black");
    struct Case {
        std::string_view text;
        Vector2 box;
        int lines;
        bool shrinks;
    };
    // A side of 0 sets no limit. With 400 of width and ample height the words wrap to three lines
    // at full size; with a height of 200 three such lines do not fit, so two smaller ones are
    // used. A word without a space can only shrink. Blank lines count, and so does the single line
    // of an empty text.
    for (auto [text, box, lines, shrinks] : {Case{"RACE RACE RACE", {0, 0}, 1, false},
                                             {"RACE RACE RACE", {400, 0}, 1, true},
                                             {"RACE RACE RACE", {400, 900}, 3, false},
                                             {"RACE RACE RACE", {400, 200}, 2, true},
                                             {"UNBREAKABLE", {200, 900}, 1, true},
                                             {"GO! \n\n TAP", {900, 900}, 3, false},
                                             {"", {400, 200}, 1, false}}) {
        const TextLayout layout = TextLayout::Of(text, *font, {100.0f, 1.1f, box, Pivot::Center});
        EXPECT_EQ(layout.lineCount, lines) << text << " in " << box.y;
        EXPECT_EQ(layout.fontSize < 100.0f, shrinks) << text << " in " << box.y;
        // The small allowance is for rounding in the fitted size.
        EXPECT_TRUE(box.x == 0 || layout.size.x <= box.x + 0.01f) << text;
        EXPECT_TRUE(box.y == 0 || layout.size.y <= box.y + 0.01f) << text;
    }
}

// A name may spell an accent as a letter and a combining mark, which must sit on that letter and not on the next.
TEST(TextLayout, PutsACombiningMarkOnItsOwnLetterAndTakesNoRoom) {
    const TestEngine engine;
    const auto font = Assets::Load<Font>("Fonts/LeagueSpartan-Black");
    struct Case {
        std::string_view letter, mark;
        bool above;
    };
    // An acute, a diaeresis, a ring and a cedilla, on small, capital, wide and tall letters.
    for (auto [letter, mark, above] : {Case{"e", "\u0301", true},
                                       {"E", "\u0301", true},
                                       {"W", "\u0308", true},
                                       {"l", "\u030A", true},
                                       {"c", "\u0327", false}}) {
        const std::string marked = std::string(letter) + std::string(mark);
        const TextLayout bare = TextLayout::Of(std::string(letter) + "x", *font, {100.0f, 1.1f, {}, Pivot::Left});
        const TextLayout layout = TextLayout::Of(marked + "x", *font, {100.0f, 1.1f, {}, Pivot::Left});
        // Letter, mark and x. The bare text has no mark, so its x is at index 1 and here at index
        // 2; the indices below rely on this count.
        ASSERT_EQ(layout.letters.size(), 3u) << marked;
        EXPECT_EQ(layout.size, bare.size) << marked << ": the mark widens the text";
        EXPECT_EQ(layout.letters[2].pen, bare.letters[1].pen) << marked << ": the mark moves the next letter";

        // The font gives ink for a size of one, relative to the pen, so it is scaled by the size
        // in use and moved to where the letter was placed.
        const auto inkOf = [&](const TextLayout::Letter& placed) {
            const Rect ink = font->Ink(placed.character);
            return Rect{placed.pen.x + ink.x * layout.fontSize, placed.pen.y + ink.y * layout.fontSize,
                        ink.width * layout.fontSize, ink.height * layout.fontSize};
        };
        const Rect base = inkOf(layout.letters[0]), accent = inkOf(layout.letters[1]);
        EXPECT_NEAR(accent.center().x, base.center().x, 1.0f) << marked << ": the mark is off its letter";
        // Heights grow upwards, so a mark above starts no lower than the top of its letter's ink.
        // The cedilla must fail that comparison.
        EXPECT_EQ(accent.y >= base.max().y, above) << marked << ": the mark and its letter";
    }
}

// The atlas fills in rows, so a glyph placed earlier lies on an earlier row or further left on the same one.
TEST(Font, DrawsEveryDigitWithTheFirstSoThatACounterAddsNoGlyphLater) {
    const TestEngine engine;
    const auto font = Assets::Load<Font>("Fonts/LeagueSpartan-Black");
    const auto placed = [&](char32_t character) {
        const Rect uv = font->GlyphOf(character).uv;
        // Pairs compare by their first member and then their second, so the row decides before the
        // column does.
        return std::pair{uv.y, uv.x};
    };
    // Asking for a 7 must bring in all ten digits. Q then takes a later place, and a digit drawn
    // only when the loop asks for it would come after Q and fail.
    const auto seven = placed(U'7');
    const auto afterwards = placed(U'Q');
    for (const char32_t digit : std::u32string_view(U"0123456789")) EXPECT_LT(placed(digit), afterwards);
    // Looking up the other glyphs must not have moved the 7, as text already laid out may still
    // point at it.
    EXPECT_EQ(placed(U'7'), seven);
}

// Players' names bring letters from all over the face, more over a session than the atlas has room for at once.
// Each name here is shown for two frames, the way a lobby shows one newcomer after another.
TEST(Font, KeepsShowingEveryLetterOnceMoreLettersHaveBeenShownThanTheAtlasHolds) {
    TestEngine engine;
    const auto font = Assets::Load<Font>("Fonts/LeagueSpartan-Black");
    std::u32string letters;
    // The gap between ~ and U+00A1 holds control characters and the no-break space, which have no
    // ink to look for. With the second range this makes 94 + 431 + 90 = 615 letters, so 26 names,
    // the last of 15.
    for (char32_t letter = U'!'; letter <= U'\u024F'; ++letter)
        if (letter >= U'\u00A1')
            letters += letter;
        else if (letter <= U'~')
            letters += letter;
    for (char32_t letter = U'\u1EA0'; letter <= U'\u1EF9'; ++letter) letters += letter;

    const Texture& atlas = font->atlas();
    // Returns a copy of the bytes under a glyph, so that a later look can be compared with it. It
    // turns fractions of the atlas into whole pixels, and its offsets hold only for an atlas of
    // one byte a pixel.
    const auto pixelsUnder = [&](Rect uv) {
        const int left = Math::RoundToInt(uv.x * atlas.width()), bottom = Math::RoundToInt(uv.y * atlas.height());
        const int width = Math::RoundToInt(uv.width * atlas.width()),
                  height = Math::RoundToInt(uv.height * atlas.height());
        std::vector<std::uint8_t> pixels;
        for (int row = bottom; row < bottom + height; ++row) {
            const auto start = atlas.bytes().begin() + row * atlas.width() + left;
            pixels.insert(pixels.end(), start, start + width);
        }
        return pixels;
    };
    constexpr std::size_t LETTERS_A_NAME = 24;
    for (std::size_t first = 0; first < letters.size(); first += LETTERS_A_NAME) {
        const std::u32string name = letters.substr(first, LETTERS_A_NAME);
        // What was drawn earlier in a frame stays where it was until the frame has been shown.
        const Rect firstUv = font->GlyphOf(name[0]).uv;
        const auto firstPixels = pixelsUnder(firstUv);
        // Drawing the rest of the name may need room in a full atlas. That room must not come from
        // the first letter, which this frame already uses.
        for (const char32_t letter : name) static_cast<void>(font->GlyphOf(letter));
        EXPECT_TRUE(pixelsUnder(firstUv) == firstPixels) << "in the frame that first shows " << first;
        engine.RunFrames(1);

        // The second frame asks for each letter again. Each must have ink at its place, and no two
        // different places may overlap, which would show one letter inside another.
        std::vector<Rect> taken;
        for (const char32_t letter : name) {
            const Font::Glyph& glyph = font->GlyphOf(letter);
            const auto pixels = pixelsUnder(glyph.uv);
            // Emptiness is tested first because the largest of no values is undefined.
            EXPECT_TRUE(!pixels.empty() && std::ranges::max(pixels) > 128) << "U+" << std::hex << unsigned(letter);
            // Letters that the face lacks share the question mark's place.
            const auto overlaps = [&](const Rect& other) {
                // The comparisons are strict, so places that merely touch along an edge do not
                // count as overlapping.
                return other != glyph.uv && other.x < glyph.uv.max().x && glyph.uv.x < other.max().x &&
                       other.y < glyph.uv.max().y && glyph.uv.y < other.max().y;
            };
            EXPECT_TRUE(std::ranges::none_of(taken, overlaps)) << "U+" << std::hex << unsigned(letter);
            taken.push_back(glyph.uv);
        }
        engine.RunFrames(1);
    }
}

TEST(Utf8, TurnsEachMalformedSequenceIntoOneReplacement) {
    EXPECT_EQ(DecodeUtf8("Zoë ★🏁"), U"Zoë ★🏁");
    // A stray continuation byte gives one replacement. A lead byte without its continuation gives
    // one and leaves the ! after it in place, and the two bytes cut off at the end give one
    // between them.
    EXPECT_EQ(DecodeUtf8("\x80Zo\xC3!\xE2\x98"), U"\uFFFDZo\uFFFD!\uFFFD");
    // Overlong forms, a surrogate half and a code beyond the last.
    EXPECT_EQ(DecodeUtf8("\xC1\x81|\xE0\x80\xAF|\xED\xA0\x80|\xF4\x90\x80\x80"), U"\uFFFD|\uFFFD|\uFFFD|\uFFFD");
}

TEST(Utf8, IsUtf8RefusesWhatTheDecoderWouldReplace) {
    // The refused texts are a stray continuation, sequences cut short at the end or by another
    // character, an overlong zero, a surrogate half, a code past the last and a five-byte form.
    struct Case {
        std::string_view text;
        bool wellFormed;
    };
    // A replacement character that is really written there is as good as any other.
    for (auto [text, wellFormed] : {Case{"", true},
                                    {"Zo\xC3\xAB \xE2\x98\x85\xF0\x9F\x8F\x81", true},
                                    {"\xEF\xBF\xBD", true},
                                    {"\x80", false},
                                    {"Zo\xC3", false},
                                    {"\xE2\x98!", false},
                                    {"\xC0\x80", false},
                                    {"\xED\xA0\x80", false},
                                    {"\xF4\x90\x80\x80", false},
                                    {"\xF8\x88\x80\x80\x80", false}})
        EXPECT_EQ(IsUtf8(text), wellFormed) << testing::PrintToString(std::string(text));
}

TEST(Grid, ClosesUpAroundAHiddenChild) {
    TestEngine engine;
    const auto grid = TestEngine::Build(R"({"components": {"Grid": {"cell": [200, 100], "columns": 3}},
                                            "children": [{}, {}, {}, {}]})");
    const auto& cells = grid->transform().children();
    // Three columns of 200 are centred on zero at -200, 0 and 200, and two rows of 100 at 50 and
    // -50. The fourth child starts the second row at the left, since the full row above sets the
    // width.
    EXPECT_EQ(cells[2]->localPosition(), (Vector3{200, 50, 0}));
    EXPECT_EQ(cells[3]->localPosition(), (Vector3{-200, -50, 0}));
    cells[1]->gameObject().SetActive(false);
    // Three children are left for a single row, so the last moves up into its third column. The
    // new positions are read after the next frame.
    grid->GetComponent<Grid>()->RepositionLater();
    engine.RunFrames(1);
    EXPECT_EQ(cells[3]->localPosition(), (Vector3{200, 0, 0}));
    cells[2]->gameObject().SetActive(false);
    grid->GetComponent<Grid>()->RepositionLater();
    engine.RunFrames(1);
    // With two left the block is only two columns wide, which puts them at -100 and 100.
    EXPECT_EQ(cells[0]->localPosition(), (Vector3{-100, 0, 0})) << "a short row is centred";
    EXPECT_EQ(cells[3]->localPosition(), (Vector3{100, 0, 0}));
}

TEST(AnimationGroup, ReversesFromWhereItStandsAndCompletesOnlyTheLatestPlay) {
    TestEngine engine;
    const auto screen = TestEngine::Build(R"({
        "components": {"WidgetAnimation": {"group": 1, "position": [[0, 0], [100, 0]], "duration": 1, "ease": "Linear"}},
        "children": [{"components": {"WidgetAnimation": {"group": 1, "scale": [0, 1], "duration": 0.1}}},
                     {"active": false, "components": {"WidgetAnimation": {"group": 1, "scale": [0, 1]}}},
                     {"components": {"WidgetAnimation": {"group": 2, "scale": [0, 1]}}}]})");
    AnimationGroup group;
    // The last child belongs to group 2 and stays out, which is why its scale is still one at the
    // end.
    group.Collect(*screen, 1);
    std::string heard;
    group.PlayForward([&] { heard += "opened "; });
    engine.RunSeconds(0.5f);
    group.PlayReverse([&] { heard += "closed "; });
    engine.RunSeconds(0.25f);
    // Half a second forwards reaches 50, and a quarter back leaves 25. Starting the reverse from
    // the far end would give 75.
    EXPECT_NEAR(screen->transform().localPosition().x, 25.0f, 1.0f);
    // The child's tenth of a second is long over by now, so completion waits for the slowest
    // animation. The forward callback was dropped when the reverse began.
    EXPECT_EQ(heard, "");
    engine.RunSeconds(0.3f);
    EXPECT_EQ(heard, "closed ");
    EXPECT_EQ(screen->transform().children()[2]->localScale(), Vector3::ONE);
}

}  // namespace
