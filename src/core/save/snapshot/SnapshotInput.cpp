#include "core/save/snapshot/SnapshotInput.h"

#include <bit>

namespace PellomarKit::SaveSystem::Snapshot {
namespace {

constexpr int MAX_LENGTH_GROUPS = 5;

constexpr char32_t SMALLEST_CODE_POINT_OF_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
constexpr char32_t FIRST_SURROGATE = 0xD800;
constexpr char32_t LAST_SURROGATE = 0xDFFF;
constexpr char32_t LAST_CODE_POINT = 0x10FFFF;

bool IsUtf8(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const auto length = static_cast<size_t>(std::countl_one(bytes.front()));
        if (length == 0) {
            bytes = bytes.subspan(1);
            continue;
        }
        if (length == 1 || length > 4 || length > bytes.size()) return false;

        char32_t code = bytes.front() & (0x7F >> length);
        for (const std::uint8_t next : bytes.subspan(1, length - 1)) {
            if (std::countl_one(next) != 1) return false;
            code = code << 6 | (next & 0x3F);
        }
        if (code < SMALLEST_CODE_POINT_OF_LENGTH[length] || code > LAST_CODE_POINT) return false;
        if (code >= FIRST_SURROGATE && code <= LAST_SURROGATE) return false;
        bytes = bytes.subspan(length);
    }
    return true;
}

}  // namespace

std::span<const std::uint8_t> SnapshotInput::Bytes(size_t count) {
    Require(count <= rest.size());
    const auto taken = rest.first(count);
    rest = rest.subspan(count);
    return taken;
}

std::int32_t SnapshotInput::Int32() {
    std::uint32_t number = 0;
    for (int shift = 0; shift < 32; shift += 8) number |= std::uint32_t{Byte()} << shift;
    return static_cast<std::int32_t>(number);
}

size_t SnapshotInput::Count() {
    const std::int32_t count = Int32();
    Require(count >= 0 && static_cast<size_t>(count) <= rest.size());
    return static_cast<size_t>(count);
}

std::string_view SnapshotInput::Text() {
    const auto bytes = Bytes(TextLength());
    Require(IsUtf8(bytes));
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

size_t SnapshotInput::TextLength() {
    std::uint64_t length = 0;
    for (int group = 0; group < MAX_LENGTH_GROUPS; ++group) {
        const std::uint8_t byte = Byte();
        length |= static_cast<std::uint64_t>(byte & LENGTH_GROUP_MASK) << (group * LENGTH_GROUP_BITS);
        if (byte & LENGTH_CONTINUES) continue;
        Require(length <= rest.size());
        return static_cast<size_t>(length);
    }
    throw Malformed{};
}

}  // namespace PellomarKit::SaveSystem::Snapshot
