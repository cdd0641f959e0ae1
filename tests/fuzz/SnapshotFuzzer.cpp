#include <algorithm>
#include <cassert>

#include "core/save/snapshot/Snapshot.h"

namespace Snapshot = PellomarKit::SaveSystem::Snapshot;

extern "C" size_t LLVMFuzzerMutate(std::uint8_t* data, size_t size, size_t maxSize);

/// Chance would never spell the format's long type names, so a run that has nothing to build on is given a snapshot.
extern "C" size_t LLVMFuzzerCustomMutator(std::uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    static const auto valid = Snapshot::Write({{"a", "1"}, {"b", "True"}, {"\u00e9", ""}});
    if (seed % 64 != 0 || valid.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::copy(valid.begin(), valid.end(), data);
    return valid.size();
}

/// No content may crash the reader, and whatever it accepts must survive being written and read again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (const auto pairs = Snapshot::Read({data, size})) assert(Snapshot::Read(Snapshot::Write(*pairs)) == pairs);
    return 0;
}
