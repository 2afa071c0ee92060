#include "platform/desktop/DesktopAddressLauncher.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

// Everything after fork() in the children sticks to calls that are safe there: the game may
// have other threads (the rasterizer's), whose locks the copy inherits.
[[noreturn]] void RunDetached(char* const argv[], int reportFd) {
    // A second fork leaves the opener to init, so the game never has to reap it.
    const pid_t grandchild = fork();
    if (grandchild != 0) _exit(grandchild < 0 ? 1 : 0);
    setsid();
    const int devNull = open("/dev/null", O_RDWR);
    if (devNull >= 0) {
        dup2(devNull, STDIN_FILENO);
        dup2(devNull, STDOUT_FILENO);
    }
    execvp(argv[0], argv);
    const int error = errno;
    ssize_t written = write(reportFd, &error, sizeof error);
    (void)written;
    _exit(127);
}

}  // namespace

bool DesktopAddressLauncher::Launch(const std::string& url) {
    std::string program = _program;
    std::string address = url;
    char* const argv[] = {program.data(), address.data(), nullptr};

    // The write end closes on a successful exec; an exec failure sends its errno through it.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        engine::Log::Error("Could not open " + url + ": " + std::strerror(errno));
        return false;
    }
    const pid_t child = fork();
    if (child < 0) {
        const int error = errno;
        close(report[0]);
        close(report[1]);
        engine::Log::Error("Could not open " + url + ": " + std::strerror(error));
        return false;
    }
    if (child == 0) {
        close(report[0]);
        RunDetached(argv, report[1]);
    }
    close(report[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int execError = 0;
    ssize_t got;
    while ((got = read(report[0], &execError, sizeof execError)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    if (got == static_cast<ssize_t>(sizeof execError)) {
        engine::Log::Error("Could not start " + _program + " to open " + url + ": " + std::strerror(execError));
        return false;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        engine::Log::Error("Could not start " + _program + " to open " + url);
        return false;
    }
    engine::Log::Info("Opening " + url);
    return true;
}

}  // namespace platform
