/*
 * Parses a saved map of texts in one forward pass and accepts only the record layout it expects.
 * `Read` builds a `Reader`, whose `ReadContent` takes the header, the map's class record, the
 * comparer, the optional pair array and the end marker, in that order. The methods share one
 * cursor, so each must consume exactly its own bytes or the next one starts in the wrong place.
 * Texts are remembered by id as they are met, because later records may refer back to them. Any
 * mismatch throws `Malformed`, which `Read` turns into an empty result.
 */
#include <map>
#include <set>

#include "core/save/snapshot/Snapshot.h"
#include "core/save/snapshot/SnapshotInput.h"

namespace PellomarKit::SaveSystem::Snapshot {
namespace {

/// A five-byte reference can repeat a text of any length, so a small content could otherwise fill the memory.
constexpr size_t MAX_REPEATED_BYTES = 16 << 20;

/// Bytes by primitive type code; 0 where the code is unassigned or its size varies.
constexpr size_t PRIMITIVE_SIZES[] = {0, 1, 1, 0, 0, 0, 8, 2, 4, 8, 1, 4, 8, 8, 2, 4, 8};

// One member as its class declares it. `primitiveType` is filled in only for the kinds `Primitive`
// and `PrimitiveArray`, and stays 0 for the rest.
struct Member {
    std::string_view name;
    MemberKind kind = MemberKind::Primitive;
    std::uint8_t primitiveType = 0;
};

struct ClassRecord {
    std::int32_t id = 0;
    std::string_view type;
    std::vector<Member> members;
};

// What the map's members said. The optionals tell a member that was absent from one that held 0.
struct MapRecord {
    std::optional<std::int32_t> hashSize;
    std::optional<std::int32_t> comparerId;
    std::optional<std::int32_t> pairArrayId;
};

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> content) : in(content) {}

    Pairs ReadContent() {
        const MapRecord map = ReadMap(ReadHeader());
        Require(map.hashSize && map.comparerId && *map.hashSize >= 0);
        // A pair array must be present exactly when the hash size is above 0. The size serves only
        // for this test, since the array carries its own count.
        Require(map.pairArrayId.has_value() == (*map.hashSize > 0));
        SkipComparer(*map.comparerId);

        Pairs pairs = map.pairArrayId ? ReadPairs(*map.pairArrayId) : Pairs{};
        // Bytes after the end marker make the content malformed, even if all the pairs were read.
        Require(in.RecordKind() == Record::End && in.AtEnd());
        return pairs;
    }

private:
    /// Returns the id of the root object.
    std::int32_t ReadHeader() {
        Require(in.RecordKind() == Record::Header);
        const std::int32_t rootId = in.Int32();
        in.Int32();  // the id of the headers, which saved games do not have
        Require(in.Int32() == MAJOR_VERSION && in.Int32() == MINOR_VERSION);
        return rootId;
    }

    MapRecord ReadMap(std::int32_t id) {
        const ClassRecord record = ReadClass();
        Require(record.id == id && record.type == MAP_TYPE);

        MapRecord map;
        // The values lie in the order in which the class listed its members, so they are matched
        // by name as they come. A member with another name, such as "Version", still has to be
        // skipped to bring the cursor to the next value.
        for (const Member& member : record.members) {
            if (member.name == "HashSize")
                map.hashSize = ReadInt32Member(member);
            else if (member.name == "Comparer")
                map.comparerId = ReadReferenceMember(member);
            else if (member.name == "KeyValuePairs")
                map.pairArrayId = ReadReferenceMember(member);
            else
                SkipMember(member);
        }
        return map;
    }

    void SkipComparer(std::int32_t id) {
        const ClassRecord record = ReadClass();
        Require(record.id == id);
        // The comparer's type and values do not matter here, but its bytes lie between the map and
        // the array and must be consumed.
        for (const Member& member : record.members) SkipMember(member);
    }

    Pairs ReadPairs(std::int32_t arrayId) {
        Require(in.RecordKind() == Record::Array && in.Int32() == arrayId);
        Require(in.Byte() == SINGLE_DIMENSION && in.Int32() == 1);
        const size_t count = in.Count();
        Require(static_cast<MemberKind>(in.Byte()) == MemberKind::SystemClass && in.Text() == PAIR_TYPE);

        Pairs pairs;
        std::set<std::string_view> keys;
        std::int32_t pairClassId = 0;
        for (size_t i = 0; i < count; ++i) {
            // Only the first pair spells out its class. Each later one quotes that class's id,
            // which is why the id is kept across the loop.
            if (i == 0)
                pairClassId = ReadPairClass();
            else
                ReadPairClassReference(pairClassId);

            const auto key = ReadString(in.RecordKind());
            // A null key or a repeated one rejects the whole content rather than letting one entry
            // win.
            Require(key && keys.insert(*key).second);
            // A pair with a null value is left out of the result, yet its key stays in `keys`, so
            // a second pair with that key still fails.
            if (const auto value = ReadString(in.RecordKind())) pairs.emplace_back(*key, *value);
        }
        return pairs;
    }

