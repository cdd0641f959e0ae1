/*
 * Checks the snapshot reader and writer against bytes assembled by hand. Small helpers build
 * single records, TwoPairs joins them into a full map, and Edited spoils one place in the valid
 * content. Reading yields either the pairs or nothing at all, and the playtest commands must
 * produce and accept the same bytes.
 */
#include "core/save/snapshot/Snapshot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "playtest/TemporaryFolder.h"
#include "playtest/commands/SnapshotCommand.h"

namespace Snapshot = PellomarKit::SaveSystem::Snapshot;
using namespace std::string_literals;

namespace {

// Contents are spelt out by hand here, so that the reader and the writer cannot agree on a mistake.

std::string Int32(int number) {
    // Lowest byte first: 2 becomes 02 00 00 00 and -4 becomes FC FF FF FF.
    return {char(number), char(number >> 8), char(number >> 16), char(number >> 24)};
}

std::string Short(const std::string& text) {
    // One length byte is enough for texts below 128 bytes; the longer names below carry a two-byte
    // prefix instead.
    return char(text.size()) + text;
}

std::string Text(int id, const std::string& text) {
    return "\x06" + Int32(id) + Short(text);
}

std::string Reference(int id) {
    return "\x09" + Int32(id);
}

// These are initialised from top to bottom, so each must stay below the constants it is built
// from.
const std::string STRING = "System.String, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
const std::string ARGUMENTS = "`2[[" + STRING + "],[" + STRING + "]]";
// The first two bytes are the length, seven bits at a time with the lowest first: 0xE2 0x01 is 98
// + 1 * 128 = 226 bytes. A changed name needs a new prefix.
const std::string MAP = "\xE2\x01System.Collections.Generic.Dictionary" + ARGUMENTS;
const std::string PAIR = "\xE4\x01System.Collections.Generic.KeyValuePair" + ARGUMENTS;
const std::string PAIRS = "\xE6\x01System.Collections.Generic.KeyValuePair" + ARGUMENTS + "[]";
const std::string COMPARER = "\x31System.Collections.Generic.InternalStringComparer";
const std::string COMPARER_RECORD = "\x04" + Int32(2) + COMPARER + Int32(0);
const std::string NULL_RECORD = "\x0A";

/// A map of two pairs, of which the first is "a" to `firstValue`.
std::string TwoPairs(const std::string& secondKey, const std::string& secondValue,
                     const std::string& firstValue = Text(6, "1")) {
    // The s suffix keeps zero bytes, at which a plain literal would end. The map points ahead to
    // records 2 and 3, the comparer and the array, which follow it. The second pair has no layout
    // of its own and names that of the first, -4.
    return "\x00"s + Int32(1) + Int32(-1) + Int32(1) + Int32(0) +  //
           "\x04" + Int32(1) + MAP + Int32(4) + Short("Version") + Short("Comparer") + Short("HashSize") +
           Short("KeyValuePairs") + "\x00\x03\x00\x03"s + "\x08" + COMPARER + "\x08" + PAIRS +  //
           Int32(2) + Reference(2) + Int32(2) + Reference(3) + COMPARER_RECORD +                //
           "\x07" + Int32(3) + "\x00"s + Int32(1) + Int32(2) + "\x03" + PAIR +                  //
           "\x04" + Int32(-4) + PAIR + Int32(2) + Short("key") + Short("value") + "\x01\x01" + Text(5, "a") +
           firstValue + "\x01" + Int32(-7) + Int32(-4) + secondKey + secondValue + "\x0B";
}

const std::string VALID = TwoPairs(Text(8, "b"), Text(9, "True"));

std::string Edited(const std::string& from, const std::string& to) {
    std::string content = VALID;
    // Replaces the first match. If `from` is absent, replace throws std::out_of_range, so a stale
    // edit cannot pass as unchanged content.
    return content.replace(content.find(from), from.size(), to);
}

std::optional<Snapshot::Pairs> Read(const std::string& content) {
    return Snapshot::Read(std::vector<std::uint8_t>(content.begin(), content.end()));
}

}  // namespace

TEST(Snapshot, TwoPairsByteForByte) {
    const Snapshot::Pairs pairs = {{"a", "1"}, {"b", "True"}};
    const auto written = Snapshot::Write(pairs);
    EXPECT_EQ(std::string(written.begin(), written.end()), VALID);
    EXPECT_EQ(Read(VALID), pairs);
}

TEST(Snapshot, EmptyMapsAndLongTextsSurvive) {
    // Lengths 127, 128 and 20000 take one, two and three prefix bytes, and the second key mixes
    // characters of two, three and four bytes.
    const Snapshot::Pairs awkward = {
        {"", std::string(127, 'x')}, {"é€🏁", std::string(128, 'y')}, {"z", std::string(20000, 'z')}};
    for (const Snapshot::Pairs& pairs : {Snapshot::Pairs{}, awkward})
        EXPECT_EQ(Snapshot::Read(Snapshot::Write(pairs)), pairs);
}

