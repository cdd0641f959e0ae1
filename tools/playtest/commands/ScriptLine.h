#pragma once

#include <iosfwd>
#include <string>
#include <vector>

/// One step of a play script. Asking for an argument that is missing or of the wrong kind throws `PlaytestFailure`.
struct ScriptLine {
    int number = 0;
    std::string text;
    std::string step;
    std::vector<std::string> arguments;  ///< without their quotes

    /// Leaves out blank lines and comments.
    [[nodiscard]] static std::vector<ScriptLine> ReadAll(std::istream& script);

    [[nodiscard]] const std::string& Word(std::size_t index) const;
    [[nodiscard]] float Number(std::size_t index) const;
    /// How long a step may take, which cannot be negative: the game's clock never runs backwards.
    [[nodiscard]] float Seconds(std::size_t index) const;
    [[nodiscard]] float SecondsOr(std::size_t index, float fallback) const;
    /// A share of the screen's width or height, from 0 to 1: no finger can touch beyond its edges.
    [[nodiscard]] float Fraction(std::size_t index) const;
};
