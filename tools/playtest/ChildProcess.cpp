/*
 * Forks, runs the work in the child and turns the way the child ended into a bool for the parent.
 */
#include "playtest/ChildProcess.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <exception>

bool RunInChildProcess(const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            work();
        } catch (const std::exception& error) {
            fmt::print(stderr, "brumblo-playtest: {}\n", error.what());
            std::exit(EXIT_FAILURE);
        }
        // Leaves through exit, so that the child flushes its buffered output and does not return
        // into the caller's code.
        std::exit(EXIT_SUCCESS);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return false;
    if (WIFSIGNALED(status)) fmt::print(stderr, "brumblo-playtest: the game died: {}\n", strsignal(WTERMSIG(status)));
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}
