#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/preferences/PreferenceValues.h"

/// `preferences.json` and its last good copy, in a folder that is locked for as long as this object lives.
class PreferenceFile {
public:
    /// Creates the folder if need be. Throws std::runtime_error when another game holds it.
    explicit PreferenceFile(std::filesystem::path dataFolder);
    ~PreferenceFile();
    PreferenceFile(const PreferenceFile&) = delete;
    PreferenceFile& operator=(const PreferenceFile&) = delete;

    /// Empty on a new install; a last good copy without the file is used as the file. A damaged file is set aside and
    /// the last good copy takes its place. A file that cannot be read is left alone, and when its last good copy cannot
    /// be read either, or the good copy of a damaged file cannot, nothing is written from then on.
    [[nodiscard]] PreferenceValues Read();
    /// Replaces the file atomically and durably. A failure is logged and leaves the old file whole.
    bool Write(const PreferenceValues& values) const;

private:
    [[nodiscard]] PreferenceValues RecoverDamaged();
    [[nodiscard]] PreferenceValues RecoverMissing();
    [[nodiscard]] PreferenceValues RecoverUnreadable(const std::error_code& error);
    /// Nothing, and nothing written from now on, since `unreadable` may hold the player's profile.
    [[nodiscard]] PreferenceValues StopSaving(const std::string& unreadable, const std::error_code& error);

    std::filesystem::path folder;
    int folderDescriptor = -1;   ///< holds the lock, and the files are written through it; -1 when it cannot be opened
    bool keepsOldFiles = false;  ///< the profile on disk could not be read, so it must not be written over
};
