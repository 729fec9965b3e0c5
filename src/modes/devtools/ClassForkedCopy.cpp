/*
 * Forks the process and brings the child's bytes back over a pipe. run() goes through start(),
 * readAll() and wait() in that order: a child that fills the pipe blocks in write until someone
 * reads, so waiting for its exit first could hang both sides.
 */
#include "modes/devtools/ClassForkedCopy.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "modes/devtools/ClassHeadlessLevel.h"

pid_t ClassForkedCopy::start(const std::function<int(int)>& body, int& readEnd) {
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    ClassHeadlessLevel::leaveNoSoundThreads();
    // Text still in the stdio buffers would be copied into the child and could come out twice.
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return -1;
    }
    if (pid == 0) {
        close(fds[0]);
        const int code = body(fds[1]);
        close(fds[1]);
        // Skips the exit handlers and static destructors inherited from the caller.
        _exit(code);
    }
    // While the parent held this end open, readAll() would never see the end of the pipe.
    close(fds[1]);
    readEnd = fds[0];
    return pid;
}

std::string ClassForkedCopy::readAll(int fd) {
    std::string text;
    char buf[4096];
    for (;;) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n > 0)
            text.append(buf, size_t(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    return text;
}

int ClassForkedCopy::wait(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int ClassForkedCopy::run(const std::function<int(int)>& body, std::string* output) {
    int fd = -1;
    const pid_t pid = start(body, fd);
    if (pid < 0)
        return -1;
    std::string text = readAll(fd);
    close(fd);
    if (output)
        *output = std::move(text);
    return wait(pid);
}

bool ClassForkedCopy::writeAll(int fd, const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = write(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        // write may take only part of the data; the loop goes on with the rest.
        p += n;
        size -= size_t(n);
    }
    return true;
}
