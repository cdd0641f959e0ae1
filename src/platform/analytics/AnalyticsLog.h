#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BackgroundQueue;

/// Where analytics end up: a JSON Lines file that never leaves the machine. When it reaches its cap it becomes
/// `<file>.old`, replacing the one before.
class AnalyticsLog {
public:
    enum class Sink { Engine, Service };
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    explicit AnalyticsLog(std::string file, std::uintmax_t capBytes = 512 * 1024);
    ~AnalyticsLog();

    /// Null while there is none.
    [[nodiscard]] static AnalyticsLog* Current();

    /// Adds {"time", "sink", "name", "parameters"}, off the main thread.
    void Write(Sink sink, const std::string& name, const Parameters& parameters);
    /// Blocks until every line written so far is in the file.
    void WaitUntilWritten();

private:
    void Append(const std::string& line) const;

    std::string file;
    std::uintmax_t capBytes;
    std::unique_ptr<BackgroundQueue> writer;
};
