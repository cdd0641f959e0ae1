#pragma once

#include <cstdint>
#include <exception>
#include <span>
#include <string_view>

#include "core/save/snapshot/SnapshotFormat.h"

namespace PellomarKit::SaveSystem::Snapshot {

/// Unwinds the reader from wherever a content stops making sense. It never leaves `Snapshot::Read`.
struct Malformed : std::exception {};

inline void Require(bool condition) {
    if (!condition) throw Malformed{};
}

/// A cursor over untrusted bytes that throws `Malformed` rather than read past their end.
class SnapshotInput {
public:
    explicit SnapshotInput(std::span<const std::uint8_t> content) : rest(content) {}

    std::span<const std::uint8_t> Bytes(size_t count);
    std::uint8_t Byte() { return Bytes(1).front(); }
    Record RecordKind() { return static_cast<Record>(Byte()); }
    std::int32_t Int32();
    /// A number of items of at least a byte each, so no more than there are bytes left.
    size_t Count();
    /// Length-prefixed, well-formed UTF-8. The view points into the content.
    std::string_view Text();

    [[nodiscard]] bool AtEnd() const { return rest.empty(); }

private:
    size_t TextLength();

    std::span<const std::uint8_t> rest;
};

}  // namespace PellomarKit::SaveSystem::Snapshot
