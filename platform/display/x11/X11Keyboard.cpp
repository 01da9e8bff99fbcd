/*
 * Turns the keysyms and modifier state of an X key event into the virtual-key code, Latin-1
 * character and modifier bits that InputEvent carries. The three public functions share no state
 * and call no X function. VirtualKeyFromKeysym answers which key it is and hands keypad keys to
 * KeypadKey, while CharFromKeysym answers what the key types, so one event can have a code without
 * a character or a character without a code. CharFromKeysym expects modifier bits in InputEvent's
 * form, so ModifiersFromState has to run on the X state first.
 */
#include "platform/display/x11/X11Keyboard.h"

#include "platform/display/InputEvent.h"
#include "platform/display/KeyCodes.h"
#include "platform/display/x11/X11Headers.h"

namespace vantrell {

namespace {

// The keypad keysyms lie in one block that XK_KP_Space opens. XK_KP_Equal comes after XK_KP_9, so
// it is outside this test: it gets no virtual key, though CharFromKeysym still types '=' for it.
bool IsKeypad(unsigned long keysym) {
    return keysym >= XK_KP_Space && keysym <= XK_KP_9;
}

// Digits become VK_NUMPAD0 plus their distance from XK_KP_0, so XK_KP_7 gives VK_NUMPAD7. The
// navigation keysyms, which the same keys show without NumLock, give the codes of the ordinary
// navigation keys. Keypad keysyms not listed, such as XK_KP_F1, give 0.
unsigned KeypadKey(unsigned long keysym) {
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9)
        return VK_NUMPAD0 + static_cast<unsigned>(keysym - XK_KP_0);
    switch (keysym) {
        case XK_KP_Multiply:
            return VK_MULTIPLY;
        case XK_KP_Add:
            return VK_ADD;
        case XK_KP_Separator:
            return VK_SEPARATOR;
        case XK_KP_Subtract:
            return VK_SUBTRACT;
        case XK_KP_Decimal:
            return VK_DECIMAL;
        case XK_KP_Divide:
            return VK_DIVIDE;
        case XK_KP_Enter:
            return VK_RETURN;
        case XK_KP_Space:
            return VK_SPACE;
        case XK_KP_Tab:
            return VK_TAB;
        case XK_KP_Home:
            return VK_HOME;
        case XK_KP_End:
            return VK_END;
        case XK_KP_Left:
            return VK_LEFT;
        case XK_KP_Up:
            return VK_UP;
        case XK_KP_Right:
            return VK_RIGHT;
        case XK_KP_Down:
            return VK_DOWN;
        case XK_KP_Prior:
            return VK_PRIOR;
        case XK_KP_Next:
            return VK_NEXT;
        case XK_KP_Insert:
            return VK_INSERT;
        case XK_KP_Delete:
            return VK_DELETE;
        case XK_KP_Begin:
            return VK_CLEAR;
        default:
            return 0;
    }
}

}  // namespace

