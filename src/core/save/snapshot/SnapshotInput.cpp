/*
 * Decodes the primitive values of a snapshot from a shrinking view of the content. Every read ends
 * up in `Bytes`, which checks the count against what is left before it moves the cursor, so the
 * other methods need no end check of their own. A failed check throws `Malformed`, and the reader
 * gives up on the whole content.
 */
#include "core/save/snapshot/SnapshotInput.h"

#include "engine/widgets/text/Utf8.h"

namespace PellomarKit::SaveSystem::Snapshot {
namespace {

constexpr int MAX_LENGTH_GROUPS = 5;

}  // namespace

std::span<const std::uint8_t> SnapshotInput::Bytes(size_t count) {
    Require(count <= rest.size());
    const auto taken = rest.first(count);
    rest = rest.subspan(count);
    return taken;
}

std::int32_t SnapshotInput::Int32() {
    std::uint32_t number = 0;
    // The lowest byte comes first: 01 02 00 00 gives 1 + (2 << 8) = 513. Gathering the bits
    // unsigned keeps the shift into the top bit well defined.
    for (int shift = 0; shift < 32; shift += 8) number |= std::uint32_t{Byte()} << shift;
    return static_cast<std::int32_t>(number);
}

size_t SnapshotInput::Count() {
    const std::int32_t count = Int32();
    // The sign is tested first, because a negative count cast to `size_t` would become huge.
    Require(count >= 0 && static_cast<size_t>(count) <= rest.size());
    return static_cast<size_t>(count);
}

std::string_view SnapshotInput::Text() {
    const auto bytes = Bytes(TextLength());
    const std::string_view text{reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    Require(IsUtf8(text));
    return text;
}

size_t SnapshotInput::TextLength() {
    std::uint64_t length = 0;
    for (int group = 0; group < MAX_LENGTH_GROUPS; ++group) {
        const std::uint8_t byte = Byte();
        length |= static_cast<std::uint64_t>(byte & LENGTH_GROUP_MASK) << (group * LENGTH_GROUP_BITS);
        if (byte & LENGTH_CONTINUES) continue;
        // Checked only once the group without the continuation flag has arrived. A fifth group
        // that still has the flag ends the loop and throws.
        Require(length <= rest.size());
        return static_cast<size_t>(length);
    }
    throw Malformed{};
}

}  // namespace PellomarKit::SaveSystem::Snapshot
