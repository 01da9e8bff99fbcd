#include "platform/display/x11/X11Keyboard.h"

#include "platform/display/InputEvent.h"
#include "platform/display/x11/X11Headers.h"

namespace vantrell {

namespace {

// Virtual-key codes as the window layer knows them.
constexpr unsigned kVkBack = 0x08, kVkTab = 0x09, kVkClear = 0x0C, kVkReturn = 0x0D;
constexpr unsigned kVkShift = 0x10, kVkControl = 0x11, kVkMenu = 0x12, kVkPause = 0x13;
constexpr unsigned kVkCapital = 0x14, kVkEscape = 0x1B, kVkSpace = 0x20, kVkPrior = 0x21;
constexpr unsigned kVkNext = 0x22, kVkEnd = 0x23, kVkHome = 0x24, kVkLeft = 0x25;
constexpr unsigned kVkUp = 0x26, kVkRight = 0x27, kVkDown = 0x28, kVkSnapshot = 0x2C;
constexpr unsigned kVkInsert = 0x2D, kVkDelete = 0x2E, kVkLWin = 0x5B, kVkRWin = 0x5C;
constexpr unsigned kVkApps = 0x5D, kVkNumpad0 = 0x60, kVkMultiply = 0x6A, kVkAdd = 0x6B;
constexpr unsigned kVkSeparator = 0x6C, kVkSubtract = 0x6D, kVkDecimal = 0x6E;
constexpr unsigned kVkDivide = 0x6F, kVkF1 = 0x70, kVkNumLock = 0x90, kVkScroll = 0x91;
constexpr unsigned kVkOem1 = 0xBA, kVkOemPlus = 0xBB, kVkOemComma = 0xBC;
constexpr unsigned kVkOemMinus = 0xBD, kVkOemPeriod = 0xBE, kVkOem2 = 0xBF, kVkOem3 = 0xC0;
constexpr unsigned kVkOem4 = 0xDB, kVkOem5 = 0xDC, kVkOem6 = 0xDD, kVkOem7 = 0xDE;
constexpr unsigned kVkOem102 = 0xE2;

bool IsKeypad(unsigned long keysym) {
    return keysym >= XK_KP_Space && keysym <= XK_KP_9;
}

unsigned KeypadKey(unsigned long keysym) {
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9)
        return kVkNumpad0 + static_cast<unsigned>(keysym - XK_KP_0);
    switch (keysym) {
        case XK_KP_Multiply:
            return kVkMultiply;
        case XK_KP_Add:
            return kVkAdd;
        case XK_KP_Separator:
            return kVkSeparator;
        case XK_KP_Subtract:
            return kVkSubtract;
        case XK_KP_Decimal:
            return kVkDecimal;
        case XK_KP_Divide:
            return kVkDivide;
        case XK_KP_Enter:
            return kVkReturn;
        case XK_KP_Space:
            return kVkSpace;
        case XK_KP_Tab:
            return kVkTab;
        case XK_KP_Home:
            return kVkHome;
        case XK_KP_End:
            return kVkEnd;
        case XK_KP_Left:
            return kVkLeft;
        case XK_KP_Up:
            return kVkUp;
        case XK_KP_Right:
            return kVkRight;
        case XK_KP_Down:
            return kVkDown;
        case XK_KP_Prior:
            return kVkPrior;
        case XK_KP_Next:
            return kVkNext;
        case XK_KP_Insert:
            return kVkInsert;
        case XK_KP_Delete:
            return kVkDelete;
        case XK_KP_Begin:
            return kVkClear;
        default:
            return 0;
    }
}

}  // namespace

