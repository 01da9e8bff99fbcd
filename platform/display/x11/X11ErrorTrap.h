#pragma once
// Xlib's default error handler ends the process. Protocol errors here come from races that are
// harmless (a window that went away, a focus request for a window not yet shown) or from a
// feature the server refuses (shared memory over a remote link), so the back end installs a
// handler that only records them, and traps them around the requests whose failure it handles.

#include "platform/display/x11/X11Headers.h"

namespace vantrell {

// Installs the recording handler, and one that ends the program with a plain message when
// the server goes away; idempotent.
void InstallX11ErrorHandler();

// Collects the protocol errors raised by the requests made during its lifetime.
class X11ErrorTrap {
public:
    explicit X11ErrorTrap(Display* display);
    ~X11ErrorTrap();
    X11ErrorTrap(const X11ErrorTrap&) = delete;
    X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;

    // Waits for the server to process what was sent and tells whether any of it failed.
    bool Failed();

private:
    Display* m_display;
    int m_saved;
};

}  // namespace vantrell
