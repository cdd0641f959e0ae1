#include "platform/device/System.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace System {
namespace {

namespace fs = std::filesystem;

fs::path UserFolder(const char* variable, const char* belowHome) {
    // A relative folder would move with the directory that the game is started from, and the saves with it.
    const char* chosen = std::getenv(variable);
    if (chosen && fs::path(chosen).is_absolute()) return fs::path(chosen) / "brumblo";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / belowHome / "brumblo";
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
