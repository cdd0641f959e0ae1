#pragma once

#include <cstdint>
#include <string>

/// The record codes and type names that the snapshot's reader and writer share.
namespace PellomarKit::SaveSystem::Snapshot {

enum class Record : std::uint8_t {
    Header = 0x00,
    ClassWithId = 0x01,
    SystemClass = 0x04,
    String = 0x06,
    Array = 0x07,
    TypedPrimitive = 0x08,
    Reference = 0x09,
    Null = 0x0A,
    End = 0x0B,
};

enum class MemberKind : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

inline constexpr std::uint8_t INT32_PRIMITIVE = 0x08;
inline constexpr std::uint8_t SINGLE_DIMENSION = 0x00;
inline constexpr std::int32_t MAJOR_VERSION = 1;
inline constexpr std::int32_t MINOR_VERSION = 0;

// A text's length is written seven bits to the byte, lowest first, with the top bit set while more follow.
inline constexpr int LENGTH_GROUP_BITS = 7;
inline constexpr std::uint8_t LENGTH_GROUP_MASK = 0x7F;
inline constexpr std::uint8_t LENGTH_CONTINUES = 0x80;

inline const std::string STRING_TYPE =
    "System.String, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline const std::string TYPE_ARGUMENTS = "`2[[" + STRING_TYPE + "],[" + STRING_TYPE + "]]";
inline const std::string MAP_TYPE = "System.Collections.Generic.Dictionary" + TYPE_ARGUMENTS;
inline const std::string PAIR_TYPE = "System.Collections.Generic.KeyValuePair" + TYPE_ARGUMENTS;
inline const std::string PAIR_ARRAY_TYPE = PAIR_TYPE + "[]";
inline const std::string COMPARER_TYPE = "System.Collections.Generic.InternalStringComparer";

}  // namespace PellomarKit::SaveSystem::Snapshot
