#pragma once

#include <cstdint>
#include <span>

namespace Wire {

/// Whether a raw datagram holds a piece of a packet that is said to come in more pieces than any of ours does. ENet
/// sets a table aside for that many, so that a few datagrams could claim gigabytes. Any bytes at all may be passed.
[[nodiscard]] bool ClaimsTooManyFragments(std::span<const std::uint8_t> datagram);

}  // namespace Wire
