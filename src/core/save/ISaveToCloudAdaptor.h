#pragma once

#include <string>
#include <string_view>

namespace PellomarKit::SaveSystem {

/// What `GameSaver` asks of a cloud service.
class ISaveToCloudAdaptor {
public:
    virtual void Init() = 0;
    /// Opens the service's saved-games screen.
    virtual void OpenNativePopup() = 0;
    /// Sends what has been set to the cloud. Failures are logged and never reach the caller.
    virtual void Save() = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetBool(std::string_view key, bool value) = 0;
    virtual void SetString(std::string_view key, std::string value) = 0;

    /// From what was loaded last. A missing, empty or unreadable entry gives `fallback`.
    [[nodiscard]] virtual int GetInt(std::string_view key, int fallback) const = 0;
    [[nodiscard]] virtual float GetFloat(std::string_view key, float fallback) const = 0;
    [[nodiscard]] virtual bool GetBool(std::string_view key, bool fallback) const = 0;
    [[nodiscard]] virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;

protected:
    ~ISaveToCloudAdaptor() = default;
};

}  // namespace PellomarKit::SaveSystem
