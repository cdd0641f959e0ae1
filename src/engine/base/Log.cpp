/*
 * Sends lines from all threads through one lock to spdlog, a warning counter and an optional
 * listener.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>

namespace Log {
namespace {

struct Output {
    Output() { logger.set_pattern("%T.%e %^%-7l%$ %v"); }

    std::mutex mutex;
    // This sink has no lock of its own and relies on the mutex above.
    spdlog::logger logger{"brumblo", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::function<void(Level, std::string_view)> listener;
    int warningCount = 0;
};

Output& TheOutput() {
    // Built on first use, so logging works even while other globals are being initialised.
    static Output output;
    return output;
}

spdlog::level::level_enum ToSpdlog(Level level) {
    if (level == Level::Info) return spdlog::level::info;
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Write(Level level, std::string_view line) {
    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    // Counted before the threshold applies, so warnings that aren't printed still count.
    if (level != Level::Info) ++output.warningCount;
    output.logger.log(ToSpdlog(level), spdlog::string_view_t(line.data(), line.size()));
    // Runs with the lock held: a listener must not log or call back into this namespace's locking
    // functions.
    if (output.listener) output.listener(level, line);
}

int WarningCount() {
    const std::lock_guard lock(TheOutput().mutex);
    return TheOutput().warningCount;
}

void SetThreshold(Level level) {
    // Needs no lock, as spdlog keeps the level in an atomic.
    TheOutput().logger.set_level(ToSpdlog(level));
}

void SetListener(std::function<void(Level, std::string_view)> listener) {
    const std::lock_guard lock(TheOutput().mutex);
    TheOutput().listener = std::move(listener);
}

}  // namespace Log
