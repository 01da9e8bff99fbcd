#pragma once
// A private X server for one test program: Xvfb on a display number it picks itself, ended
// when the object goes.

#include <sys/types.h>

#include <string>

namespace vantrell::test {

class XvfbServer {
public:
    explicit XvfbServer(const char* screen = "1024x768x24");
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool Running() const { return m_pid > 0 && !m_name.empty(); }
    // ":N", for XOpenDisplay and DISPLAY.
    const std::string& Name() const { return m_name; }
    // Why the server is not running.
    const std::string& Error() const { return m_error; }

private:
    pid_t m_pid = -1;
    std::string m_name;
    std::string m_error;
};

// Whether an executable of that name is on PATH.
bool HaveProgram(const char* name);

// Runs a shell command with DISPLAY set to `display`; returns its exit status, -1 when it
// could not be run.
int RunWithDisplay(const std::string& display, const std::string& command);

// The same, capturing what the command writes to standard output.
int RunWithDisplay(const std::string& display, const std::string& command, std::string& output);

// Starts a shell command in the background with DISPLAY set, its standard output going to
// `outputPath`, for commands that need this process to answer them while they run.
pid_t StartWithDisplay(const std::string& display, const std::string& command,
                       const std::string& outputPath);

// Without waiting: true once the process has ended, with its exit status.
bool HasEnded(pid_t pid, int& status);

}  // namespace vantrell::test
