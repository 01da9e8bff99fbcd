#pragma once
// The work area a window manager announces on the root window (_NET_WORKAREA, one rectangle per
// desktop; the current desktop's is taken), kept inside the screen.

#include "platform/display/x11/X11Headers.h"
#include "platform/drawing/CRect.h"

namespace vantrell {

// The whole screen when no window manager announces a work area, or announces one that does
// not overlap the screen.
CRect ReadWorkArea(Display* display, Window root, const CSize& screen);

}  // namespace vantrell
