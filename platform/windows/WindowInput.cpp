// Focus, activation, capture and the conversion of back-end input into queued messages.

#include <algorithm>
#include <cstdlib>

#include "platform/datetime/Clock.h"
#include "platform/windows/WinApi.h"
#include "platform/windows/WindowManager.h"

namespace vantrell {

namespace {
constexpr std::int64_t kDoubleClickMs = 500;
constexpr int kDoubleClickHalfWidth = 2;  // SM_CXDOUBLECLK / 2

LPARAM PointParam(CPoint p) {
    return p.ToLParam();
}
}  // namespace

HWND WindowManager::SetFocus(HWND hwnd) {
    const HWND old = m_focus;
    if (hwnd && !Find(hwnd))
        return nullptr;
    if (hwnd == old)
        return old;
    if (hwnd) {
        const HWND top = TopLevelOf(hwnd);
        if (top != m_active) {
            // Activation restores the remembered focus; remember this one so that it lands
            // directly where it is asked for.
            if (WindowRecord* t = Find(top))
                t->lastFocus = hwnd;
            SetActive(top);
            if (m_focus == hwnd || !Find(hwnd))
                return old;
        }
    }
    m_focus = hwnd;
    if (hwnd)
        if (WindowRecord* t = Find(TopLevelOf(hwnd)))
            t->lastFocus = hwnd;
    if (old && Find(old))
        Send(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    // A kill-focus handler that moved the focus elsewhere wins.
    if (hwnd && m_focus == hwnd && Find(hwnd))
        Send(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old && Find(old) ? old : nullptr), 0);
    return old;
}

HWND WindowManager::SetActive(HWND hwnd, WORD how) {
    const HWND old = m_active;
    if (hwnd) {
        hwnd = TopLevelOf(hwnd);
        if (!Find(hwnd))
            return nullptr;
    }
    if (hwnd == old)
        return old;
    m_active = hwnd;
    if (WindowRecord* o = Find(old)) {
        if (m_focus && TopLevelOf(m_focus) == old)
            o->lastFocus = m_focus;
        o->frameDirty = true;
        Send(old, WM_NCACTIVATE, FALSE, 0);
        Send(old, WM_ACTIVATE, MAKELONG(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(hwnd));
    }
    if (hwnd && m_active == hwnd) {
        WindowRecord* n = Find(hwnd);
        n->frameDirty = true;
        if (!m_leavingDesktop) {
            RaiseTopLevel(hwnd);
            m_backend.FocusNativeWindow(n->native);
        }
        Send(hwnd, WM_NCACTIVATE, TRUE, 0);
        if (Find(hwnd) && m_active == hwnd)
            Send(hwnd, WM_ACTIVATE, MAKELONG(how, n->minimized ? 1 : 0),
                 reinterpret_cast<LPARAM>(old));
    }
    // The keyboard never stays with a window that is no longer active.
    if (m_focus && m_active && TopLevelOf(m_focus) != m_active)
        SetFocus(nullptr);
    if (m_focus && !m_active)
        SetFocus(nullptr);
    return old;
}

HWND WindowManager::KeyboardHolderOf(HWND top) const {
    // A popup without a caption never has the desktop's keyboard itself: its owner keeps it.
    for (int depth = 0; top && depth < 64; ++depth) {
        const WindowRecord* r = Find(top);
        if (!r || r->IsChild())
            return nullptr;
        const bool captionless = (r->style & WS_POPUP) && (r->style & WS_CAPTION) != WS_CAPTION;
        if (!captionless || !r->owner)
            return top;
        top = r->owner;
    }
    return nullptr;
}

void WindowManager::DesktopFocusIn(HWND top) {
    // Already ours: the active window holds the keyboard through this one (a drop-down open
    // under it), and taking the activation back would close that.
    if (m_active && KeyboardHolderOf(m_active) == top)
        return;
    if (IsEnabledChain(top)) {
        SetActive(top);
        return;
    }
    // A window a modal dialog disabled hands the activation on to that dialog.
    for (HWND t : m_topLevels) {
        const WindowRecord* r = Find(t);
        if (r && r->owner == top && !r->destroying && IsShown(t) && IsEnabledChain(t)) {
            if (m_active != t)
                SetActive(t);
            return;
        }
    }
}

void WindowManager::DesktopFocusOut() {
    // Another program has the keyboard: nothing of ours stays active. A held mouse is let go
    // first (a program in the background keeps no capture), so that what it held open, a
    // month list say, closes and its owner is the window deactivated below. Activations on
    // the way stay inside the program: the desktop is not asked for the keyboard back.
    m_leavingDesktop = true;
    if (m_capture)
        ReleaseCapture();
    // The window losing the activation hears it as from a window of another program (none),
    // its focused control loses the focus (a field rewrites its text, a caret stops) and is
    // remembered for the way back, and the caption turns inactive. Nothing is activated again
    // until the desktop or a click returns the keyboard.
    SetActive(nullptr);
    m_leavingDesktop = false;
}

void WindowManager::MovedByDesktop(HWND top) {
    // The desktop moved the window as a person would by its caption: an owned popup (a
    // drop-down) that has the activation gives it back, and so closes, instead of staying
    // behind where the window was.
    if (m_active && m_active != top && KeyboardHolderOf(m_active) == top && IsEnabledChain(top))
        SetActive(top);
}

HWND WindowManager::SetCapture(HWND hwnd) {
    const HWND old = m_capture;
    if (!Find(hwnd))
        return old;
    m_capture = hwnd;
    if (const WindowRecord* t = Find(TopLevelOf(hwnd)))
        m_backend.GrabPointer(t->native);
    if (old && old != hwnd && Find(old))
        Send(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    return old;
}

bool WindowManager::ReleaseCapture() {
    const HWND old = m_capture;
    if (!old)
        return true;
    m_capture = nullptr;
    m_backend.UngrabPointer();
    if (Find(old))
        Send(old, WM_CAPTURECHANGED, 0, 0);
    return true;
}

bool WindowManager::IsKeyDown(unsigned vk) const {
    if (vk == VK_LBUTTON)
        return m_buttonDown[0];
    if (vk == VK_MBUTTON)
        return m_buttonDown[1];
    if (vk == VK_RBUTTON)
        return m_buttonDown[2];
    return vk < 256 && m_keyDown[vk];
}

bool WindowManager::IsKeyToggled(unsigned vk) const {
    return vk < 256 && m_keyToggled[vk];
}

void WindowManager::BeginWait() {
    if (m_waitCount++ == 0)
        m_backend.SetCursorShape(CursorShape::Wait);
}

void WindowManager::EndWait() {
    if (m_waitCount == 0)
        return;
    if (--m_waitCount == 0)
        SetCursor(m_cursor);
}

void WindowManager::SetCursor(HCURSOR cursor) {
    m_cursor = cursor;
    if (m_waitCount > 0)
        return;
    const auto id = reinterpret_cast<std::uintptr_t>(cursor);
    const auto wait = reinterpret_cast<std::uintptr_t>(IDC_WAIT);
    const auto beam = reinterpret_cast<std::uintptr_t>(IDC_IBEAM);
    m_backend.SetCursorShape(id == wait   ? CursorShape::Wait
                             : id == beam ? CursorShape::IBeam
                                          : CursorShape::Arrow);
}

void WindowManager::UpdateCursorShape(HWND hwnd) {
    const WindowRecord* r = Find(hwnd);
    HCURSOR c = r && r->windowClass ? r->windowClass->cursor : nullptr;
    SetCursor(c ? c : reinterpret_cast<HCURSOR>(const_cast<char*>(IDC_ARROW)));
}

UINT WindowManager::MouseKeyFlags() const {
    UINT f = 0;
    if (m_buttonDown[0])
        f |= MK_LBUTTON;
    if (m_buttonDown[1])
        f |= MK_MBUTTON;
    if (m_buttonDown[2])
        f |= MK_RBUTTON;
    if (m_keyDown[VK_SHIFT])
        f |= MK_SHIFT;
    if (m_keyDown[VK_CONTROL])
        f |= MK_CONTROL;
    return f;
}

void WindowManager::AcceptInput(const InputEvent& event) {
    m_rawInput.push_back(event);
}

void WindowManager::PostInput(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                              const InputEvent& event) {
    MSG msg;
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = static_cast<DWORD>(event.timeMs ? event.timeMs : Clock::TickMs());
    msg.pt = event.screenPos;
    m_queue.Post(msg);
}

// Input is turned into messages one event at a time and only when the queue holds nothing
// else, so that the target of a mouse message is chosen after everything before it was
// handled (a press that takes the capture gets the following moves).
bool WindowManager::ConvertNextInput() {
    while (!m_rawInput.empty()) {
        const InputEvent e = m_rawInput.front();
        m_rawInput.pop_front();
        const std::size_t before = m_queue.PostedCount();
        switch (e.kind) {
            case InputEvent::Kind::PointerMove:
            case InputEvent::Kind::ButtonPress:
            case InputEvent::Kind::ButtonRelease:
                ConvertPointer(e);
                break;
            case InputEvent::Kind::KeyPress:
            case InputEvent::Kind::KeyRelease:
                ConvertKey(e);
                break;
            case InputEvent::Kind::Expose:
                for (HWND t : m_topLevels) {
                    WindowRecord* r = Find(t);
                    if (r && r->native == e.window) {
                        MarkComposeDirty(t, e.rect);
                        break;
                    }
                }
                break;
            case InputEvent::Kind::Configure:
                for (HWND t : m_topLevels) {
                    WindowRecord* r = Find(t);
                    if (r && r->native == e.window && !(r->rect == e.rect)) {
                        SetWindowPos(t, nullptr, e.rect.left, e.rect.top, e.rect.Width(),
                                     e.rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
                        MovedByDesktop(t);
                        break;
                    }
                }
                break;
            case InputEvent::Kind::FocusIn:
                for (HWND t : m_topLevels) {
                    const WindowRecord* r = Find(t);
                    if (r && r->native == e.window) {
                        DesktopFocusIn(t);
                        break;
                    }
                }
                break;
            case InputEvent::Kind::FocusOut:
                DesktopFocusOut();
                break;
            case InputEvent::Kind::CloseRequest:
                for (HWND t : m_topLevels) {
                    const WindowRecord* r = Find(t);
                    if (r && r->native == e.window) {
                        PostInput(t, WM_SYSCOMMAND, SC_CLOSE, 0, e);
                        break;
                    }
                }
                break;
        }
        if (m_queue.PostedCount() > before)
            return true;
    }
    return false;
}

void WindowManager::ConvertPointer(const InputEvent& e) {
    const int b = e.button >= 1 && e.button <= 3 ? e.button : 0;
    const int slot = b == 1 ? 0 : b == 2 ? 1 : b == 3 ? 2 : -1;
    if (e.kind == InputEvent::Kind::ButtonPress && slot >= 0)
        m_buttonDown[slot] = true;
    if (e.kind == InputEvent::Kind::ButtonRelease && slot >= 0)
        m_buttonDown[slot] = false;
    m_keyDown[VK_SHIFT] = (e.modifiers & InputEvent::kShift) != 0;
    m_keyDown[VK_CONTROL] = (e.modifiers & InputEvent::kControl) != 0;
    m_keyDown[VK_MENU] = (e.modifiers & InputEvent::kAlt) != 0;

    HWND target = m_capture && Find(m_capture) ? m_capture : nullptr;
    const bool captured = target != nullptr;
    if (!target) {
        HWND top = nullptr;
        for (HWND t : m_topLevels) {
            const WindowRecord* r = Find(t);
            if (!r || !r->IsVisibleFlag())
                continue;
            if (e.window ? r->native == e.window : r->rect.PtInRect(e.screenPos)) {
                top = t;
                break;
            }
        }
        if (!top)
            return;
        target = DeepestChildAt(top, e.screenPos, true);
        if (!IsEnabledChain(target))
            return;  // a disabled window (a modal's owner) ignores it
    }
    UpdateCursorShape(target);

    UINT base = WM_MOUSEMOVE;
    if (e.kind != InputEvent::Kind::PointerMove) {
        if (slot < 0)
            return;
        const bool press = e.kind == InputEvent::Kind::ButtonPress;
        const UINT downs[3] = {WM_LBUTTONDOWN, WM_MBUTTONDOWN, WM_RBUTTONDOWN};
        const UINT ups[3] = {WM_LBUTTONUP, WM_MBUTTONUP, WM_RBUTTONUP};
        base = press ? downs[slot] : ups[slot];
        if (press) {
            // A press activates the window it lands in, before the press is seen.
            const HWND top = TopLevelOf(target);
            if (top != m_active && IsEnabledChain(top)) {
                const LRESULT ma =
                    Send(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top),
                         MAKELPARAM(static_cast<WORD>(HTCLIENT), static_cast<WORD>(base)));
                if (ma != 3 && ma != 4 && Find(top))
                    SetActive(top, WA_CLICKACTIVE);
                if (ma == 2 || ma == 4)
                    return;
                if (!Find(target))
                    return;
            }
            const WindowRecord* r = Find(target);
            const bool dblclks = r && r->windowClass && (r->windowClass->style & CS_DBLCLKS);
            const bool near =
                std::abs(e.screenPos.x - m_lastClick.screen.x) <= kDoubleClickHalfWidth &&
                std::abs(e.screenPos.y - m_lastClick.screen.y) <= kDoubleClickHalfWidth;
            const std::int64_t t = e.timeMs ? e.timeMs : Clock::TickMs();
            if (m_lastClick.valid && m_lastClick.hwnd == target && m_lastClick.button == b &&
                near && t - m_lastClick.timeMs <= kDoubleClickMs && dblclks) {
                base = base + 2;  // the DBLCLK message follows UP in every button's triple
                m_lastClick.valid = false;  // a third press starts over
            } else {
                m_lastClick = LastClick{target, b, t, e.screenPos, true};
            }
        }
    }

    const WindowRecord* r = Find(target);
    if (!r)
        return;
    const CPoint origin = ClientOriginOnScreen(target);
    const CPoint client = e.screenPos - origin;
    const CRect clientRect(CPoint(0, 0), r->clientInWindow.Size());
    if (!captured && !clientRect.PtInRect(client)) {
        // Over the frame or caption: the non-client variant, in screen coordinates.
        const LRESULT hit = Send(target, WM_NCHITTEST, 0, PointParam(e.screenPos));
        const UINT nc = base - WM_MOUSEMOVE + WM_NCMOUSEMOVE;
        PostInput(target, nc, static_cast<WPARAM>(hit), PointParam(e.screenPos), e);
        return;
    }
    PostInput(target, base, MouseKeyFlags(), PointParam(client), e);
}

void WindowManager::ConvertKey(const InputEvent& e) {
    const unsigned vk = e.vk & 0xFF;
    const bool press = e.kind == InputEvent::Kind::KeyPress;
    const bool wasDown = m_keyDown[vk];
    m_keyDown[VK_SHIFT] = (e.modifiers & InputEvent::kShift) != 0 || vk == VK_SHIFT;
    m_keyDown[VK_CONTROL] = (e.modifiers & InputEvent::kControl) != 0 || vk == VK_CONTROL;
    m_keyDown[VK_MENU] = (e.modifiers & InputEvent::kAlt) != 0 || vk == VK_MENU;
    m_keyDown[vk] = press;
    if (press && !wasDown)
        m_keyToggled[vk] = !m_keyToggled[vk];
    if (!press && (vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU))
        m_keyDown[vk] = false;

    HWND target = m_focus && Find(m_focus) ? m_focus : m_active;
    if (!target || !Find(target))
        return;
    const bool alt = (e.modifiers & InputEvent::kAlt) != 0;
    const bool sys = alt || vk == VK_F10 || vk == VK_MENU || (!m_focus);
    LPARAM lp = 1;
    // The character the key types travels in the scan-code byte for TranslateMessage.
    lp |= static_cast<LPARAM>(e.ch) << 16;
    if (alt)
        lp |= KF_ALTDOWN_BIT;
    if (press && wasDown)
        lp |= KF_REPEAT_BIT;
    if (!press)
        lp |= KF_REPEAT_BIT | KF_UP_BIT;
    const UINT msg = press ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    PostInput(target, msg, vk, lp, e);
}

std::optional<MSG> WindowManager::Retrieve(const MessageFilter& filter, bool remove) {
    m_backend.PumpEvents(0, [this](const InputEvent& e) { AcceptInput(e); });
    for (;;) {
        if (auto msg = m_queue.TakePosted(filter, remove)) {
            if (remove)
                m_lastRetrieved = *msg;
            return msg;
        }
        if (!ConvertNextInput())
            break;
    }
    if (auto quit = m_queue.TakeQuit(remove)) {
        MSG msg;
        msg.message = WM_QUIT;
        msg.wParam = static_cast<WPARAM>(*quit);
        msg.time = static_cast<DWORD>(Clock::TickMs());
        return msg;
    }
    const bool wantsPaint = (filter.first == 0 && filter.last == 0) ||
                            (WM_PAINT >= filter.first && WM_PAINT <= filter.last);
    if (wantsPaint) {
        if (const HWND h = FindWindowNeedingPaint(filter)) {
            MSG msg;
            msg.hwnd = h;
            msg.message = WM_PAINT;
            msg.time = static_cast<DWORD>(Clock::TickMs());
            msg.pt = m_backend.CursorPos();
            if (remove)
                m_lastRetrieved = msg;
            return msg;
        }
    }
    if (auto msg = m_queue.TakeDueTimer(filter, Clock::TickMs(), remove)) {
        msg->time = static_cast<DWORD>(Clock::TickMs());
        msg->pt = m_backend.CursorPos();
        if (remove)
            m_lastRetrieved = *msg;
        return msg;
    }
    return std::nullopt;
}

void WindowManager::Wait(std::int64_t timeoutMs) {
    PresentPending();
    std::int64_t wait = m_queue.MsUntilNextTimer(Clock::TickMs());
    if (timeoutMs >= 0 && (wait < 0 || timeoutMs < wait))
        wait = timeoutMs;
    m_backend.PumpEvents(wait, [this](const InputEvent& e) { AcceptInput(e); });
}

}  // namespace vantrell
