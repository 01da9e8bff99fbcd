/*
 * Plays a display out of a queue of scripted steps and a list of in-memory windows. Injection
 * methods only append to m_script; nothing reaches the program until PumpEvents calls
 * DeliverReady, which fills in pointer, target window, modifiers and time from the state at that
 * moment and hands each event to the sink. The sink may call back into the window methods, which
 * change m_natives, focus and grab and so steer where later steps go. m_natives is kept top window
 * first, and hit tests, stacking and screenshots all rely on that order. With a virtual clock,
 * waiting advances the clock instead of blocking.
 */
#include "platform/display/headless/HeadlessDisplay.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/datetime/Clock.h"
#include "platform/drawing/Png.h"

namespace vantrell {

namespace {

// The key a US keyboard types a character with, and whether Shift is held for it.
struct KeyFor {
    unsigned vk = 0;
    bool shift = false;
};

// Letters and digits use their uppercase ASCII code as key code, so 'a' gives {'A', false} and 'A'
// gives {'A', true}. A character outside the table gets vk 0; TypeText still sends it, with the
// character itself in ch.
KeyFor KeyForChar(char c) {
    if (c >= 'a' && c <= 'z')
        return {static_cast<unsigned>(c - 'a' + 'A'), false};
    if (c >= 'A' && c <= 'Z')
        return {static_cast<unsigned>(c), true};
    if (c >= '0' && c <= '9')
        return {static_cast<unsigned>(c), false};
    switch (c) {
        case ' ':
            return {VK_SPACE, false};
        case '\t':
            return {VK_TAB, false};
        case '\n':
        case '\r':
            return {VK_RETURN, false};
        case '\b':
            return {VK_BACK, false};
        case '\x1b':
            return {VK_ESCAPE, false};
        case ')':
            return {'0', true};
        case '!':
            return {'1', true};
        case '@':
            return {'2', true};
        case '#':
            return {'3', true};
        case '$':
            return {'4', true};
        case '%':
            return {'5', true};
        case '^':
            return {'6', true};
        case '&':
            return {'7', true};
        case '*':
            return {'8', true};
        case '(':
            return {'9', true};
        case ';':
            return {VK_OEM_1, false};
        case ':':
            return {VK_OEM_1, true};
        case '=':
            return {VK_OEM_PLUS, false};
        case '+':
            return {VK_OEM_PLUS, true};
        case ',':
            return {VK_OEM_COMMA, false};
        case '<':
            return {VK_OEM_COMMA, true};
        case '-':
            return {VK_OEM_MINUS, false};
        case '_':
            return {VK_OEM_MINUS, true};
        case '.':
            return {VK_OEM_PERIOD, false};
        case '>':
            return {VK_OEM_PERIOD, true};
        case '/':
            return {VK_OEM_2, false};
        case '?':
            return {VK_OEM_2, true};
        case '`':
            return {VK_OEM_3, false};
        case '~':
            return {VK_OEM_3, true};
        case '[':
            return {VK_OEM_4, false};
        case '{':
            return {VK_OEM_4, true};
        case '\\':
            return {VK_OEM_5, false};
        case '|':
            return {VK_OEM_5, true};
        case ']':
            return {VK_OEM_6, false};
        case '}':
            return {VK_OEM_6, true};
        case '\'':
            return {VK_OEM_7, false};
        case '"':
            return {VK_OEM_7, true};
        default:
            return {0, false};
    }
}
}  // namespace

// One bad dimension discards both: 800 x 0 becomes 1024 x 768, not 800 x 768.
HeadlessDisplay::HeadlessDisplay(CSize screen)
    : m_screen(screen.cx > 0 && screen.cy > 0 ? screen : CSize(1024, 768)) {}

// The pointer goes into m_natives, so creating, destroying or raising a window invalidates it.
// Handle 0 is never found, because handles start at 1.
HeadlessDisplay::Native* HeadlessDisplay::FindNative(NativeHandle h) {
    for (Native& n : m_natives)
        if (n.handle == h)
            return &n;
    return nullptr;
}

const HeadlessDisplay::Native* HeadlessDisplay::FindNative(NativeHandle h) const {
    for (const Native& n : m_natives)
        if (n.handle == h)
            return &n;
    return nullptr;
}

// Climbs from popup to owner until it meets a window that is no popup or has no owner: popup 3
// owned by popup 2 owned by captioned window 1 gives 1. The limit of 64 steps ends the climb if
// owners form a ring.
NativeHandle HeadlessDisplay::KeyboardOwner(NativeHandle h) const {
    for (int depth = 0; depth < 64; ++depth) {
        const Native* n = FindNative(h);
        if (!n || !n->popup || !n->owner)
            return h;
        h = n->owner;
    }
    return h;
}

// The first hit is the topmost one because of the list order; 0 means the bare desktop.
NativeHandle HeadlessDisplay::NativeAt(CPoint p) const {
    for (const Native& n : m_natives)
        if (n.visible && n.rect.PtInRect(p))
            return n.handle;
    return 0;
}

// ---- input script

void HeadlessDisplay::Enqueue(const InputEvent& e) {
    Step s;
    s.event = e;
    m_script.push_back(s);
}

void HeadlessDisplay::MoveMouse(int x, int y) {
    InputEvent e;
    e.kind = InputEvent::Kind::PointerMove;
    e.screenPos = CPoint(x, y);
    Enqueue(e);
}

void HeadlessDisplay::PressButton(int button) {
    InputEvent e;
    e.kind = InputEvent::Kind::ButtonPress;
    e.button = button;
    e.screenPos = CPoint(-1, -1);  // at wherever the pointer is when it is delivered
    Enqueue(e);
}

void HeadlessDisplay::ReleaseButton(int button) {
    InputEvent e;
    e.kind = InputEvent::Kind::ButtonRelease;
    e.button = button;
    e.screenPos = CPoint(-1, -1);
    Enqueue(e);
}

void HeadlessDisplay::PressButtonAt(int x, int y, int button) {
    MoveMouse(x, y);
    PressButton(button);
}

void HeadlessDisplay::ReleaseButtonAt(int x, int y, int button) {
    MoveMouse(x, y);
    ReleaseButton(button);
}

// Three separate steps, so if the press makes the program start a modal loop, that inner loop
// receives the release.
void HeadlessDisplay::Click(int x, int y, int button) {
    MoveMouse(x, y);
    PressButton(button);
    ReleaseButton(button);
}

// The second press needs no move, since a button event takes the pointer's place at delivery. No
// Sleep step stands between the clicks.
void HeadlessDisplay::DoubleClick(int x, int y) {
    Click(x, y);
    PressButton(1);
    ReleaseButton(1);
}

// modifiers is the complete state after this key, not an addition to it: delivery stores it for
// later pointer events too. KeyDown(VK_SHIFT, 0, kShift) followed by Click gives a shifted click,
// until a key event without kShift.
void HeadlessDisplay::KeyDown(unsigned vk, unsigned char ch, unsigned modifiers) {
    InputEvent e;
    e.kind = InputEvent::Kind::KeyPress;
    e.vk = vk;
    e.ch = ch;
    e.modifiers = modifiers;
    Enqueue(e);
}

void HeadlessDisplay::KeyUp(unsigned vk, unsigned modifiers) {
    InputEvent e;
    e.kind = InputEvent::Kind::KeyRelease;
    e.vk = vk;
    e.modifiers = modifiers;
    Enqueue(e);
}

void HeadlessDisplay::KeyPress(unsigned vk, unsigned char ch, unsigned modifiers) {
    KeyDown(vk, ch, modifiers);
    KeyUp(vk, modifiers);
}

// 'A' becomes four events: Shift down, A down, A up, all with kShift, then Shift up with no
// modifiers, which clears the state for what follows. 'a' needs only two.
void HeadlessDisplay::TypeText(std::string_view text) {
    for (char c : text) {
        const KeyFor k = KeyForChar(c);
        const unsigned mods = k.shift ? static_cast<unsigned>(InputEvent::kShift) : 0U;
        if (k.shift)
            KeyDown(VK_SHIFT, 0, mods);
        // Enter types a carriage return, so a newline in the text is sent as '\r'.
        KeyPress(k.vk, static_cast<unsigned char>(c == '\n' ? '\r' : c), mods);
        if (k.shift)
            KeyUp(VK_SHIFT, 0);
    }
}

void HeadlessDisplay::RequestClose(NativeHandle window) {
    InputEvent e;
    e.kind = InputEvent::Kind::CloseRequest;
    e.window = window;
    Enqueue(e);
}

void HeadlessDisplay::SwitchToOtherProgram() {
    InputEvent e;
    e.kind = InputEvent::Kind::FocusOut;
    Enqueue(e);
}

void HeadlessDisplay::SwitchBackTo(NativeHandle window) {
    InputEvent e;
    e.kind = InputEvent::Kind::FocusIn;
    e.window = window;
    Enqueue(e);
}

// screenPos only carries the corner through the queue; delivery turns it into a rectangle with the
// size the window has by then.
void HeadlessDisplay::MoveByDesktop(NativeHandle window, CPoint topLeft) {
    InputEvent e;
    e.kind = InputEvent::Kind::Configure;
    e.window = window;
    e.screenPos = topLeft;
    Enqueue(e);
}

// The time starts when the step reaches the front of the queue, not here, so successive sleeps add
// up. A negative ms counts as 0.
void HeadlessDisplay::Sleep(std::int64_t ms) {
    Step s;
    s.isSleep = true;
    s.sleepMs = std::max<std::int64_t>(0, ms);
    m_script.push_back(s);
}

// Delivers steps until the queue is empty or a sleep is not yet over, and returns how many events
// went to the sink. Steps dropped on the way are not counted.
int HeadlessDisplay::DeliverReady(const std::function<void(const InputEvent&)>& sink) {
    int delivered = 0;
    while (!m_script.empty()) {
        Step& s = m_script.front();
        if (s.isSleep) {
            const std::int64_t now = Clock::TickMs();
            // dueMs is -1 until the step is first seen at the front; fixing it once keeps repeated
            // calls from restarting the sleep.
            if (s.dueMs < 0)
                s.dueMs = now + s.sleepMs;
            if (now < s.dueMs)
                break;
            m_script.pop_front();
            continue;
        }
        // Copied and removed before the sink runs: the sink may enqueue steps or pump events in a
        // nested loop, which must go on with the next step and not see this one again.
        InputEvent e = s.event;
        m_script.pop_front();
        // The person acts now: the physical state changes at delivery.
        if (e.kind == InputEvent::Kind::PointerMove)
            m_pointer = e.screenPos;
        if (e.kind == InputEvent::Kind::ButtonPress || e.kind == InputEvent::Kind::ButtonRelease) {
            e.screenPos = m_pointer;
            // Buttons 1, 2, 3 land in slots 0, 1, 2. Other numbers are delivered but leave no
            // state.
            if (e.button >= 1 && e.button <= 3)
                m_buttons[e.button - 1] = e.kind == InputEvent::Kind::ButtonPress;
        }
        const bool pointer = e.kind == InputEvent::Kind::PointerMove ||
                             e.kind == InputEvent::Kind::ButtonPress ||
                             e.kind == InputEvent::Kind::ButtonRelease;
        if (pointer) {
            // A grab overrides the hit test, so a drag keeps reporting to its window even when the
            // pointer has left it.
            e.window = m_grab ? m_grab : NativeAt(m_pointer);
            e.modifiers |= m_modifiers;
        }
        if (e.kind == InputEvent::Kind::KeyPress || e.kind == InputEvent::Kind::KeyRelease) {
            m_modifiers = e.modifiers;
            e.window = m_focused;
            e.screenPos = m_pointer;
        }
        const bool person =
            e.kind == InputEvent::Kind::KeyPress || e.kind == InputEvent::Kind::KeyRelease ||
            e.kind == InputEvent::Kind::ButtonPress || e.kind == InputEvent::Kind::ButtonRelease;
        // Counts only keys and buttons that reach a window; moves, and keys while nothing has the
        // focus, do not entitle the program to take the keyboard back.
        if (person && e.window != 0)
            ++m_personInputs;
        if (e.kind == InputEvent::Kind::FocusOut) {
            if (m_focused == 0 && m_otherProgramAt >= 0)
                continue;  // the other program has it already
            // The event names the window that loses the keyboard, so it must be read before
            // m_focused is cleared.
            e.window = m_focused;
            m_focused = 0;
            // Remembers the count at the switch. If it was 7, FocusNativeWindow refuses until an
            // eighth input has been delivered.
            m_otherProgramAt = m_personInputs;
        }
        if (e.kind == InputEvent::Kind::FocusIn) {
            if (!FindNative(e.window))
                continue;
            m_focused = e.window;
            m_otherProgramAt = -1;
        }
        if (e.kind == InputEvent::Kind::Configure) {
            Native* n = FindNative(e.window);
            if (!n)
                continue;
            // Moves without resizing: a 200 x 100 window sent to (50, 60) gets the rectangle (50,
            // 60, 250, 160), which is also what the event reports.
            n->rect = CRect(e.screenPos, n->rect.Size());
            e.rect = n->rect;
            e.screenPos = CPoint();
        }
        e.timeMs = Clock::TickMs();
        ++delivered;
        // Any delivered event starts the idle stretch afresh, so only uninterrupted waiting leads
        // to a stall.
        m_idleVirtualMs = 0;
        sink(e);
        // Tested after the sink, which may already have called FocusNativeWindow; that succeeds
        // because this press was counted above, and then no FocusIn is made up here.
        if (e.kind == InputEvent::Kind::ButtonPress && e.window != 0 && m_focused == 0 &&
            m_otherProgramAt >= 0) {
            // A click takes the keyboard back from the other program, as the X back end does
            // for itself where no window manager would.
            InputEvent back;
            back.kind = InputEvent::Kind::FocusIn;
            back.window = KeyboardOwner(e.window);
            back.timeMs = e.timeMs;
            m_focused = back.window;
            m_otherProgramAt = -1;
            sink(back);
        }
    }
    return delivered;
}

// A handler that returns lets PumpEvents return normally, so it has to change something, such as
// queueing input or ending the loop, or the same stall comes again.
void HeadlessDisplay::Stall() {
    if (m_onStall) {
        m_onStall();
        return;
    }
    throw std::runtime_error("headless display: the message loop would wait forever");
}

// Delivers what is ready and otherwise waits once, for the shortest of the timeout and the running
// sleep, then tries again. It may return without having delivered anything.
void HeadlessDisplay::PumpEvents(std::int64_t timeoutMs,
                                 const std::function<void(const InputEvent&)>& sink) {
    if (DeliverReady(sink) > 0 || timeoutMs == 0)
        return;
    // A wake is used up only by a call that found nothing to deliver and was allowed to wait;
    // until then it stays set, and several wakes count as one.
    if (m_woken) {
        m_woken = false;
        return;
    }
    std::int64_t wait = timeoutMs;
    // Since nothing was delivered, a step left at the front is a sleep whose dueMs is already set.
    // With 200 ms left, a timeout of -1 waits 200 and a timeout of 50 waits 50.
    if (!m_script.empty() && m_script.front().isSleep) {
        const std::int64_t untilStep =
            std::max<std::int64_t>(0, m_script.front().dueMs - Clock::TickMs());
        wait = wait < 0 ? untilStep : std::min(wait, untilStep);
    }
    // Still negative means no timeout, no script and no wake: nothing could end this wait.
    if (wait < 0) {
        Stall();
        return;
    }
    if (Clock::IsVirtual()) {
        m_idleVirtualMs += wait;
        // With the default limit of 600000 ms and a timer that wakes the loop every 1000 ms, the
        // 601st idle wait in a row stalls. A script that still holds steps never does, as its
        // input will come.
        if (m_script.empty() && m_idleVirtualMs > m_maxIdleVirtualMs) {
            m_idleVirtualMs = 0;
            Stall();
            return;
        }
        Clock::Advance(std::chrono::milliseconds(wait));
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    }
    // The wait may have completed the sleep at the front, so the input behind it goes out in this
    // same call.
    DeliverReady(sink);
}

// Tells the state after the last delivered event; presses still in the queue do not show.
bool HeadlessDisplay::IsMouseButtonDown(int vk) const {
    if (vk == VK_LBUTTON)
        return m_buttons[0];
    if (vk == VK_MBUTTON)
        return m_buttons[1];
    if (vk == VK_RBUTTON)
        return m_buttons[2];
    return false;
}

// Returns false, leaving text untouched, only if no text was ever set; an empty text that was set
// counts as content.
bool HeadlessDisplay::GetClipboardText(CString& text) {
    if (!m_hasClipboard)
        return false;
    text = m_clipboard;
    return true;
}

bool HeadlessDisplay::GetPrimaryText(CString& text) {
    if (!m_hasPrimary)
        return false;
    text = m_primary;
    return true;
}

// ---- native windows

NativeHandle HeadlessDisplay::CreateNativeWindow(const NativeWindowSpec& spec) {
    Native n;
    n.handle = m_nextNative++;
    n.rect = spec.screenRect;
    n.popup = spec.popup;
    n.owner = spec.owner;
    n.title = spec.title;
    n.pixels = PixelBuffer(spec.screenRect.Width(), spec.screenRect.Height(), 0xFFFFFF);
    m_natives.insert(m_natives.begin(), std::move(n));
    return m_natives.front().handle;
}

// Grab and focus are dropped with the window, or later input would be addressed to a handle that
// no longer exists. Windows it owns stay in the list.
void HeadlessDisplay::DestroyNativeWindow(NativeHandle window) {
    std::erase_if(m_natives, [window](const Native& n) { return n.handle == window; });
    if (m_grab == window)
        m_grab = 0;
    if (m_focused == window)
        m_focused = 0;
}

void HeadlessDisplay::SetNativeWindowRect(NativeHandle window, const CRect& screenRect) {
    Native* n = FindNative(window);
    if (!n)
        return;
    // A plain move keeps the pixels; a change of size replaces them with white until the next
    // Present.
    if (n->rect.Size() != screenRect.Size()) {
        PixelBuffer fresh(screenRect.Width(), screenRect.Height(), 0xFFFFFF);
        n->pixels = std::move(fresh);
    }
    n->rect = screenRect;
}

void HeadlessDisplay::ShowNativeWindow(NativeHandle window, bool visible) {
    if (Native* n = FindNative(window))
        n->visible = visible;
}

// The other windows keep their order: raising 1 in 3, 2, 1 gives 1, 3, 2.
void HeadlessDisplay::RaiseNativeWindow(NativeHandle window) {
    const auto it = std::find_if(m_natives.begin(), m_natives.end(),
                                 [window](const Native& n) { return n.handle == window; });
    if (it == m_natives.end() || it == m_natives.begin())
        return;
    Native moved = std::move(*it);
    m_natives.erase(it);
    m_natives.insert(m_natives.begin(), std::move(moved));
}

void HeadlessDisplay::SetNativeWindowTitle(NativeHandle window, const CString& title) {
    if (Native* n = FindNative(window))
        n->title = title;
}

void HeadlessDisplay::SetNativeWindowIcon(NativeHandle, const PixelBuffer&, const PixelBuffer&) {}

// Changes the focus silently, without a FocusIn to the sink. An accepted request also ends the
// other program's hold on the keyboard.
void HeadlessDisplay::FocusNativeWindow(NativeHandle window) {
    if (!FindNative(window))
        return;
    if (m_otherProgramAt >= 0 && m_personInputs == m_otherProgramAt)
        return;  // nothing the person did since another program took the keyboard
    m_focused = window;
    m_otherProgramAt = -1;
}

void HeadlessDisplay::Present(NativeHandle window, const PixelBuffer& pixels, const CRect& dirty) {
    Native* n = FindNative(window);
    if (!n)
        return;
    ++m_presents;
    // The stored image takes the size of the presented one, so after this both have the same rows
    // and columns and one clipped area fits both.
    if (n->pixels.Width() != pixels.Width() || n->pixels.Height() != pixels.Height())
        n->pixels = PixelBuffer(pixels.Width(), pixels.Height(), 0xFFFFFF);
    // For a 100 x 80 image, a dirty rectangle (90, 70, 120, 90) is cut to (90, 70, 100, 80), and
    // ten rows of ten pixels are copied.
    const CRect area = dirty & pixels.Bounds();
    for (int y = area.top; y < area.bottom; ++y)
        std::copy_n(pixels.Row(y) + area.left, area.Width(), n->pixels.Row(y) + area.left);
}

PixelBuffer HeadlessDisplay::Screenshot() const {
    PixelBuffer screen(m_screen.cx, m_screen.cy, kDesktopColor);
    // Painted from the bottom window up, so that higher windows overwrite lower ones.
    for (auto it = m_natives.rbegin(); it != m_natives.rend(); ++it) {
        if (!it->visible)
            continue;
        // Clipped to the screen: for a window whose left edge is at -10, screen column 0 shows
        // window column 10.
        const CRect area = it->rect & screen.Bounds();
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                screen.Row(y)[x] = it->pixels.At(x - it->rect.left, y - it->rect.top);
    }
    return screen;
}

bool HeadlessDisplay::SaveScreenshot(const std::string& path) const {
    return WritePng(path, Screenshot());
}

// Writes the window's whole image, even where it is hidden or covered. An unknown window also
// gives false.
bool HeadlessDisplay::SaveWindowShot(NativeHandle window, const std::string& path) const {
    const PixelBuffer* pixels = WindowPixels(window);
    return pixels && WritePng(path, *pixels);
}

// Looks up one pixel without composing the screen. Windows are asked before the screen bounds, so
// a part hanging over the edge still answers with its own pixel; elsewhere outside the screen the
// result is 0.
std::uint32_t HeadlessDisplay::ScreenPixel(int x, int y) const {
    for (const Native& n : m_natives)
        if (n.visible && n.rect.PtInRect(CPoint(x, y)))
            return n.pixels.At(x - n.rect.left, y - n.rect.top);
    return CRect(CPoint(0, 0), m_screen).PtInRect(CPoint(x, y)) ? kDesktopColor : 0;
}

// Null for an unknown window. The pointer does not survive creating, destroying or raising any
// window, so fetch it again after the program has run.
const PixelBuffer* HeadlessDisplay::WindowPixels(NativeHandle window) const {
    const Native* n = FindNative(window);
    return n ? &n->pixels : nullptr;
}

// Goes by the visible flag alone: a window that is fully covered or off the screen is listed too.
std::vector<NativeHandle> HeadlessDisplay::VisibleWindows() const {
    std::vector<NativeHandle> out;
    for (const Native& n : m_natives)
        if (n.visible)
            out.push_back(n.handle);
    return out;
}

CRect HeadlessDisplay::NativeRect(NativeHandle window) const {
    const Native* n = FindNative(window);
    return n ? n->rect : CRect();
}

CString HeadlessDisplay::NativeTitle(NativeHandle window) const {
    const Native* n = FindNative(window);
    return n ? n->title : CString();
}

}  // namespace vantrell
