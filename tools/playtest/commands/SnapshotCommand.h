#pragma once

#include <string>

/// Prints a cloud snapshot's entries as one JSON object. Throws when the game's reader refuses the content.
bool ReadSnapshot(const std::string& file);

/// Writes the JSON object of texts on standard input, in its order, as a cloud snapshot. Throws on any other input.
bool WriteSnapshot(const std::string& file);
