#pragma once
// How X key events become the virtual-key codes and Latin-1 characters of InputEvent.
// Pure functions of keysyms and modifier state, so the whole table is testable without a
// server.

namespace vantrell {

// `base` is the keysym the key shows without modifiers (the key's identity: Shift+1 is still
// the 1 key); `actual` is the keysym with the current Shift, Lock and NumLock state, which
// decides what the keypad keys mean. Returns 0 for keys that have no code.
unsigned VirtualKeyFromKeysym(unsigned long base, unsigned long actual);

// The character the key types: the Latin-1 character of `actual`, the control characters of
// Return, Tab, Backspace and Escape, and Control+letter as 0x01..0x1A. 0 for keys that type
// nothing and for characters beyond Latin-1.
unsigned char CharFromKeysym(unsigned long actual, unsigned modifiers);

// InputEvent modifier bits from an X modifier state.
unsigned ModifiersFromState(unsigned state);

}  // namespace vantrell