unsigned VirtualKeyFromKeysym(unsigned long base, unsigned long actual) {
    if (IsKeypad(base))
        return KeypadKey(IsKeypad(actual) ? actual : base);
    if (base >= XK_a && base <= XK_z)
        return 'A' + static_cast<unsigned>(base - XK_a);
    if (base >= XK_A && base <= XK_Z)
        return static_cast<unsigned>(base);
    if (base >= XK_0 && base <= XK_9)
        return static_cast<unsigned>(base);
    if (base >= XK_F1 && base <= XK_F24)
        return kVkF1 + static_cast<unsigned>(base - XK_F1);
    switch (base) {
        case XK_BackSpace:
            return kVkBack;
        case XK_Tab:
        case XK_ISO_Left_Tab:
            return kVkTab;
        case XK_Clear:
            return kVkClear;
        case XK_Return:
            return kVkReturn;
        case XK_Shift_L:
        case XK_Shift_R:
            return kVkShift;
        case XK_Control_L:
        case XK_Control_R:
            return kVkControl;
        case XK_Alt_L:
        case XK_Alt_R:
        case XK_Meta_L:
        case XK_Meta_R:
        case XK_ISO_Level3_Shift:
            return kVkMenu;
        case XK_Pause:
            return kVkPause;
        case XK_Caps_Lock:
            return kVkCapital;
        case XK_Escape:
            return kVkEscape;
        case XK_space:
            return kVkSpace;
        case XK_Prior:
            return kVkPrior;
        case XK_Next:
            return kVkNext;
        case XK_End:
            return kVkEnd;
        case XK_Home:
            return kVkHome;
        case XK_Left:
            return kVkLeft;
        case XK_Up:
            return kVkUp;
        case XK_Right:
            return kVkRight;
        case XK_Down:
            return kVkDown;
        case XK_Print:
            return kVkSnapshot;
        case XK_Insert:
            return kVkInsert;
        case XK_Delete:
            return kVkDelete;
        case XK_Super_L:
            return kVkLWin;
        case XK_Super_R:
            return kVkRWin;
        case XK_Menu:
            return kVkApps;
        case XK_Num_Lock:
            return kVkNumLock;
        case XK_Scroll_Lock:
            return kVkScroll;
        case XK_semicolon:
            return kVkOem1;
        case XK_equal:
            return kVkOemPlus;
        case XK_comma:
            return kVkOemComma;
        case XK_minus:
            return kVkOemMinus;
        case XK_period:
            return kVkOemPeriod;
        case XK_slash:
            return kVkOem2;
        case XK_grave:
            return kVkOem3;
        case XK_bracketleft:
            return kVkOem4;
        case XK_backslash:
            return kVkOem5;
        case XK_bracketright:
            return kVkOem6;
        case XK_apostrophe:
            return kVkOem7;
        case XK_less:
            return kVkOem102;
        default:
            return 0;
    }
}

unsigned char CharFromKeysym(unsigned long actual, unsigned modifiers) {
    unsigned long code = 0;
    if ((actual >= 0x20 && actual <= 0x7E) || (actual >= 0xA0 && actual <= 0xFF)) {
        code = actual;
    } else if ((actual >= 0x1000020 && actual <= 0x100007E) ||
               (actual >= 0x10000A0 && actual <= 0x10000FF)) {
        code = actual - 0x1000000;  // keysyms that carry a Unicode code point directly
    } else if (actual >= XK_KP_Multiply && actual <= XK_KP_9) {
        code = actual & 0x7F;  // keypad digits and operators type their ASCII counterpart
    } else {
        switch (actual) {
            case XK_BackSpace:
                return 0x08;
            case XK_Tab:
            case XK_ISO_Left_Tab:
            case XK_KP_Tab:
                return 0x09;
            case XK_Return:
            case XK_KP_Enter:
                return 0x0D;
            case XK_Escape:
                return 0x1B;
            case XK_KP_Space:
                return ' ';
            case XK_KP_Equal:
                return '=';
            default:
                return 0;
        }
    }
    if ((modifiers & InputEvent::kControl) != 0) {
        if ((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z'))
            return static_cast<unsigned char>(code & 0x1F);
        if (code == '[' || code == '\\' || code == ']')
            return static_cast<unsigned char>(code & 0x1F);
        if (code != ' ')
            return 0;
    }
    return static_cast<unsigned char>(code);
}

unsigned ModifiersFromState(unsigned state) {
    unsigned m = 0;
    if ((state & ShiftMask) != 0)
        m |= InputEvent::kShift;
    if ((state & ControlMask) != 0)
        m |= InputEvent::kControl;
    if ((state & Mod1Mask) != 0)
        m |= InputEvent::kAlt;
    return m;
}

}  // namespace vantrell
