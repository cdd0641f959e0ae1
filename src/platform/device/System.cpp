#include "platform/device/System.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>

#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace System {
namespace {

namespace fs = std::filesystem;

/// Nothing for a variable that is unset, empty or relative.
std::optional<fs::path> Absolute(const char* folder) {
    if (!folder || !fs::path(folder).is_absolute()) return std::nullopt;
    return fs::path(folder);
}

/// A game started without HOME, as some launchers and services do, still finds the account's own folder.
fs::path HomeFolder() {
    if (auto home = Absolute(std::getenv("HOME"))) return *home;
    const passwd* account = getpwuid(getuid());
    return Absolute(account ? account->pw_dir : nullptr).value_or(".");
}

fs::path UserFolder(const char* variable, const char* belowHome) {
    // A relative folder would move with the directory that the game is started from, and the saves with it.
    if (auto chosen = Absolute(std::getenv(variable))) return *chosen / "brumblo";
    return HomeFolder() / belowHome / "brumblo";
}

}  // namespace

std::string GameVersion() {
    return GAME_VERSION;
}

std::int64_t UtcNowTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, Time::TICKS_PER_SECOND>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return Time::UNIX_EPOCH_TICKS + std::chrono::duration_cast<Ticks>(sinceEpoch).count();
}

int TickCount() {
    const auto uptime = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(uptime).count() %
                            std::numeric_limits<int>::max());
}

std::string ContentFolder() {
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    for (const fs::path& folder : {prefix / "content", prefix / "share/games/brumblo"}) {
        if (fs::is_directory(folder)) return folder;
    }
    throw std::runtime_error("The game's content is not in " + prefix.string() + "; build or install it again.");
}

std::string DefaultDataFolder() {
    return UserFolder("XDG_DATA_HOME", ".local/share");
}

std::string DefaultSettingsFile() {
    return UserFolder("XDG_CONFIG_HOME", ".config") / "settings.ini";
}

void OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open \"{}\": {}", url, SDL_GetError());
}

}  // namespace System
