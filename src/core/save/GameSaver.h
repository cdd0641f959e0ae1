#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace PellomarKit::SaveSystem {

class ByteDataCache;

/// Stands between the profile and its two stores: the local preferences, and one snapshot in the cloud.
/// It knows no key of the profile, which plugs itself in through the callbacks.
namespace GameSaver {

enum class DATASOURCE {
    LOCAL,
    CLOUD,  ///< the snapshot that was read last
};

/// Off on a new install until the player's older snapshot has had its chance to be restored.
inline bool allowCloudSaving = false;
inline bool isNewInstall = false;

extern ByteDataCache savingCache;   ///< what the next snapshot is made of
extern ByteDataCache loadingCache;  ///< the snapshot that was loaded last

inline std::function<void()> OnSave;            ///< writes every entry
inline std::function<void(DATASOURCE)> OnLoad;  ///< reads every entry
inline std::function<void()> OnSetupNewInstall;
inline std::function<void()> OnLoadFromCloudCompleted;
/// Asked before a snapshot may replace the profile.
inline std::function<bool(const ByteDataCache&)> IsLoadable;
/// Asked when an install meets its snapshot for the first time; true keeps the local profile.
inline std::function<bool(const ByteDataCache&)> IsProfileAhead;

/// Loads the local profile, or has a new one set up, and creates the cloud adaptor.
void Init();

/// Writes everything: call it after each change that matters. The disk follows within a second.
void SoftSave();
/// A soft save that is on the disk when it returns.
void HardSave();
/// Replaces the profile with `loadingCache`, and saves it everywhere.
void LoadFromCloud();

/// Opts back in to the game services and opens their saved-games screen, after a sign-in if need be.
void ShowNativePopup();

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetBool(std::string_view key, bool value);
void SetString(std::string_view key, std::string value);

/// An absent or unreadable entry gives `fallback`, or in the short forms 0, false or the empty text.
[[nodiscard]] int GetInt(std::string_view key, int fallback, DATASOURCE source);
[[nodiscard]] float GetFloat(std::string_view key, float fallback, DATASOURCE source);
[[nodiscard]] bool GetBool(std::string_view key, bool fallback, DATASOURCE source);
[[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback, DATASOURCE source);
[[nodiscard]] int GetInt(std::string_view key, DATASOURCE source);
[[nodiscard]] float GetFloat(std::string_view key, DATASOURCE source);
[[nodiscard]] bool GetBool(std::string_view key, DATASOURCE source);
[[nodiscard]] std::string GetString(std::string_view key, DATASOURCE source);

}  // namespace GameSaver
}  // namespace PellomarKit::SaveSystem

namespace GameSaver = PellomarKit::SaveSystem::GameSaver;
