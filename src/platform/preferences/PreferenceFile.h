#pragma once

#include <filesystem>

#include "platform/preferences/PreferenceValues.h"

/// `preferences.json` and its last good copy, in a folder that is locked for as long as this object lives.
class PreferenceFile {
public:
    /// Creates the folder if need be. Throws std::runtime_error when another game holds it.
    explicit PreferenceFile(std::filesystem::path dataFolder);
    ~PreferenceFile();
    PreferenceFile(const PreferenceFile&) = delete;
    PreferenceFile& operator=(const PreferenceFile&) = delete;

    /// Empty on a new install. A damaged file is set aside and the last good copy takes its place.
    [[nodiscard]] PreferenceValues Read() const;
    /// Replaces the file atomically and durably. A failure is logged and leaves the old file whole.
    bool Write(const PreferenceValues& values) const;

private:
    [[nodiscard]] PreferenceValues Recover() const;

    std::filesystem::path folder;
    int folderDescriptor = -1;  ///< holds the lock; -1 when the folder cannot be opened
};
