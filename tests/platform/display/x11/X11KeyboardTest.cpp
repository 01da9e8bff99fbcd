/*
 * Checks how an X11 key press is translated into a virtual key code, a Latin-1 character and a
 * modifier set. The key code is looked up from two keysyms, the unmodified one and the one the
 * modifiers gave, while the character depends on the second keysym and the modifier bits. The
 * functions are called directly with constants, so these tests open no X display.
 */
#include <gtest/gtest.h>

#include "platform/display/InputEvent.h"
#include "platform/display/x11/X11Headers.h"
#include "platform/display/x11/X11Keyboard.h"

namespace vantrell {
namespace {

struct KeyCase {
    unsigned long base;    // the key's unmodified keysym
    unsigned long actual;  // what it gives with the modifiers below
    unsigned modifiers;
    // Zero means the key has no virtual key code, as for XK_eacute, which still gives a character.
    unsigned vk;
    // Zero means nothing is typed. Unsigned, so that Latin-1 values above 0x7F, such as 0xE9,
    // don't turn negative.
    unsigned char ch;
};

constexpr unsigned S = InputEvent::kShift, C = InputEvent::kControl, A = InputEvent::kAlt;

TEST(X11KeyboardTest, KeysBecomeVirtualKeysAndLatin1Characters) {
    // Neither keysym is enough for the key code: Shift+1 must stay '1' although it gives
    // XK_exclam, yet XK_KP_End must become 0x61 once it gives XK_KP_1. With Control, a letter
    // keeps its low five bits, so 'V' (0x56) gives 0x16. A Unicode keysym is 0x1000000 plus the
    // code point: 0x10000FC gives 0xFC, but 0x1002192 is beyond 0xFF and gives 0.
    const KeyCase cases[] = {
        {XK_a, XK_a, 0, 'A', 'a'},
        {XK_a, XK_A, S, 'A', 'A'},
        {XK_z, XK_z, 0, 'Z', 'z'},
        {XK_1, XK_1, 0, '1', '1'},
        {XK_1, XK_exclam, S, '1', '!'},  // the key stays the 1 key
        {XK_0, XK_0, 0, '0', '0'},
        {XK_space, XK_space, 0, 0x20, ' '},
        {XK_Return, XK_Return, 0, 0x0D, 0x0D},
        {XK_Tab, XK_Tab, 0, 0x09, 0x09},
        {XK_Tab, XK_ISO_Left_Tab, S, 0x09, 0x09},
        {XK_BackSpace, XK_BackSpace, 0, 0x08, 0x08},
        {XK_Escape, XK_Escape, 0, 0x1B, 0x1B},
        {XK_Delete, XK_Delete, 0, 0x2E, 0},  // deleting types nothing
        {XK_Insert, XK_Insert, 0, 0x2D, 0},
        {XK_Home, XK_Home, 0, 0x24, 0},
        {XK_End, XK_End, 0, 0x23, 0},
        {XK_Left, XK_Left, 0, 0x25, 0},
        {XK_Up, XK_Up, 0, 0x26, 0},
        {XK_Right, XK_Right, 0, 0x27, 0},
        {XK_Down, XK_Down, 0, 0x28, 0},
        {XK_Prior, XK_Prior, 0, 0x21, 0},
        {XK_Next, XK_Next, 0, 0x22, 0},
        {XK_F1, XK_F1, 0, 0x70, 0},
        {XK_F4, XK_F4, A, 0x73, 0},
        {XK_F12, XK_F12, 0, 0x7B, 0},
        {XK_Shift_L, XK_Shift_L, 0, 0x10, 0},
        {XK_Shift_R, XK_Shift_R, 0, 0x10, 0},
        {XK_Control_L, XK_Control_L, 0, 0x11, 0},
        {XK_Alt_L, XK_Alt_L, 0, 0x12, 0},
        {XK_slash, XK_slash, 0, 0xBF, '/'},
        {XK_semicolon, XK_colon, S, 0xBA, ':'},
        {XK_minus, XK_minus, 0, 0xBD, '-'},
        {XK_period, XK_period, 0, 0xBE, '.'},
        {XK_comma, XK_comma, 0, 0xBC, ','},
        {XK_apostrophe, XK_quotedbl, S, 0xDE, '"'},
        // Keypad: NumLock decides between digits and movement.
        {XK_KP_End, XK_KP_1, 0, 0x61, '1'},
        {XK_KP_End, XK_KP_End, 0, 0x23, 0},
        {XK_KP_Enter, XK_KP_Enter, 0, 0x0D, 0x0D},
        {XK_KP_Add, XK_KP_Add, 0, 0x6B, '+'},
        {XK_KP_Delete, XK_KP_Decimal, 0, 0x6E, '.'},
        // Control turns letters into control characters and other printables into nothing.
        {XK_c, XK_c, C, 'C', 0x03},
        {XK_v, XK_V, C | S, 'V', 0x16},
        {XK_bracketleft, XK_bracketleft, C, 0xDB, 0x1B},
        {XK_1, XK_1, C, '1', 0},
        // Alt keeps the character: the layer turns it into a system key.
        {XK_x, XK_x, A, 'X', 'x'},
        // Latin-1 beyond ASCII, directly and as Unicode keysyms; beyond Latin-1 types nothing.
        {XK_eacute, XK_eacute, 0, 0, 0xE9},
        {XK_odiaeresis, XK_Odiaeresis, S, 0, 0xD6},
        {0x10000FC, 0x10000FC, 0, 0, 0xFC},
        {XK_EuroSign, XK_EuroSign, 0, 0, 0},
        {0x1002192, 0x1002192, 0, 0, 0},
        {NoSymbol, NoSymbol, 0, 0, 0},
    };
    for (const KeyCase& c : cases) {
        // Names the failing row by its keysyms, since all rows share the same two checks. The hex
        // setting holds for both numbers.
        SCOPED_TRACE(testing::Message() << "keysym 0x" << std::hex << c.base << "/0x" << c.actual);
        EXPECT_EQ(VirtualKeyFromKeysym(c.base, c.actual), c.vk);
        EXPECT_EQ(CharFromKeysym(c.actual, c.modifiers), c.ch);
    }
}

TEST(X11KeyboardTest, ModifierStateKeepsShiftControlAndAltOnly) {
    EXPECT_EQ(ModifiersFromState(0), 0U);
    EXPECT_EQ(ModifiersFromState(ShiftMask), S);
    EXPECT_EQ(ModifiersFromState(ControlMask | Mod1Mask), C | A);
    // Lock and button bits must not leak into the result, or a shortcut compared for exact
    // modifiers would stop matching while Caps Lock is on.
    EXPECT_EQ(ModifiersFromState(LockMask | Mod2Mask | Mod4Mask | Button1Mask), 0U);
}

}  // namespace
}  // namespace vantrell
