#include "engine/widgets/text/Utf8.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool Prints(char32_t character) {
    // The controls, the marks of width and direction, the selectors of a variant, the soft hyphen and the other marks
    // that only steer how their neighbours are drawn, the surrogates, and what is no character.
    constexpr std::pair<char32_t, char32_t> UNPRINTABLE[] = {
        {0, 0x1F},        {0x7F, 0x9F},     {0xAD, 0xAD},          {0x34F, 0x34F},     {0x61C, 0x61C},
        {0x180B, 0x180F}, {0x200B, 0x200F}, {0x2028, 0x202E},      {0x2060, 0x206F},   {0xD800, 0xDFFF},
        {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {REPLACEMENT, 0xFFFF}, {0xE0000, 0xE0FFF}, {0x110000, 0x1FFFFF}};
    return std::ranges::none_of(UNPRINTABLE,
                                [=](auto range) { return character >= range.first && character <= range.second; });
}

void AppendUtf8(std::string& text, char32_t character) {
    constexpr unsigned LEADS[] = {0x00, 0xC0, 0xE0, 0xF0};
    int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(LEADS[following] | character >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80u | (character >> 6 * following & 0x3Fu));
}

/// Reads the character whose sequence starts at `i`, and moves `i` past its lead and those of the continuation bytes
/// that the lead asks for which are there. A continuation byte beyond them begins a malformed sequence of its own, and
/// a malformed sequence reads as nothing.
std::optional<char32_t> ReadCharacter(std::string_view text, std::size_t& i) {
    constexpr int LONGEST_SEQUENCE = 4;
    const auto byteAt = [text](std::size_t at) { return static_cast<unsigned char>(text[at]); };

    const unsigned char lead = byteAt(i++);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > LONGEST_SEQUENCE) return std::nullopt;
    char32_t character = lead & (0x7Fu >> length);
    int missing = length - 1;
    for (; missing > 0 && i < text.size() && std::countl_one(byteAt(i)) == 1; --missing) {
        character = character << 6 | (byteAt(i++) & 0x3Fu);
    }
    // A character written with more bytes than it needs, a surrogate half, or one beyond the last is malformed too.
    constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool wellFormed = missing == 0 && character >= SMALLEST[length] && character <= 0x10FFFF &&
                            !(character >= 0xD800 && character <= 0xDFFF);
    if (!wellFormed) return std::nullopt;
    return character;
}

}  // namespace

std::string PlainText(std::string_view text, std::size_t mostCharacters) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, [](char32_t character) { return !Prints(character); });
    std::string plain;
    for (const char32_t character : characters.substr(0, mostCharacters)) AppendUtf8(plain, character);
    return plain;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) characters += ReadCharacter(text, i).value_or(REPLACEMENT);
    return characters;
}

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        if (!ReadCharacter(text, i)) return false;
    }
    return true;
}
