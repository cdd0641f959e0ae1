#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The game's log, on standard error. Safe from any thread. A healthy game logs no warnings.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Lines logged at warning or above since the program started.
[[nodiscard]] int WarningCount();

/// Lines below this level are not printed.
void SetThreshold(Level level);

/// Also hands every line to `listener`, until it is replaced.
void SetListener(std::function<void(Level, std::string_view)> listener);

}  // namespace Log
