#pragma once

#include "core/save/ByteDataCache.h"
#include "engine/scene/Component.h"

namespace PellomarKit::SaveSystem {

/// Base of a cloud adaptor: it keeps typed entries as texts, and turns them into a snapshot's content and back.
/// A derived class carries that content to and from one service.
class ByteDataSaveLoad : public Component {
public:
    enum class Outcome { Loaded, Empty, ProfileIsAhead, Refused };

    virtual void Init() = 0;
    /// Sends `savingCache` to the cloud. Failures are logged and never reach the caller.
    virtual void Save() = 0;
    /// Opens the service's saved-games screen.
    virtual void OpenNativePopup() = 0;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetBool(std::string_view key, bool value);
    void SetString(std::string_view key, std::string value);

    /// A missing, empty or unreadable entry gives `fallback`.
    [[nodiscard]] int GetInt(std::string_view key, int fallback) const;
    [[nodiscard]] float GetFloat(std::string_view key, float fallback) const;
    [[nodiscard]] bool GetBool(std::string_view key, bool fallback) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback) const;

    [[nodiscard]] std::vector<std::uint8_t> GetByteData() const { return Snapshot::Write(savingCache.GetData()); }
    /// Replaces the profile with a snapshot's content, unless that is empty, malformed or holds no profile.
    Outcome Load(std::span<const std::uint8_t> content, bool unlessProfileIsAhead = false);

    ByteDataCache savingCache;   ///< what the setters fill, and the next snapshot is made of
    ByteDataCache loadingCache;  ///< what the getters read: the last snapshot loaded
};

}  // namespace PellomarKit::SaveSystem
