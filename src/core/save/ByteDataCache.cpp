#include "core/save/ByteDataCache.h"

#include "engine/base/Log.h"

namespace PellomarKit::SaveSystem {

ByteDataCache::ByteDataCache(Snapshot::Pairs pairs) {
    for (auto& [key, value] : pairs) Add(key, std::move(value));
}

void ByteDataCache::Add(std::string_view key, std::string value) {
    const auto [place, isNew] = places.emplace(key, data.size());
    if (isNew)
        data.emplace_back(key, std::move(value));
    else
        data[place->second].second = std::move(value);
}

const std::string* ByteDataCache::Find(std::string_view key) const {
    const auto place = places.find(key);
    return place == places.end() ? nullptr : &data[place->second].second;
}

std::string ByteDataCache::Retreive(std::string_view key) const {
    if (const std::string* value = Find(key)) return *value;
    Log::Info("SaveDataCache.Retrieve failed becuase key not found: {}", key);
    return {};
}

void ByteDataCache::Clear() {
    data.clear();
    places.clear();
}

}  // namespace PellomarKit::SaveSystem