unsigned VirtualKeyFromKeysym(unsigned long base, unsigned long actual) {
    // Only the keypad looks at `actual`: with NumLock on, a key whose base is XK_KP_Home has
    // XK_KP_7 as `actual` and becomes VK_NUMPAD7 instead of VK_HOME. If `actual` has left the
    // keypad block, the base still names the key. This test comes first and returns even for 0, so
    // a keypad key never reaches the table below.
    if (IsKeypad(base))
        return KeypadKey(IsKeypad(actual) ? actual : base);
    // Letter codes are the uppercase ASCII values, so XK_a and XK_A both end as 'A'. Keysyms of
    // uppercase letters and digits already equal their codes and pass through unchanged.
    if (base >= XK_a && base <= XK_z)
        return 'A' + static_cast<unsigned>(base - XK_a);
    if (base >= XK_A && base <= XK_Z)
        return static_cast<unsigned>(base);
    if (base >= XK_0 && base <= XK_9)
        return static_cast<unsigned>(base);
    if (base >= XK_F1 && base <= XK_F24)
        return VK_F1 + static_cast<unsigned>(base - XK_F1);
    switch (base) {
        case XK_BackSpace:
            return VK_BACK;
        case XK_Tab:
        case XK_ISO_Left_Tab:
            return VK_TAB;
        case XK_Clear:
            return VK_CLEAR;
        case XK_Return:
            return VK_RETURN;
        // Left and right keys share one code here, so the side is lost; only the two Super keys
        // below keep theirs.
        case XK_Shift_L:
        case XK_Shift_R:
            return VK_SHIFT;
        case XK_Control_L:
        case XK_Control_R:
            return VK_CONTROL;
        case XK_Alt_L:
        case XK_Alt_R:
        case XK_Meta_L:
        case XK_Meta_R:
        case XK_ISO_Level3_Shift:
            return VK_MENU;
        case XK_Pause:
            return VK_PAUSE;
        case XK_Caps_Lock:
            return VK_CAPITAL;
        case XK_Escape:
            return VK_ESCAPE;
        case XK_space:
            return VK_SPACE;
        case XK_Prior:
            return VK_PRIOR;
        case XK_Next:
            return VK_NEXT;
        case XK_End:
            return VK_END;
        case XK_Home:
            return VK_HOME;
        case XK_Left:
            return VK_LEFT;
        case XK_Up:
            return VK_UP;
        case XK_Right:
            return VK_RIGHT;
        case XK_Down:
            return VK_DOWN;
        case XK_Print:
            return VK_SNAPSHOT;
        case XK_Insert:
            return VK_INSERT;
        case XK_Delete:
            return VK_DELETE;
        case XK_Super_L:
            return VK_LWIN;
        case XK_Super_R:
            return VK_RWIN;
        case XK_Menu:
            return VK_APPS;
        case XK_Num_Lock:
            return VK_NUMLOCK;
        case XK_Scroll_Lock:
            return VK_SCROLL;
        case XK_semicolon:
            return VK_OEM_1;
        case XK_equal:
            return VK_OEM_PLUS;
        case XK_comma:
            return VK_OEM_COMMA;
        case XK_minus:
            return VK_OEM_MINUS;
        case XK_period:
            return VK_OEM_PERIOD;
        case XK_slash:
            return VK_OEM_2;
        case XK_grave:
            return VK_OEM_3;
        case XK_bracketleft:
            return VK_OEM_4;
        case XK_backslash:
            return VK_OEM_5;
        case XK_bracketright:
            return VK_OEM_6;
        case XK_apostrophe:
            return VK_OEM_7;
        case XK_less:
            return VK_OEM_102;
        default:
            return 0;
    }
}

// First reduces the keysym to a Latin-1 code, then applies Control to it. The keys handled in the
// switch return at once, so Control does not change them: Control+Return is still 0x0D.
unsigned char CharFromKeysym(unsigned long actual, unsigned modifiers) {
    unsigned long code = 0;
    // The gap from 0x7F to 0x9F holds no printable Latin-1 characters, so it is left out here and
    // in the Unicode range below.
    if ((actual >= 0x20 && actual <= 0x7E) || (actual >= 0xA0 && actual <= 0xFF)) {
        code = actual;
    } else if ((actual >= 0x1000020 && actual <= 0x100007E) ||
               (actual >= 0x10000A0 && actual <= 0x10000FF)) {
        // For example 0x10000E9 becomes 0xE9.
        code = actual - 0x1000000;  // keysyms that carry a Unicode code point directly
    } else if (actual >= XK_KP_Multiply && actual <= XK_KP_9) {
        // The low seven bits are the ASCII code: XK_KP_5 is 0xFFB5 and gives 0x35, '5';
        // XK_KP_Multiply is 0xFFAA and gives 0x2A, '*'.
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
    // Keeping the low five bits gives the control character and drops the case: 'c' (0x63) and 'C'
    // (0x43) both become 0x03, and '[' (0x5B) becomes 0x1B. Space stays a space, and whatever else
    // is typed with Control gives 0, so Control+5 types nothing.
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

// Lock, NumLock and the remaining modifier bits are dropped, so Shift with NumLock gives just
// kShift. Mod1 is taken as Alt.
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
