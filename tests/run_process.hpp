// Runs a built program with arguments and collects its output and exit
// status, for the tests of the example programs and the command-line tool.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

// Starts a child process with its standard output and error redirected into two pipes, drains both
// into strings, then reaps the child and decodes its exit status. The child inherits this
// process's environment through environ, and its standard input is left as it is.
extern char** environ;

namespace r717_test {

struct ProcessResult {
    // Stays -1 too when a pipe or the spawn fails, so the program never ran.
    int status = -1;  // exit status, or -1 when the program did not exit normally
    std::string out;
    std::string err;
};

inline ProcessResult runProgram(const std::string& path, const std::vector<std::string>& args) {
    ProcessResult result;
    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0) return result;
    if (pipe(errPipe) != 0) {
        close(outPipe[0]);
        close(outPipe[1]);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, outPipe[0]);
    posix_spawn_file_actions_addclose(&actions, errPipe[0]);
    std::vector<std::string> argvStrings{path};
    argvStrings.insert(argvStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // Pointers are taken only once argvStrings is complete, since a later insertion could
    // reallocate it and leave them dangling.
    for (std::string& a : argvStrings) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write ends before reading; while they stay open, read would never
    // report end of file.
    close(outPipe[1]);
    close(errPipe[1]);
    if (spawned == 0) {
        // Read both pipes until each reports end of file.
        pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
        std::string* sinks[2] = {&result.out, &result.err};
        int open = 2;
        // Waiting on both pipes together keeps a child that fills one from blocking while the
        // parent waits on the other.
        while (open > 0 && poll(fds, 2, -1) > 0) {
            for (int i = 0; i < 2; ++i) {
                if (fds[i].fd < 0 || fds[i].revents == 0) continue;
                char buffer[4096];
                const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
                if (n > 0) {
                    sinks[i]->append(buffer, static_cast<std::size_t>(n));
                } else {
                    // poll skips negative descriptors and zeroes their revents, so a finished pipe
                    // is not read again.
                    fds[i].fd = -1;
                    --open;
                }
            }
        }
        int wstatus = 0;
        if (waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus))
            result.status = WEXITSTATUS(wstatus);
    }
    close(outPipe[0]);
    close(errPipe[0]);
    return result;
}

inline bool programExists(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

}  // namespace r717_test