    std::int32_t ReadPairClass() {
        const ClassRecord record = ReadClass();
        const auto isText = [&](size_t index, std::string_view name) {
            return record.members[index].name == name && record.members[index].kind == MemberKind::String;
        };
        // The size test must come before `isText`, which indexes `members` without a check of its
        // own.
        Require(record.type == PAIR_TYPE && record.members.size() == 2 && isText(0, "key") && isText(1, "value"));
        return record.id;
    }

    void ReadPairClassReference(std::int32_t pairClassId) {
        Require(in.RecordKind() == Record::ClassWithId);
        in.Int32();  // the pair's own id, which nothing refers to
        Require(in.Int32() == pairClassId);
    }

    /// Nothing for a null record.
    std::optional<std::string_view> ReadString(Record record) {
        if (record == Record::Null) return std::nullopt;
        Require(record == Record::String || record == Record::Reference);

        const std::int32_t id = in.Int32();
        if (record == Record::String) {
            // An id may be defined only once, since a second text under it would make references
            // ambiguous.
            const auto [entry, isNew] = stringsById.emplace(id, in.Text());
            Require(isNew);
            return entry->second;
        }
        const auto earlier = stringsById.find(id);
        Require(earlier != stringsById.end());
        // Only repeats count towards the limit, not the text's first appearance. A text of 1 MiB
        // can be referred to 16 times, which reaches 16 << 20 bytes exactly; the 17th reference
        // throws.
        repeatedBytes += earlier->second.size();
        Require(repeatedBytes <= MAX_REPEATED_BYTES);
        return earlier->second;
    }

    /// Reads up to the member values, which follow in the order of `members`.
    ClassRecord ReadClass() {
        Require(in.RecordKind() == Record::SystemClass);
        ClassRecord record;
        record.id = in.Int32();
        record.type = in.Text();
        // `Count` refuses more members than there are bytes left, which bounds this allocation by
        // the size of the content.
        record.members.resize(in.Count());
        // The declaration is stored by column: all names, then all kinds, then the extra type
        // details. Merging these loops would read the bytes in the wrong order.
        for (Member& member : record.members) member.name = in.Text();
        for (Member& member : record.members) member.kind = static_cast<MemberKind>(in.Byte());
        for (Member& member : record.members) ReadMemberType(member);
        return record;
    }

    void ReadMemberType(Member& member) {
        // Kinds past the last known one are refused, because there is no telling how many bytes of
        // detail follow them.
        Require(member.kind <= MemberKind::PrimitiveArray);
        if (member.kind == MemberKind::Primitive || member.kind == MemberKind::PrimitiveArray)
            member.primitiveType = in.Byte();
        // The class name is read only to move past it; nothing compares it.
        if (member.kind == MemberKind::SystemClass || member.kind == MemberKind::Class) in.Text();
        if (member.kind == MemberKind::Class) in.Int32();  // the library that holds the class
    }

    std::int32_t ReadInt32Member(const Member& member) {
        Require(member.kind == MemberKind::Primitive && member.primitiveType == INT32_PRIMITIVE);
        return in.Int32();
    }

    std::int32_t ReadReferenceMember(const Member& member) {
        // The kind comes from the class declaration, while the record byte belongs to the value
        // itself, so both are checked before the id is read.
        Require(member.kind == MemberKind::SystemClass && in.RecordKind() == Record::Reference);
        return in.Int32();
    }

    void SkipMember(const Member& member) {
        // A primitive member's value stands bare, without a record byte in front, so it has to be
        // handled before `RecordKind` is called.
        if (member.kind == MemberKind::Primitive) return SkipPrimitive(member.primitiveType);
        const Record record = in.RecordKind();
        if (record == Record::TypedPrimitive) return SkipPrimitive(in.Byte());
        // Going through `ReadString` also stores a skipped text under its id, so that a later
        // reference to it still resolves. A record that is neither null, a text nor a reference to
        // a known text throws.
        ReadString(record);
    }

    void SkipPrimitive(std::uint8_t type) {
        // Type 8 skips 4 bytes. Type 3 has size 0 and type 17 lies past the table, so both throw,
        // as their length is unknown.
        Require(type < std::size(PRIMITIVE_SIZES) && PRIMITIVE_SIZES[type] > 0);
        in.Bytes(PRIMITIVE_SIZES[type]);
    }

    SnapshotInput in;
    std::map<std::int32_t, std::string_view> stringsById;
    size_t repeatedBytes = 0;
};

}  // namespace

// Returns nothing for malformed content, and an empty list for a valid map without pairs. Other
// exceptions, such as a failed allocation, pass through to the caller.
std::optional<Pairs> Read(std::span<const std::uint8_t> content) {
    try {
        return Reader(content).ReadContent();
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

}  // namespace PellomarKit::SaveSystem::Snapshot
