#include "engine/widgets/text/Utf8.h"

#include <bit>

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t REPLACEMENT = 0xFFFD;
    constexpr int LONGEST_SEQUENCE = 4;
    const auto byteAt = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };

    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = byteAt(i++);
        const int length = std::countl_one(lead);
        if (length == 0 || length == 1 || length > LONGEST_SEQUENCE) {
            characters += length == 0 ? lead : REPLACEMENT;
            continue;
        }
        char32_t character = lead & (0x7Fu >> length);
        int missing = length - 1;
        for (; missing > 0 && i < text.size() && std::countl_one(byteAt(i)) == 1; --missing) {
            character = character << 6 | (byteAt(i++) & 0x3Fu);
        }
        characters += missing == 0 ? character : REPLACEMENT;
    }
    return characters;
}
