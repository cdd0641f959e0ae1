#include "playtest/commands/ScriptLine.h"

#include <fmt/core.h>

#include <iomanip>
#include <sstream>

#include "engine/base/Text.h"
#include "playtest/PlayedGame.h"

std::vector<ScriptLine> ScriptLine::ReadAll(std::istream& script) {
    std::vector<ScriptLine> lines;
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        // A script saved with Windows line ends would otherwise echo a carriage return in its failures, which sends a
        // terminal back over the line number.
        if (text.ends_with('\r')) text.pop_back();
        ScriptLine line{++number, text};
        std::istringstream words(text);
        if (!(words >> line.step) || line.step.starts_with('#')) continue;
        while (!(words >> std::ws).eof() && words.peek() != '#') {
            std::string word;
            // Left open, a quote would swallow the rest of the line, and the step would run without what was in it.
            if (!(words >> std::quoted(word)))
                throw PlaytestFailure(fmt::format("line {}, `{}`: a quote is left open", number, text));
            line.arguments.push_back(std::move(word));
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

const std::string& ScriptLine::Word(std::size_t index) const {
    if (index >= arguments.size()) throw PlaytestFailure("the step needs more arguments");
    return arguments[index];
}

float ScriptLine::Number(std::size_t index) const {
    const std::optional<float> value = Text::Parse<float>(Word(index));
    if (!value || !std::isfinite(*value)) throw PlaytestFailure("\"" + Word(index) + "\" is not a number");
    return *value;
}

float ScriptLine::Seconds(std::size_t index) const {
    const float seconds = Number(index);
    if (seconds < 0.0f) throw PlaytestFailure("\"" + Word(index) + "\" seconds would turn the game's clock back");
    return seconds;
}

float ScriptLine::SecondsOr(std::size_t index, float fallback) const {
    return index < arguments.size() ? Seconds(index) : fallback;
}

float ScriptLine::Fraction(std::size_t index) const {
    const float fraction = Number(index);
    if (fraction < 0.0f || fraction > 1.0f)
        throw PlaytestFailure(Word(index) + " is off the screen, which runs from 0 to 1");
    return fraction;
}
