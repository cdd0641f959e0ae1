#include <cassert>

#include "platform/multiplayer/wire/Packet.h"

/// No packet may crash the game's decoder, and whatever it accepts must survive being written and read again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (const auto notice = Wire::DecodeNotice({data, size})) {
        const Wire::Bytes written = Wire::Encode(*notice).bytes;
        assert(Wire::Encode(Wire::DecodeNotice(written).value()).bytes == written);
    }
    return 0;
}
