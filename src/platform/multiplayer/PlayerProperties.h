#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

/// One of a player's published values: a text or a whole number.
using PlayerProperty = std::variant<std::string, std::int32_t>;
/// The named values that a player publishes to their room, in the order in which they were set.
using PlayerProperties = std::vector<std::pair<std::string, PlayerProperty>>;
