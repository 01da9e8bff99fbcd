#pragma once

#include <cstdint>

#include "platform/drawing/CRect.h"

namespace vantrell {

using NativeHandle = std::uint64_t;

// Raw input and window-system notices, before the window layer turns them into messages.
struct InputEvent {
    enum class Kind {
        PointerMove,
        ButtonPress,  // button: 1 left, 2 middle, 3 right
        ButtonRelease,
        KeyPress,  // vk: virtual-key code (KeyCodes.h); ch: Latin-1 character it types, 0 for none
        KeyRelease,
        Expose,        // rect: window coordinates that need showing again (re-presented from
                       // the composed image, without a repaint)
        Configure,     // rect: new outer rectangle in screen coordinates (the window is moved)
        FocusIn,       // the desktop gave the window (or a popup it owns) the keyboard
        FocusOut,      // another program took the keyboard: none of our windows has it now
        CloseRequest,  // the desktop's close button: WM_SYSCOMMAND SC_CLOSE is posted
    };
    enum Modifier : unsigned { kShift = 1, kControl = 2, kAlt = 4 };

    Kind kind = Kind::PointerMove;
    NativeHandle window = 0;  // 0 when the pointer is over no window of ours
    CPoint screenPos;
    int button = 0;
    unsigned vk = 0;
    unsigned char ch = 0;
    unsigned modifiers = 0;
    CRect rect;
    std::int64_t timeMs = 0;  // Clock::TickMs scale
};

}  // namespace vantrell
