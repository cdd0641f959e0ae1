#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

/// While it lives, the process may open `room` more files and no more, as on a machine that has run out of them.
class FewOpenFiles {
public:
#ifdef __SANITIZE_ADDRESS__
    /// The sanitizers open a pipe to see whether memory can be read, and without one they report faults that are not
    /// there.
    static constexpr bool CAN_BE_USED = false;
#else
    static constexpr bool CAN_BE_USED = true;
#endif

    explicit FewOpenFiles(int room) {
        getrlimit(RLIMIT_NOFILE, &saved);
        const int lowestFree = open("/dev/null", O_RDONLY | O_CLOEXEC);
        close(lowestFree);
        rlimit limit = saved;
        limit.rlim_cur = static_cast<rlim_t>(lowestFree + room);
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    ~FewOpenFiles() {
        setrlimit(RLIMIT_NOFILE, &saved);
    }
    FewOpenFiles(const FewOpenFiles&) = delete;
    FewOpenFiles& operator=(const FewOpenFiles&) = delete;

private:
    rlimit saved{};
};
