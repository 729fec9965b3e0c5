#pragma once
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>

// A copy of the running game in a child process (fork), which answers through a pipe. The tools
// try their timings in such copies: each starts from exactly where the caller stands, and nothing
// it does touches the caller. A copy never returns into the caller's code: it ends with _exit.
class ClassForkedCopy {
public:
    // Starts body(writeEnd) in a copy; its result is the copy's exit code. Gives the pid and the
    // read end of the pipe, or -1 when no copy could be started.
    static pid_t start(const std::function<int(int)>& body, int& readEnd);
    // Everything the other end writes until it closes.
    static std::string readAll(int fd);
    // The copy's exit code once it has ended; -1 if it did not exit by itself.
    static int wait(pid_t pid);
    // Starts body, reads all it writes into output (when given) and waits for it.
    static int run(const std::function<int(int)>& body, std::string* output);
    static bool writeAll(int fd, const void* data, std::size_t size);
};
