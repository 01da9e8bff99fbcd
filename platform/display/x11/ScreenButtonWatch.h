#pragma once
// Presses of the mouse buttons anywhere on the screen, on other programs' windows too. A
// program learns of those only by asking the server for the pointer's state, and a quick click
// is over between two questions; the XInput 2 extension's raw events tell of every press, so
// that one shorter than the time between two questions is still seen once. Without the
// extension the watch stays inactive and only the state of the moment is known.

#include <array>
#include <chrono>

#include "platform/display/x11/X11Headers.h"

namespace vantrell {

class ScreenButtonWatch {
public:
    // Asks for the raw button events of the root window of `display`'s default screen when
    // the server offers XInput 2. Touches nothing of the connection afterwards when it
    // does not.
    explicit ScreenButtonWatch(Display* display);

    bool Active() const { return m_opcode >= 0; }

    // Takes an event of the watch off the caller's hands; false for every other event, which
    // the caller handles as before.
    bool HandleEvent(XEvent& event);

    // Takes the watch's events waiting in Xlib's queue or already on the connection, without
    // waiting for more and leaving every other event where it was, in its order.
    void Collect();

    // Whether core button `button` (1 left, 2 middle, 3 right) was pressed since the last
    // call for that button; the call forgets the press. Only for a caller that keeps asking:
    // when the last call is older than kAskingGap, presses from before the pause are history
    // (the click on another program before the user came back with the keyboard to open a
    // drop-down is not a click outside it).
    bool TakePress(unsigned button);

    static constexpr std::chrono::milliseconds kAskingGap{1000};

    // A press of core button `button` at server time `time` that came to one of the
    // program's own windows as an ordinary event: the program knows of it, so it and the
    // raw presses before it no longer count.
    void Forget(unsigned button, Time time);

private:
    static constexpr unsigned kButtons = 3;
    struct Latch {
        bool pressed = false;
        Time time = CurrentTime;  // server time of the newest press not yet taken
    };

    void NotePress(unsigned physicalButton, Time time);
    unsigned LogicalButton(unsigned physicalButton);

    Display* m_display;
    int m_opcode = -1;  // the extension's major opcode, -1 when the watch is inactive
    std::array<Latch, kButtons> m_latches{};
    std::array<std::chrono::steady_clock::time_point, kButtons> m_lastAsked{};
};

}  // namespace vantrell
