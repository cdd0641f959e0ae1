/*
 * Setters turn each value into text in `savingCache`, from which `GetByteData` builds a snapshot.
 * In the other direction `Load` checks a snapshot, moves it into `loadingCache` and has
 * `GameSaver` reload the profile, whose reads come back through the getters here. Both caches
 * belong to `GameSaver`.
 */
#include "core/save/ByteDataSaveLoad.h"

#include "core/save/GameSaver.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace PellomarKit::SaveSystem {

using GameSaver::loadingCache;
using GameSaver::savingCache;

void ByteDataSaveLoad::SetInt(std::string_view key, int value) {
    savingCache.Add(key, std::to_string(value));
}

void ByteDataSaveLoad::SetFloat(std::string_view key, float value) {
    // The shortest text that reads back as the same float: 0.1f is kept as "0.1".
    savingCache.Add(key, fmt::format("{}", value));
}

void ByteDataSaveLoad::SetBool(std::string_view key, bool value) {
    savingCache.Add(key, Text::TrueOrFalse(value));
}

void ByteDataSaveLoad::SetString(std::string_view key, std::string value) {
    savingCache.Add(key, std::move(value));
}

int ByteDataSaveLoad::GetInt(std::string_view key, int fallback) const {
    return Text::Parse<int>(loadingCache.Retreive(key)).value_or(fallback);
}

float ByteDataSaveLoad::GetFloat(std::string_view key, float fallback) const {
    return Text::Parse<float>(loadingCache.Retreive(key)).value_or(fallback);
}

bool ByteDataSaveLoad::GetBool(std::string_view key, bool fallback) const {
    const std::string text = Text::ToLower(loadingCache.Retreive(key));
    // Unreadable text gives the fallback: "yes" with a fallback of true is true, while "False" is
    // false whatever the fallback.
    return text == "true" || (text != "false" && fallback);
}

std::string ByteDataSaveLoad::GetString(std::string_view key, std::string_view fallback) const {
    const std::string text = loadingCache.Retreive(key);
    // A stored empty text counts as missing, so it too gives the fallback.
    return text.empty() ? std::string(fallback) : text;
}

std::vector<std::uint8_t> ByteDataSaveLoad::GetByteData() const {
    return Snapshot::Write(savingCache.GetData());
}

ByteDataSaveLoad::Outcome ByteDataSaveLoad::Load(std::span<const std::uint8_t> content, bool unlessProfileIsAhead) {
    Log::Info("Save System Loading byte data...");
    if (content.empty()) {
        Log::Info("ByteDataSaveLoad.Load aborted becuase mStream.Length <= 0");
        return Outcome::Empty;
    }

    const auto pairs = Snapshot::Read(content);
    ByteDataCache snapshot(pairs.value_or(Snapshot::Pairs()));
    if (!pairs || (GameSaver::IsLoadable && !GameSaver::IsLoadable(snapshot))) {
        Log::Warning("The saved game in the cloud {}, and was not loaded.", pairs ? "holds no profile" : "is damaged");
        return Outcome::Refused;
    }
    if (unlessProfileIsAhead && GameSaver::IsProfileAhead && GameSaver::IsProfileAhead(snapshot))
        return Outcome::ProfileIsAhead;

    // Only an accepted snapshot reaches the shared cache, and it must be there before the
    // callbacks run by `LoadFromCloud` read it.
    loadingCache = std::move(snapshot);
    GameSaver::LoadFromCloud();
    return Outcome::Loaded;
}

}  // namespace PellomarKit::SaveSystem
