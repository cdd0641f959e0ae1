#include "engine/base/ReplaceFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAndSync(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(descriptor, text.data(), text.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) text.remove_prefix(static_cast<size_t>(written));
    }
    return fsync(descriptor) == 0 ? std::error_code{} : LastError();
}

}  // namespace

std::error_code ReplaceFile(const std::filesystem::path& file, std::string_view text) {
    return ReplaceFile(AT_FDCWD, file, text);
}

std::error_code ReplaceFile(int folder, const std::filesystem::path& file, std::string_view text) {
    const std::string draft = file.string() + ".tmp";
    // A draft that a crash left behind goes first. Making the new one exclusively means that nothing planted in its
    // place, such as a link to some other file, is written through.
    unlinkat(folder, draft.c_str(), 0);
    const int descriptor = openat(folder, draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) return LastError();

    std::error_code error = WriteAndSync(descriptor, text);
    if (close(descriptor) != 0 && !error) error = LastError();
    if (!error && renameat(folder, draft.c_str(), folder, file.c_str()) != 0) error = LastError();
    if (error) unlinkat(folder, draft.c_str(), 0);
    return error;
}
