/*
 * Works on bytes with plain ASCII rules, which leaves multi-byte UTF-8 characters whole. `Trim`
 * and `FirstCharacters` return views into the caller's text, which must outlive them, while the
 * case, split, join and number helpers build new strings.
 */
#include "engine/base/Text.h"

namespace Text {
namespace {

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& letter : shifted) {
        if (letter >= fromA && letter <= fromA + ('z' - 'a')) letter = static_cast<char>(letter - fromA + toA);
    }
    return shifted;
}

}  // namespace

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    return ToLower(text).find(ToLower(part)) != std::string::npos;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character, so only the others use up `count`.
        // "Jörg" with a count of 2 is cut at the r, after the three bytes of "Jö".
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (!continuation && count-- == 0) return text.substr(0, i);
    }
    return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t end = text.find(separator);
        // Without a further separator `end` is npos and the piece is all that remains. "a,,b"
        // gives "a", "" and "b".
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}

std::string WithThousands(long long number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Works from the right, so an inserted comma never shifts the places still to come. For
    // -1234567 they are 5 and 2, giving -1,234,567; for -123 the place is 1, just after the minus
    // sign, and gets none.
    for (int place = static_cast<int>(text.size()) - 3; place > firstDigit; place -= 3) text.insert(place, ",");
    return text;
}

}  // namespace Text
