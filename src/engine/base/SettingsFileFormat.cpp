#include "engine/base/SettingsFileFormat.h"

#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

std::string_view WithoutComment(std::string_view line) {
    char quote = 0;  ///< the one that opened the quoted text we are in, such as the " of "Jörg's games #2"
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (quote == 0 && (line[i] == '"' || line[i] == '\'')) {
            quote = line[i];
        } else if (line[i] == quote) {
            quote = 0;
        }
        if (line[i] == '#' && quote == 0) return line.substr(0, i);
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
