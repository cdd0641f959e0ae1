#include "platform/preferences/PreferenceFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/ReplaceFile.h"
#include "platform/preferences/Preferences.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* FILE_NAME = "preferences.json";
constexpr const char* LAST_GOOD_NAME = "preferences.last-good.json";

std::optional<PreferenceValue> FromJson(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (value.is_number_integer()) return static_cast<int>(std::clamp<double>(value.get<double>(), INT_MIN, INT_MAX));
    if (value.is_number_float() && std::abs(value.get<double>()) <= FLT_MAX) return value.get<float>();
    return std::nullopt;
}

/// The double that prints as `value` does: 0.1 rather than 0.10000000149.
double Widen(float value) {
    char text[32];
    const char* end = std::to_chars(std::begin(text), std::end(text), value).ptr;
    double wide = 0.0;
    std::from_chars(text, end, wide);
    return wide;
}

nlohmann::json ToJson(const PreferenceValue& value) {
    if (const auto* whole = std::get_if<int>(&value)) return *whole;
    if (const auto* fraction = std::get_if<float>(&value)) return Widen(*fraction);
    return std::get<std::string>(value);
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// The whole file; nothing, and why, when it cannot be read.
std::optional<std::string> ReadWhole(const fs::path& path, std::error_code& error) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        error = LastError();
        return std::nullopt;
    }
    std::string text;
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t got = read(descriptor, buffer, sizeof buffer);
        if (got > 0) text.append(buffer, static_cast<std::size_t>(got));
        if (got == 0) break;
        if (got < 0 && errno != EINTR) {
            error = LastError();
            close(descriptor);
            return std::nullopt;
        }
    }
    close(descriptor);
    return text;
}

std::optional<PreferenceValues> Parse(const std::string& text) {
    const auto document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) return std::nullopt;

    PreferenceValues values;
    for (const auto& [key, json] : document.items()) {
        auto value = FromJson(json);
        if (!value) {
            Preferences::SayDropped(key, json.dump());
            continue;
        }
        if (json.is_number() && ToJson(*value) != json)
            Preferences::SayReplaced(key, json.dump(), ToJson(*value).dump());
        values.emplace(key, std::move(*value));
    }
    return values;
}

std::string Serialise(const PreferenceValues& values) {
    auto document = nlohmann::json::object();
    for (const auto& [key, value] : values) document[key] = ToJson(value);
    return document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

/// Nothing when the file is damaged or cannot be read.
std::optional<PreferenceValues> Parse(const fs::path& path) {
    std::error_code unreadable;
    const auto text = ReadWhole(path, unreadable);
    return text ? Parse(*text) : std::nullopt;
}

/// `name` in `folder`, through `folderDescriptor` when the folder could be opened.
bool Replace(int folderDescriptor, const fs::path& folder, const char* name, std::string_view text) {
    const fs::path path = folder / name;
    const std::error_code error =
        folderDescriptor >= 0 ? ReplaceFile(folderDescriptor, name, text) : ReplaceFile(path, text);
    if (error)
        Log::Error("Could not write {}: {}. The file keeps what it held before.", path.string(), error.message());
    return !error;
}

fs::path UnusedDamagedName(const fs::path& folder) {
    std::error_code ignored;
    for (int number = 1;; ++number) {
        fs::path name = folder / ("preferences.damaged-" + std::to_string(number) + ".json");
        if (!fs::exists(name, ignored)) return name;
    }
}

}  // namespace

PreferenceFile::PreferenceFile(fs::path dataFolder) : folder(std::move(dataFolder)) {
    std::error_code notMade;
    fs::create_directories(folder, notMade);

    // Locking the folder itself needs no write access, and leaves nothing behind after a crash.
    folderDescriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderDescriptor < 0) {
        // A folder that could not be made is only missing when opened; the player needs to know why it is missing.
        const std::error_code error = notMade ? notMade : LastError();
        Log::Error("Could not open the data folder {}: {}. Progress will not be saved.", folder.string(),
                   error.message());
    } else if (flock(folderDescriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(folderDescriptor);
        throw std::runtime_error("another Brumblo is already using " + folder.string() +
                                 "; close it, or choose another folder with --data-dir");
    }
}

