/*
 * Runs a private Xvfb process and shell commands against a chosen display. The constructor forks
 * the server and reads the display number back through a pipe; the name built from it is what the
 * command helpers take, and the destructor ends and reaps the process. The helpers keep no state
 * of their own. A pid from StartWithDisplay is meant to be polled with HasEnded, which also reaps
 * it.
 */
#include "XvfbServer.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace vantrell::test {

bool HaveProgram(const char* name) {
    const char* path = std::getenv("PATH");
    if (path == nullptr)
        return false;
    std::stringstream dirs(path);
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        // An empty entry between two colons of PATH stands for the current directory.
        const std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return true;
    }
    return false;
}

XvfbServer::XvfbServer(const char* screen) {
    if (!HaveProgram("Xvfb")) {
        m_error = "Xvfb is not installed (Debian package xvfb)";
        return;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        m_error = "pipe failed";
        return;
    }
    m_pid = fork();
    if (m_pid == 0) {
        close(fds[0]);
        // The pipe has no close-on-exec flag, so Xvfb inherits the descriptor and needs only its
        // number as text.
        const std::string fd = std::to_string(fds[1]);
        // Its own process group, so that a test run that is killed does not leave it behind
        // attached to the terminal's signals.
        setpgid(0, 0);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        // Reached only when exec fails; _exit keeps the child from flushing stdio buffers and
        // running exit handlers it copied from the parent.
        _exit(127);
    }
    // While the parent held a write end, the read below could not see end of file if Xvfb died
    // early.
    close(fds[1]);
    if (m_pid < 0) {
        close(fds[0]);
        m_error = "fork failed";
        return;
    }
    // Xvfb writes the display number it chose once it accepts connections.
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fds[0], POLLIN, 0};
        // Short waits of 200 ms bring the loop back to its deadline check.
        if (poll(&p, 1, 200) <= 0)
            continue;
        char c = 0;
        if (read(fds[0], &c, 1) != 1)
            break;
        if (c == '\n')
            break;
        number += c;
    }
    close(fds[0]);
    if (number.empty()) {
        m_error = "Xvfb did not report a display number";
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        // Marks the process as already reaped, so the destructor does not signal that pid again.
        m_pid = -1;
        return;
    }
    m_name = ":" + number;
}

XvfbServer::~XvfbServer() {
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
}

int RunWithDisplay(const std::string& display, const std::string& command) {
    std::string ignored;
    return RunWithDisplay(display, command + " >/dev/null", ignored);
}

int RunWithDisplay(const std::string& display, const std::string& command, std::string& output) {
    const std::string full = "export DISPLAY=" + display + "; " + command;
    FILE* pipe = popen(full.c_str(), "r");
    if (pipe == nullptr)
        return -1;
    char buffer[512];
    output.clear();
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, n);
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

pid_t StartWithDisplay(const std::string& display, const std::string& command,
                       const std::string& outputPath) {
    const std::string full =
        "export DISPLAY=" + display + "; " + command + " >'" + outputPath + "'";
    const pid_t pid = fork();
    if (pid == 0) {
        execl("/bin/sh", "sh", "-c", full.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

bool HasEnded(pid_t pid, int& status) {
    int raw = 0;
    // Zero comes back while the process still runs. A match reaps it, so the status is delivered
    // once.
    if (waitpid(pid, &raw, WNOHANG) != pid)
        return false;
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return true;
}

}  // namespace vantrell::test
