#pragma once

#include <optional>
#include <span>

#include "platform/multiplayer/wire/Messages.h"

namespace Wire {

/// A message as it travels.
struct Packet {
    Bytes bytes;
    /// Else it may be lost, and is never delivered after a later one. States and clock readings go that way: the next
    /// is on its way before a lost one could be sent again, and must not wait for it.
    bool reliable = true;
};

[[nodiscard]] Packet Encode(const Request& request);
[[nodiscard]] Packet Encode(const Notice& notice);

// Nothing unless the bytes are exactly one well-formed message within the limits. Any bytes at all may be passed.
// The `Values` inside are passed on as they come: whoever uses them checks them.
[[nodiscard]] std::optional<Request> DecodeRequest(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::optional<Notice> DecodeNotice(std::span<const std::uint8_t> bytes);

}  // namespace Wire