PreferenceFile::~PreferenceFile() {
    if (folderDescriptor >= 0) close(folderDescriptor);
}

PreferenceValues PreferenceFile::Read() {
    std::error_code ignored;
    if (!fs::exists(folder / FILE_NAME, ignored)) return RecoverMissing();
    std::error_code unreadable;
    const auto text = ReadWhole(folder / FILE_NAME, unreadable);
    if (!text) return RecoverUnreadable(unreadable);
    auto values = Parse(*text);
    return values ? std::move(*values) : RecoverDamaged();
}

// Every save writes the file before its good copy, so a good copy alone means that the file was lost after a save,
// removed or moved aside by something other than a save. Taking the folder for a new install would replace the good
// copy, and the career with it, at the first save.
PreferenceValues PreferenceFile::RecoverMissing() {
    const fs::path lastGoodFile = folder / LAST_GOOD_NAME;
    std::error_code unreadable;
    if (!fs::exists(lastGoodFile, unreadable)) return {};
    const auto text = ReadWhole(lastGoodFile, unreadable);
    if (!text) return StopSaving(lastGoodFile.string(), unreadable);
    auto lastGood = Parse(*text);
    if (!lastGood) return {};
    Log::Info("{} is missing; using the last good copy.", (folder / FILE_NAME).string());
    Write(*lastGood);
    return std::move(*lastGood);
}

// A file that cannot be read may well be whole: it may belong to someone else, or the game may have run out of open
// files. Starting afresh would replace the player's profile at the first save, so saving stops instead.
PreferenceValues PreferenceFile::RecoverUnreadable(const std::error_code& error) {
    const std::string unreadable = (folder / FILE_NAME).string();
    if (auto lastGood = Parse(folder / LAST_GOOD_NAME)) {
        Log::Warning("Could not read {}: {}; using the last good copy.", unreadable, error.message());
        return std::move(*lastGood);
    }
    return StopSaving(unreadable, error);
}

PreferenceValues PreferenceFile::StopSaving(const std::string& unreadable, const std::error_code& error) {
    keepsOldFiles = true;
    Log::Error("Could not read {}: {}. Progress will not be saved.", unreadable, error.message());
    return {};
}

PreferenceValues PreferenceFile::RecoverDamaged() {
    const fs::path damaged = folder / FILE_NAME;
    const fs::path aside = UnusedDamagedName(folder);
    std::error_code notSetAside;
    // Copied rather than moved: were the file missing when the game stopped before the good copy took its place, the
    // next start would take the folder for a new install, and its first save would replace the good copy too.
    fs::copy_file(damaged, aside, notSetAside);
    const std::string setAside =
        notSetAside ? "could not be set aside" : "was set aside as " + aside.filename().string();

    const fs::path lastGoodFile = folder / LAST_GOOD_NAME;
    std::error_code unreadable;
    const auto lastGoodText = ReadWhole(lastGoodFile, unreadable);
    if (!lastGoodText && unreadable != std::errc::no_such_file_or_directory) {
        // Like the profile itself, a good copy that cannot be read now may well be whole.
        Log::Warning("{} is damaged and {}.", damaged.string(), setAside);
        return StopSaving(lastGoodFile.string(), unreadable);
    }
    auto lastGood = lastGoodText ? Parse(*lastGoodText) : std::nullopt;
    Log::Warning("{} is damaged and {}; {}.", damaged.string(), setAside,
                 lastGood ? "using the last good copy" : "there is no good copy, so the game starts afresh");
    if (!lastGood) return {};
    // The damaged file may be all that is left of a career, so it is written over only once a copy of it is safe.
    if (!notSetAside) Write(*lastGood);
    return std::move(*lastGood);
}

bool PreferenceFile::Write(const PreferenceValues& values) const {
    if (keepsOldFiles) return false;
    const std::string text = Serialise(values);
    // Written through the locked folder rather than by its name: a game started after this folder was removed makes
    // a new one of the same name, and what it saves there is not this game's to replace.
    if (!Replace(folderDescriptor, folder, FILE_NAME, text)) return false;
    Replace(folderDescriptor, folder, LAST_GOOD_NAME, text);
    // A rename is only durable once the folder that records it is.
    if (folderDescriptor >= 0) fsync(folderDescriptor);
    return true;
}
