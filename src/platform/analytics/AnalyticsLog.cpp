#include "platform/analytics/AnalyticsLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>
#include <tuple>

#include "engine/base/EnumNames.h"
#include "engine/scene/Time.h"
#include "platform/BackgroundQueue.h"

namespace {

AnalyticsLog* current = nullptr;

/// On a full disk a line may go in only in part, and the next one would be joined to it, spoiling both. So what went
/// in is taken out again.
void AppendWhole(int descriptor, std::string_view line) {
    const off_t end = lseek(descriptor, 0, SEEK_END);
    for (std::string_view rest = line; !rest.empty();) {
        const ssize_t written = write(descriptor, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (end >= 0) std::ignore = ftruncate(descriptor, end);
            return;
        }
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace

AnalyticsLog::AnalyticsLog(std::string file, std::uintmax_t capBytes)
    : file(std::move(file)), capBytes(capBytes), writer(std::make_unique<BackgroundQueue>()) {
    current = this;
}

AnalyticsLog::~AnalyticsLog() {
    current = nullptr;
}

AnalyticsLog* AnalyticsLog::Current() {
    return current;
}

void AnalyticsLog::Write(Sink sink, const std::string& name, const Parameters& parameters) {
    using Json = nlohmann::ordered_json;
    Json line{{"time", (Time::utcNowTicks() - Time::UNIX_EPOCH_TICKS) / Time::TICKS_PER_SECOND},
              {"sink", EnumName(sink)},
              {"name", name},
              {"parameters", Json::object()}};
    for (const auto& [key, value] : parameters) line["parameters"][key] = value;
    writer->Run([this, text = line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n"] { Append(text); });
}

void AnalyticsLog::WaitUntilWritten() {
    writer->WaitUntilIdle();
}

void AnalyticsLog::Append(const std::string& line) const {
    // Analytics are not worth troubling the player with: a line that cannot be written is dropped.
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(file, failure);
    if (!failure && size + line.size() > capBytes) {
        std::filesystem::rename(file, file + ".old", failure);
        if (failure) return;
    }
    // A link in the file's place, which anyone who may write to a shared folder can plant, would have the lines
    // appended to whatever it points at, outside the folder.
    const int descriptor = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0) return;
    AppendWhole(descriptor, line);
    close(descriptor);
}