TEST(Snapshot, ReadsWhatStoredSnapshotsAlsoHold) {
    // Id 6 is the first pair's value and id 5 its key; a later key or value may refer back to
    // either. A pair with a null value is left out.
    EXPECT_EQ(Read(TwoPairs(Text(8, "b"), Reference(6))), (Snapshot::Pairs{{"a", "1"}, {"b", "1"}}));
    EXPECT_EQ(Read(TwoPairs(Reference(6), Reference(5))), (Snapshot::Pairs{{"a", "1"}, {"1", "a"}}));
    EXPECT_EQ(Read(TwoPairs(Text(8, "b"), NULL_RECORD)), (Snapshot::Pairs{{"a", "1"}}));

    const std::string comparerWithAFlag =
        "\x04" + Int32(2) + Short("Other") + Int32(1) + Short("flag") + "\x00\x01\x01"s;
    EXPECT_EQ(Read(Edited(COMPARER_RECORD, comparerWithAFlag)), Read(VALID));
}

TEST(Snapshot, AnythingElseIsRefusedWhole) {
    // The row with a null first value shows that a key counts as used even when its pair is
    // dropped. SortedList is as long as Dictionary, so the length prefix still fits and the name
    // alone is refused. The bytes FF FF FF FF 07 claim 2147483647 bytes of text.
    const std::pair<const char*, std::string> cases[] = {
        {"repeated key", TwoPairs(Text(8, "a"), Text(9, "2"))},
        {"repeated key after a null value", TwoPairs(Text(8, "a"), Text(9, "2"), NULL_RECORD)},
        {"null key", TwoPairs(NULL_RECORD, Text(9, "2"))},
        {"forward reference", TwoPairs(Reference(9), Text(9, "2"))},
        {"reference to the map", TwoPairs(Text(8, "b"), Reference(1))},
        {"reused id", TwoPairs(Text(6, "b"), Text(9, "2"))},
        {"another record kind", TwoPairs(Text(8, "b"), "\x08\x08" + Int32(1))},
        {"text longer than the content", TwoPairs(Text(8, "b"), "\x06" + Int32(9) + "\xFF\xFF\xFF\xFF\x07")},
        {"endless length", TwoPairs(Text(8, "b"), "\x06" + Int32(9) + "\x80\x80\x80\x80\x80\x00"s)},
        {"not UTF-8", TwoPairs(Text(8, "b"), Text(9, "\xC0\x80"))},
        {"another root", Edited("Dictionary", "SortedList")},
        {"huge count", Edited(Int32(2) + "\x03" + PAIR, Int32(0x7FFFFFFF) + "\x03" + PAIR)},
        {"negative count", Edited(Int32(2) + "\x03" + PAIR, Int32(-1) + "\x03" + PAIR)},
        {"dangling array", Edited(Reference(3), Reference(30))},
        {"unknown pair class", Edited(Int32(-7) + Int32(-4), Int32(-7) + Int32(2))},
        {"bytes after the end", VALID + "\x0B"},
    };
    for (const auto& [what, content] : cases) EXPECT_EQ(Read(content), std::nullopt) << what;
    for (size_t length = 0; length < VALID.size(); ++length)
        EXPECT_EQ(Read(VALID.substr(0, length)), std::nullopt) << "cut at " << length;
}

TEST(Snapshot, ThePlaytestToolTurnsJsonIntoTheSameBytesAndBack) {
    const TemporaryFolder folder;
    const std::string file = folder.path() + "/snapshot";
    const auto write = [&](const std::string& json) {
        std::istringstream input(json);
        // Puts the old buffer back even when WriteSnapshot throws. It is declared after `input`,
        // so it is destroyed first and std::cin is not left on a dead buffer.
        const std::unique_ptr<std::streambuf, void (*)(std::streambuf*)> keyboard(
            std::cin.rdbuf(input.rdbuf()), [](std::streambuf* old) { std::cin.rdbuf(old); });
        WriteSnapshot(file);
    };

    write(R"({"a": "1", "b": "True"})");
    std::ostringstream written;
    written << std::ifstream(file, std::ios::binary).rdbuf();
    EXPECT_EQ(written.str(), VALID);

    testing::internal::CaptureStdout();
    ReadSnapshot(file);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "{\"a\":\"1\",\"b\":\"True\"}\n");

    EXPECT_THROW(write(R"({"a": 1})"), std::runtime_error);
    EXPECT_THROW(write(R"(["a", "1"])"), std::runtime_error);
    std::ofstream(file, std::ios::binary) << VALID.substr(0, VALID.size() - 1);
    EXPECT_THROW(ReadSnapshot(file), std::runtime_error);
}
