/*
 * Starts a program that lies beside the test's own, with its standard output on a pipe, and lets
 * the test read that output and end the process. A process of 0 means there is nothing left to
 * signal or wait for, which Stop and the destructor both rely on.
 */
#include "support/ChildProgram.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <utility>

ChildProgram::ChildProgram(const std::string& name, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe").replace_filename(name));
    std::vector<char*> argv;
    // These pointers lead into the strings of arguments, which must not change until the program
    // has been spawned.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::array<int, 2> ends{};
    // The flag keeps the child from inheriting either end; the copy that dup2 makes on its
    // standard output stays open.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), name);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int failure = posix_spawn(&process, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the test held a writing end itself, ReadAfter would never see the end of the output.
    close(ends[1]);
    output = fdopen(ends[0], "r");
    if (failure != 0) throw std::system_error(failure, std::generic_category(), name);
}

ChildProgram::~ChildProgram() {
    if (process != 0) Stop(SIGKILL);
    std::fclose(output);
}

std::string ChildProgram::ReadAfter(const std::string& marker) {
    std::string line;
    for (int letter = 0; (letter = std::fgetc(output)) != EOF;) {
        if (letter != '\n') {
            line += static_cast<char>(letter);
        } else if (const std::size_t place = line.find(marker); place != std::string::npos) {
            return line.substr(place + marker.size());
        } else {
            line.clear();
        }
    }
    return {};
}

int ChildProgram::Stop(int signal) {
    if (process == 0) return -1;
    if (signal != 0) kill(process, signal);
    int status = 0;
    // The id is cleared as it is handed over, so a later Stop or the destructor cannot signal a
    // number that the system has given to another process.
    waitpid(std::exchange(process, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
