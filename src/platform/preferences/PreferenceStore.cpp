/*
 * Answers lookups from memory and leaves the disk to a background thread. A change of value raises
 * the revision under the values lock and wakes that thread, which lets a burst gather and then
 * calls the same `Flush` that the destructor uses.
 */
#include "platform/preferences/PreferenceStore.h"

#include <chrono>

namespace {

/// Changes come in bursts (a purchase saves three times), so the writer lets them gather.
constexpr std::chrono::milliseconds GATHERING_TIME{250};

}  // namespace

PreferenceStore::PreferenceStore(const std::filesystem::path& folder)
    : file(std::in_place, folder),
      values(file->Read()),
      writer([this](const std::stop_token& stop) { WriteChanges(stop); }) {}

PreferenceStore::~PreferenceStore() {
    // Stops and joins the thread first. A stop cuts its gathering short without a write, so the
    // flush below saves what is left.
    writer = {};
    Flush();
}

const PreferenceValue* PreferenceStore::Find(std::string_view key) const {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : &entry->second;
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
    if (const auto* old = Find(key); old && *old == value) return;

    const std::scoped_lock lock(valuesMutex);
    values.insert_or_assign(std::string(key), std::move(value));
    ++revision;
    changed.notify_one();
}

void PreferenceStore::ChangeTogether(const std::function<void()>& changes) {
    const std::scoped_lock lock(valuesMutex);
    changes();
}

bool PreferenceStore::Flush() {
    if (!file) return true;

    std::unique_lock valuesLock(valuesMutex);
    const PreferenceValues copy = values;
    const std::uint64_t copyRevision = revision;
    valuesLock.unlock();

    const std::scoped_lock fileLock(fileMutex);
    // Another flush may have overtaken this one between the locks: with revision 6 on disk, a copy
    // taken at 5 must not replace it.
    if (copyRevision <= revisionOnDisk) return true;
    if (!file->Write(copy)) return false;
    revisionOnDisk = copyRevision;
    return true;
}

void PreferenceStore::WriteChanges(const std::stop_token& stop) {
    // A failed write is tried again at the next change rather than in a loop that would flood the log.
    std::uint64_t revisionTried = 0;
    std::unique_lock lock(valuesMutex);
    while (changed.wait(lock, stop, [&] { return revision != revisionTried; })) {
        changed.wait_for(lock, stop, GATHERING_TIME, [] { return false; });
        if (stop.stop_requested()) return;

        // Noted before unlocking, so a change made during the write still differs and gets a round
        // of its own.
        revisionTried = revision;
        lock.unlock();
        Flush();
        lock.lock();
    }
}
