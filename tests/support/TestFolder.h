#pragma once
// Where tests put the files they write: a folder of their own, made once per test program run
// under $TMPDIR (or /tmp) and removed with everything in it when the program ends, so that two
// runs, or two users, never meet on a file name. Pictures go there too, unless
// VANTRELL_SCREENSHOT_DIR names a folder to keep them in (as for the README's pictures).

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace vantrell::test {

class RunFolder {
public:
    RunFolder() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern =
            std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/vantrell-test-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder from " + pattern);
        m_path = pattern;
    }
    ~RunFolder() {
        // A forked child that returns through exit() must not take the parent's files along.
        if (getpid() == m_owner) {
            std::error_code ignored;
            std::filesystem::remove_all(m_path, ignored);
        }
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    pid_t m_owner = getpid();
};

// This run's folder, made on first use.
inline const std::string& TestFolder() {
    static const RunFolder folder;
    return folder.Path();
}

// A path for a file named `name` in this run's folder.
inline std::string TestFile(const std::string& name) {
    return TestFolder() + "/" + name;
}

// Where a picture named `name` is written: VANTRELL_SCREENSHOT_DIR when set (made if missing),
// else this run's folder.
inline std::string ScreenshotPath(const std::string& name) {
    const char* dir = std::getenv("VANTRELL_SCREENSHOT_DIR");
    if (dir == nullptr || *dir == '\0')
        return TestFile(name);
    std::error_code ignored;
    std::filesystem::create_directories(dir, ignored);
    return std::string(dir) + "/" + name;
}

}  // namespace vantrell::test
