#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "platform/preferences/PreferenceFile.h"

/// Values in memory, and a thread that writes them out soon after they change, so that no frame waits for the disk.
/// Everything but that thread runs on the thread that made the store.
class PreferenceStore {
public:
    /// A store in memory only.
    PreferenceStore() = default;
    /// Throws std::runtime_error when another game holds the folder.
    explicit PreferenceStore(const std::filesystem::path& folder);
    /// Flushes.
    ~PreferenceStore();

    /// Null when absent; valid until the key is next set.
    [[nodiscard]] const PreferenceValue* Find(std::string_view key) const;
    void Set(std::string_view key, PreferenceValue value);
    /// Keeps the writer from looking at the values until `changes` has returned.
    void ChangeTogether(const std::function<void()>& changes);
    bool Flush();

private:
    void WriteChanges(const std::stop_token& stop);

    std::optional<PreferenceFile> file;

    std::recursive_mutex valuesMutex;  ///< never held while the disk is waited for, except by a flush inside a change
    std::condition_variable_any changed;
    PreferenceValues values;
    std::uint64_t revision = 0;  ///< counts changes

    std::mutex fileMutex;
    std::uint64_t revisionOnDisk = 0;

    std::jthread writer;
};
