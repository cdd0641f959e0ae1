#include "engine/base/SettingsFileFormat.h"

#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

std::string_view WithoutComment(std::string_view line) {
    // Only a value that begins with a quote is quoted, as the parser sees it: in a bare value such as /media/Jörg's an
    // apostrophe is a letter, and a comment after it is still a comment.
    const std::size_t equals = line.find('=');
    const std::size_t valueStart =
        equals == std::string_view::npos ? equals : line.find_first_not_of(" \t", equals + 1);
    char quote = 0;  ///< the one that opened the quoted value we are in, such as the " of "Jörg's games #2"
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (i == valueStart && IsQuote(line[i])) {
            quote = line[i];
        } else if (line[i] == quote) {
            quote = 0;
        } else if (line[i] == '#' && quote == 0) {
            return line.substr(0, i);
        }
    }
    return line;
}

}  // namespace

SettingsFileFormat::SettingsFileFormat() {
    // The parser would end a value at any `#`, even one in a quoted folder such as "/media/Season #2", so comments are
    // cut before it sees the lines. No line holds a line feed.
    commentChar = '\n';
}

std::vector<CLI::ConfigItem> SettingsFileFormat::from_config(std::istream& input) const {
    std::string text(std::istreambuf_iterator<char>(input), {});
    // Editors that save UTF-8 with a byte-order mark would otherwise glue it to the first option's name, and the whole
    // file would be refused.
    if (text.starts_with(BYTE_ORDER_MARK)) text.erase(0, BYTE_ORDER_MARK.size());

    std::istringstream lines(text);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        kept += WithoutComment(line);
        kept += '\n';
    }
    std::istringstream withoutComments(kept);
    return CLI::ConfigTOML::from_config(withoutComments);
}
