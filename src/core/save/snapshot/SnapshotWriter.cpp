/*
 * Serialises pairs of texts into the record sequence that `Read` accepts: header, map, comparer,
 * pair array if there are pairs, end marker. `Write` drives the helpers, which append to one
 * shared `Output`. The ids are fixed constants or counted up from them, so the references written
 * in the map match records that are only written later.
 */
#include <string_view>

#include "core/save/snapshot/Snapshot.h"
#include "core/save/snapshot/SnapshotFormat.h"

namespace PellomarKit::SaveSystem::Snapshot {
namespace {

constexpr std::int32_t NO_HEADERS = -1;
constexpr std::int32_t MAP_ID = 1;
constexpr std::int32_t COMPARER_ID = 2;
constexpr std::int32_t ARRAY_ID = 3;
constexpr std::int32_t FIRST_PAIR_ID = 4;  ///< pairs are value types, which the format numbers negatively
constexpr std::int32_t IDS_PER_PAIR = 3;   ///< the pair, its key, its value
constexpr std::int32_t ARRAY_RANK = 1;

/// Appends values in the format's encodings, chosen by their types.
class Output {
public:
    // The fold over the comma operator writes the arguments from left to right. Overload
    // resolution picks the encoding, so an argument's type decides its width: a plain `4` takes
    // four bytes, a `Record` one.
    template <class... Values>
    void Put(const Values&... values) {
        (PutOne(values), ...);
    }

    std::vector<std::uint8_t> bytes;

private:
    void PutOne(std::uint8_t byte) { bytes.push_back(byte); }
    void PutOne(Record record) { PutOne(static_cast<std::uint8_t>(record)); }
    void PutOne(MemberKind kind) { PutOne(static_cast<std::uint8_t>(kind)); }

    void PutOne(std::int32_t number) {
        // Lowest byte first, as `SnapshotInput::Int32` reads it: -4 becomes FC FF FF FF.
        for (int shift = 0; shift < 32; shift += 8) PutOne(static_cast<std::uint8_t>(number >> shift));
    }

    void PutOne(std::string_view text) {
        size_t length = text.size();
        // Writes the lowest group first and flags every byte but the last as continued. An empty
        // text skips the loop and gets a single zero length byte.
        for (; length > LENGTH_GROUP_MASK; length >>= LENGTH_GROUP_BITS)
            PutOne(static_cast<std::uint8_t>(length | LENGTH_CONTINUES));
        PutOne(static_cast<std::uint8_t>(length));
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
};

void PutMap(Output& out, std::int32_t count) {
    // The four names, their kinds, their type details and their values must all keep the same
    // member order, since the reader pairs them up by position.
    out.Put(Record::SystemClass, MAP_ID, MAP_TYPE, 4, "Version", "Comparer", "HashSize", "KeyValuePairs");
    out.Put(MemberKind::Primitive, MemberKind::SystemClass, MemberKind::Primitive, MemberKind::SystemClass);
    out.Put(INT32_PRIMITIVE, COMPARER_TYPE, INT32_PRIMITIVE, PAIR_ARRAY_TYPE);
    // The count is written twice, once as the value of "Version" and once as "HashSize".
    out.Put(count, Record::Reference, COMPARER_ID, count, Record::Reference, ARRAY_ID);
}

// Leaves "KeyValuePairs" out altogether, because the reader refuses a pair array beside a hash
// size of 0.
void PutEmptyMap(Output& out) {
    out.Put(Record::SystemClass, MAP_ID, MAP_TYPE, 3, "Version", "Comparer", "HashSize");
    out.Put(MemberKind::Primitive, MemberKind::SystemClass, MemberKind::Primitive);
    out.Put(INT32_PRIMITIVE, COMPARER_TYPE, INT32_PRIMITIVE);
    out.Put(0, Record::Reference, COMPARER_ID, 0);
}

void PutPairs(Output& out, std::span<const Pair> pairs) {
    out.Put(Record::Array, ARRAY_ID, SINGLE_DIMENSION, ARRAY_RANK, static_cast<std::int32_t>(pairs.size()),
            MemberKind::SystemClass, PAIR_TYPE);

    std::int32_t id = FIRST_PAIR_ID;
    for (const auto& [key, value] : pairs) {
        // The first pair defines the class under id -4, and later ones only quote it. The ids run
        // -4, 5, 6 for the first pair with its key and value, then -7, 8, 9 for the second.
        if (id == FIRST_PAIR_ID)
            out.Put(Record::SystemClass, -id, PAIR_TYPE, 2, "key", "value", MemberKind::String, MemberKind::String);
        else
            out.Put(Record::ClassWithId, -id, -FIRST_PAIR_ID);
        out.Put(Record::String, id + 1, key, Record::String, id + 2, value);
        id += IDS_PER_PAIR;
    }
}

}  // namespace

// The keys must be distinct and all texts valid UTF-8, or `Read` will reject the result.
std::vector<std::uint8_t> Write(std::span<const Pair> pairs) {
    Output out;
    out.Put(Record::Header, MAP_ID, NO_HEADERS, MAJOR_VERSION, MINOR_VERSION);
    if (pairs.empty())
        PutEmptyMap(out);
    else
        PutMap(out, static_cast<std::int32_t>(pairs.size()));
    // The comparer has 0 members, so no values follow it. It must stand between the map and the
    // array, where the reader looks for it.
    out.Put(Record::SystemClass, COMPARER_ID, COMPARER_TYPE, 0);
    if (!pairs.empty()) PutPairs(out, pairs);
    out.Put(Record::End);
    // A member of a local is not moved implicitly on return, so without `std::move` the whole
    // buffer would be copied.
    return std::move(out.bytes);
}

}  // namespace PellomarKit::SaveSystem::Snapshot
