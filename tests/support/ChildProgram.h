#pragma once

#include <sys/types.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

/// One of the project's programs, running beside the test. It is killed if it is still running at the end.
class ChildProgram {
public:
    /// `name` is that of a file in build/bin.
    ChildProgram(const std::string& name, std::vector<std::string> arguments);
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    /// Reads its standard output up to a line that contains `marker`, and gives the rest of that line; empty if the
    /// output ends first.
    std::string ReadAfter(const std::string& marker);

    /// Sends the signal, unless it is 0, and waits. Gives the exit code, or -1 if a signal ended the program.
    int Stop(int signal = SIGTERM);

    [[nodiscard]] pid_t id() const { return process; }

private:
    pid_t process = 0;
    std::FILE* output = nullptr;
};
