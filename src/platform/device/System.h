#pragma once

#include <cstdint>
#include <string>

/// What the operating system knows. The game itself reads the clocks through `Time`.
namespace System {

/// Where the running game keeps its files.
inline std::string dataFolder = ".";

[[nodiscard]] std::string GameVersion();

/// The calendar clock, in `Time`'s ticks of 100 ns since the year 1 began, in UTC.
[[nodiscard]] std::int64_t UtcNowTicks();
/// Milliseconds since the system started.
[[nodiscard]] int TickCount();

/// Beside the program's folder in a build tree, or under share/ in an installation.
/// Throws `std::runtime_error` when it is in neither place.
[[nodiscard]] std::string ContentFolder();
[[nodiscard]] std::string DefaultDataFolder();
[[nodiscard]] std::string DefaultSettingsFile();

/// In the browser or the mail program. A failure is logged.
void OpenUrl(const std::string& url);

}  // namespace System
