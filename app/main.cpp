// `vantrell`: the demonstration program. On an X display it opens the dialog with the date and
// time fields; `--version` and `--help` answer without one.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppResources.h"
#include "app/CommandLine.h"
#include "app/DemoApp.h"
#include "platform/controls/CWinApp.h"
#include "platform/datetime/LocalMomentText.h"
#include "platform/display/x11/OpenX11Display.h"

// The application object: one for the whole run of the program.
CDemoApp theApp;

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    const vantrell::CommandLine command = vantrell::ParseCommandLine(args);
    switch (command.action) {
        case vantrell::CommandLine::Action::Version:
            std::fputs(vantrell::VersionText().c_str(), stdout);
            return 0;
        case vantrell::CommandLine::Action::Help:
            std::fputs(vantrell::HelpText().c_str(), stdout);
            return 0;
        case vantrell::CommandLine::Action::Error:
            std::fprintf(stderr, "vantrell: %s\nTry 'vantrell --help'.\n", command.error.c_str());
            return 2;
        case vantrell::CommandLine::Action::Run:
            break;
    }
    theApp.m_grammar = command.grammar;

    // A debugging and testing aid, like VANTRELL_TRACE: the reference moment the program starts
    // from, so that runs can be repeated on any day.
    if (const char* now = std::getenv("VANTRELL_NOW"); now != nullptr && *now != '\0') {
        const auto moment = vantrell::ParseLocalMoment(now);
        if (!moment) {
            std::fprintf(
                stderr, "vantrell: VANTRELL_NOW='%s' is not a moment (YYYY-MM-DD HH:MM:SS)\n", now);
            return 2;
        }
        vantrell::Clock::StartAt(*moment);
    }

    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        std::fputs(
            "vantrell: this program needs an X display, and DISPLAY is not set.\n"
            "Run it inside an X session, or start one (for example with Xvfb) and set DISPLAY.\n",
            stderr);
        return 1;
    }
    std::string error;
    std::unique_ptr<vantrell::DisplayBackend> backend = vantrell::OpenX11Display(nullptr, &error);
    if (!backend) {
        std::fprintf(stderr, "vantrell: cannot open the X display '%s': %s\n", display,
                     error.c_str());
        return 1;
    }
    vantrell::RegisterAppResources();
    return vantrell::RunApplication(theApp, *backend);
}
