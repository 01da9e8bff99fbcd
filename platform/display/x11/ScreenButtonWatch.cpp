#include "platform/display/x11/ScreenButtonWatch.h"

#include <X11/extensions/XInput2.h>

#include <cstdint>

namespace vantrell {

namespace {

bool IsWatchEvent(const XEvent& event, int opcode) {
    return event.type == GenericEvent && event.xcookie.extension == opcode &&
           (event.xcookie.evtype == XI_RawButtonPress ||
            event.xcookie.evtype == XI_RawButtonRelease);
}

// Xlib calls this with its lock held: it may look at the event only.
Bool MatchWatchEvent(Display*, XEvent* event, XPointer opcode) {
    return IsWatchEvent(*event, *reinterpret_cast<const int*>(opcode)) ? True : False;
}

// Server times wrap around after 49 days; `a` is at or after `b` when less than half the
// range lies between them.
bool NotBefore(Time a, Time b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a - b)) >= 0;
}

}  // namespace

ScreenButtonWatch::ScreenButtonWatch(Display* display) : m_display(display) {
    int opcode = 0, firstEvent = 0, firstError = 0;
    if (!XQueryExtension(m_display, "XInputExtension", &opcode, &firstEvent, &firstError))
        return;
    // From 2.1 on the server sends raw events to the root window's clients even while another
    // client grabs the pointer, which is when a click elsewhere matters most.
    int major = 2, minor = 2;
    if (XIQueryVersion(m_display, &major, &minor) != Success || major < 2 ||
        (major == 2 && minor < 1))
        return;
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawButtonPress);
    XISetMask(bits, XI_RawButtonRelease);
    XIEventMask mask{};
    mask.deviceid = XIAllMasterDevices;
    mask.mask_len = sizeof bits;
    mask.mask = bits;
    if (XISelectEvents(m_display, DefaultRootWindow(m_display), &mask, 1) != Success)
        return;
    m_opcode = opcode;
}

bool ScreenButtonWatch::HandleEvent(XEvent& event) {
    if (!Active() || !IsWatchEvent(event, m_opcode))
        return false;
    XGenericEventCookie& cookie = event.xcookie;
    // Xlib keeps the data only until it reads the next event: a copy put aside for later has
    // lost it, and its press is lost to the latch as it would be without the extension.
    if (!XGetEventData(m_display, &cookie))
        return true;
    if (cookie.evtype == XI_RawButtonPress) {
        const auto* raw = static_cast<const XIRawEvent*>(cookie.data);
        if (raw != nullptr && raw->detail > 0)
            NotePress(static_cast<unsigned>(raw->detail), raw->time);
    }
    XFreeEventData(m_display, &cookie);
    return true;
}

void ScreenButtonWatch::Collect() {
    if (!Active())
        return;
    XEvent event;
    while (XCheckIfEvent(m_display, &event, MatchWatchEvent, reinterpret_cast<XPointer>(&m_opcode)))
        HandleEvent(event);
}

bool ScreenButtonWatch::TakePress(unsigned button) {
    if (button < 1 || button > kButtons)
        return false;
    const auto now = std::chrono::steady_clock::now();
    auto& lastAsked = m_lastAsked[button - 1];
    const bool asking =
        lastAsked != std::chrono::steady_clock::time_point{} && now - lastAsked <= kAskingGap;
    lastAsked = now;
    Latch& latch = m_latches[button - 1];
    const bool pressed = latch.pressed && asking;
    latch = Latch{};
    return pressed;
}

void ScreenButtonWatch::Forget(unsigned button, Time time) {
    if (button < 1 || button > kButtons)
        return;
    Latch& latch = m_latches[button - 1];
    if (latch.pressed && NotBefore(time, latch.time))
        latch = Latch{};
}

void ScreenButtonWatch::NotePress(unsigned physicalButton, Time time) {
    const unsigned button = LogicalButton(physicalButton);
    if (button < 1 || button > kButtons)
        return;  // the wheel and the extra buttons
    m_latches[button - 1] = Latch{true, time};
}

unsigned ScreenButtonWatch::LogicalButton(unsigned physicalButton) {
    // Raw events carry the button as the device numbers it, before the user's mapping (a
    // left-handed one swaps 1 and 3); the core state and events carry it after. Presses are
    // rare enough to ask for the mapping of the moment each time.
    unsigned char map[256] = {};
    const int count = XGetPointerMapping(m_display, map, static_cast<int>(sizeof map));
    if (physicalButton > static_cast<unsigned>(count))
        return physicalButton;
    return map[physicalButton - 1];
}

}  // namespace vantrell
