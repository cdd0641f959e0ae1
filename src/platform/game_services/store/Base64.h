#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// How a snapshot's bytes travel in JSON.
namespace Base64 {

[[nodiscard]] std::string Encode(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);

}  // namespace Base64
