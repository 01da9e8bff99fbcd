#include "platform/display/x11/X11ErrorTrap.h"

#include <cstdio>
#include <cstdlib>

namespace vantrell {

namespace {

// Everything runs on the one UI thread, and Xlib calls the handler on the thread that reads
// the reply, so a plain counter is enough.
int g_errorCount = 0;

int RecordError(Display*, XErrorEvent*) {
    ++g_errorCount;
    return 0;
}

// Xlib cannot go on once the connection is gone; say so in words before it ends the process.
int ReportLostConnection(Display* display) {
    std::fprintf(stderr, "vantrell: lost the connection to the X display \"%s\"\n",
                 DisplayString(display));
    std::exit(1);
}

}  // namespace

void InstallX11ErrorHandler() {
    XSetErrorHandler(RecordError);
    XSetIOErrorHandler(ReportLostConnection);
}

X11ErrorTrap::X11ErrorTrap(Display* display) : m_display(display) {
    XSync(m_display, False);
    m_saved = g_errorCount;
}

X11ErrorTrap::~X11ErrorTrap() = default;

bool X11ErrorTrap::Failed() {
    XSync(m_display, False);
    return g_errorCount != m_saved;
}

}  // namespace vantrell
