#include "core/save/ByteDataCache.h"

#include "engine/base/Log.h"

namespace PellomarKit::SaveSystem {

ByteDataCache::ByteDataCache(Snapshot::Pairs pairs) {
    for (auto& [key, value] : pairs) Add(key, std::move(value));
}

void ByteDataCache::Add(std::string_view key, std::string value) {
    auto place = places.find(key);
    if (place == places.end()) {
        data.emplace_back(key, std::string());
        place = places.emplace(key, data.size() - 1).first;
    } else if (place->second < used) {
        data[place->second].second = std::move(value);
        return;
    }
    // A key that was cleared takes the next place in the order. In a save like the last one it stands there already;
    // otherwise it trades places with the leftover that does.
    if (const size_t at = place->second; at != used) {
        std::swap(data[at], data[used]);
        places.find(data[at].first)->second = at;
        place->second = used;
    }
    data[used++].second = std::move(value);
}

const std::string* ByteDataCache::Find(std::string_view key) const {
    const auto place = places.find(key);
    return place == places.end() || place->second >= used ? nullptr : &data[place->second].second;
}

std::string ByteDataCache::Retreive(std::string_view key) const {
    if (const std::string* value = Find(key)) return *value;
    Log::Info("SaveDataCache.Retrieve failed becuase key not found: {}", key);
    return {};
}

void ByteDataCache::Clear() {
    used = 0;
}

}  // namespace PellomarKit::SaveSystem
