#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

/// The named values that a player publishes to their room, in the order in which they were set.
using PlayerProperty = std::variant<std::string, std::int32_t>;
using PlayerProperties = std::vector<std::pair<std::string, PlayerProperty>>;
