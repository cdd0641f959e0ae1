#pragma once

#include <cstdint>

/// Counts what the program takes from the heap with `new`, so that a benchmark can show that its loop takes nothing.
namespace Allocations {

[[nodiscard]] std::uint64_t Count();

}  // namespace Allocations
