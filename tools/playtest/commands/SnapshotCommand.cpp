/*
 * Converts between a binary snapshot file and a JSON object of texts, one function for each way.
 * Both keep the order of the entries, and both throw on failure, so a return means success.
 */
#include "playtest/commands/SnapshotCommand.h"

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/save/snapshot/Snapshot.h"
#include "playtest/Report.h"

namespace Snapshot = PellomarKit::SaveSystem::Snapshot;

bool ReadSnapshot(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + file);
    const std::vector<std::uint8_t> content(std::istreambuf_iterator<char>(in), {});

    const auto pairs = Snapshot::Read(content);
    if (!pairs) throw std::runtime_error(file + " is not a saved game");
    // Ordered, so that the entries print as they stand in the file, not sorted by key.
    Report(nlohmann::ordered_json::object_t(pairs->begin(), pairs->end()));
    return true;
}

bool WriteSnapshot(const std::string& file) {
    const auto entries = nlohmann::ordered_json::parse(std::cin);
    if (!entries.is_object()) throw std::runtime_error("standard input must hold one JSON object");

    Snapshot::Pairs pairs;
    for (const auto& [key, value] : entries.items()) {
        if (!value.is_string()) throw std::runtime_error("the value of \"" + key + "\" must be a text");
        pairs.emplace_back(key, value.get<std::string>());
    }

    // Built in full before the file is opened, so refused input leaves an existing file as it was.
    const std::vector<std::uint8_t> content = Snapshot::Write(pairs);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
    // Flushing brings out errors still held in the buffer, and a failed open ends here too.
    if (!out.flush()) throw std::runtime_error("cannot write " + file);
    return true;
}
