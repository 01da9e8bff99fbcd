#pragma once
// The one way X headers come into the back end. Xlib names its event types (KeyPress, FocusIn,
// Expose, ...) and its size classes (CursorShape, ...) with macros that would rewrite the
// layer's own names wherever both meet, so this header turns the event types into constants
// and removes those macros.

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/extensions/XShm.h>
#include <X11/keysym.h>

namespace vantrell::xev {
inline constexpr int kKeyPress = KeyPress;
inline constexpr int kKeyRelease = KeyRelease;
inline constexpr int kButtonPress = ButtonPress;
inline constexpr int kButtonRelease = ButtonRelease;
inline constexpr int kFocusIn = FocusIn;
inline constexpr int kFocusOut = FocusOut;
inline constexpr int kExpose = Expose;
}  // namespace vantrell::xev

#undef KeyPress
#undef KeyRelease
#undef ButtonPress
#undef ButtonRelease
#undef FocusIn
#undef FocusOut
#undef Expose
#undef CursorShape
#undef TileShape
#undef StippleShape
