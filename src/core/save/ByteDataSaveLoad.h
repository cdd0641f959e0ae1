#pragma once

#include "core/save/ByteDataCache.h"
#include "core/save/ISaveToCloudAdaptor.h"
#include "engine/scene/Component.h"

namespace PellomarKit::SaveSystem {

/// Base of a cloud adaptor: it keeps typed entries as texts in the saver's two caches, and turns those into a
/// snapshot's content and back. A derived class carries that content to and from one service.
class ByteDataSaveLoad : public Component, public ISaveToCloudAdaptor {
public:
    enum class Outcome { Loaded, Empty, ProfileIsAhead, Refused };

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetBool(std::string_view key, bool value) override;
    void SetString(std::string_view key, std::string value) override;

    [[nodiscard]] int GetInt(std::string_view key, int fallback) const override;
    [[nodiscard]] float GetFloat(std::string_view key, float fallback) const override;
    [[nodiscard]] bool GetBool(std::string_view key, bool fallback) const override;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback) const override;

    [[nodiscard]] std::vector<std::uint8_t> GetByteData() const;
    /// Replaces the profile with a snapshot's content, unless that is empty, malformed or holds no profile.
    Outcome Load(std::span<const std::uint8_t> content, bool unlessProfileIsAhead = false);
};

}  // namespace PellomarKit::SaveSystem
