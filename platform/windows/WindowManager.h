#pragma once
// The one window manager of the process: it owns every window record, the message queue and
// the display back end's native windows. Input from the back end becomes messages here, focus,
// activation and capture are decided here, and invalid areas are turned into WM_PAINT here.
// Program code does not call it directly: it uses CWnd and the free window functions, which
// forward to the installed manager.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/display/DisplayBackend.h"
#include "platform/windows/MessageQueue.h"
#include "platform/windows/WinApi.h"
#include "platform/windows/WindowRecord.h"

namespace vantrell {

// Where a device context of a window draws: the window's own surface, the client origin in
// it and the clip rectangle in surface coordinates.
struct PaintTarget {
    PixelBuffer* surface = nullptr;
    CPoint origin;
    CRect clip;
};

class WindowManager {
public:
    explicit WindowManager(DisplayBackend& backend);
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // The installed manager, or null when none is installed (every window call then fails
    // harmlessly).
    static WindowManager* Current();
    // Makes a fresh manager for the back end, destroying the previous one and its windows.
    static WindowManager& Install(DisplayBackend& backend);
    static void Uninstall();

    DisplayBackend& Backend() { return m_backend; }
    MessageQueue& Queue() { return m_queue; }

    // ---- classes: process-wide, so they outlive a manager that tests replace
    static bool RegisterClass(const WNDCLASS& wc);
    static const WindowClass* FindClass(LPCTSTR name);

    // ---- records
    WindowRecord* Find(HWND hwnd);
    const WindowRecord* Find(HWND hwnd) const;
    HWND Create(const CREATESTRUCT& cs, const std::function<void(HWND)>& attach);
    bool Destroy(HWND hwnd);
    HWND TopLevelOf(HWND hwnd) const;
    // Visible itself and through all its ancestors.
    bool IsShown(HWND hwnd) const;
    bool IsEnabledChain(HWND hwnd) const;
    const std::vector<HWND>& TopLevels() const { return m_topLevels; }
    // The back end's window that shows hwnd (that of its top-level window).
    NativeHandle NativeOf(HWND hwnd) const;

    // ---- geometry
    CPoint ClientOriginOnScreen(HWND hwnd) const;
    CRect WindowRectOnScreen(HWND hwnd) const;
    bool SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
    bool Show(HWND hwnd, int cmd);
    void SetStyle(HWND hwnd, DWORD style);
    void SetExStyle(HWND hwnd, DWORD exStyle);
    HWND WindowFromScreenPoint(CPoint screen) const;
    HWND DeepestChildAt(HWND top, CPoint screen, bool skipDisabled) const;

    // ---- focus, activation, capture
    HWND Focus() const { return m_focus; }
    HWND Active() const { return m_active; }
    HWND Capture() const { return m_capture; }
    HWND SetFocus(HWND hwnd);
    HWND SetActive(HWND hwnd, WORD how = WA_ACTIVE);
    HWND SetCapture(HWND hwnd);
    bool ReleaseCapture();
    bool IsKeyDown(unsigned vk) const;
    bool IsKeyToggled(unsigned vk) const;
    void BeginWait();
    void EndWait();
    void SetCursor(HCURSOR cursor);

    // ---- messages
    LRESULT Send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    bool Post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Retrieves the next message by the platform's priorities: posted messages and input in
    // arrival order, then the quit request, then WM_PAINT, then WM_TIMER.
    std::optional<MSG> Retrieve(const MessageFilter& filter, bool remove);
    // Waits for input or the next timer (never longer than timeoutMs when it is not -1).
    void Wait(std::int64_t timeoutMs = -1);
    MSG LastRetrieved() const { return m_lastRetrieved; }

    // ---- painting
    void Invalidate(HWND hwnd, const RECT* clientRect, bool erase, bool children);
    void Validate(HWND hwnd, const RECT* clientRect);
    bool NeedsPaint(HWND hwnd) const;
    // Paints the window (and its invalid descendants) before returning.
    void UpdateNow(HWND hwnd, bool children);
    // BeginPaint: takes the invalid area, sends WM_NCPAINT and WM_ERASEBKGND as needed.
    // The erase callback runs the erase message with a device context of the paint target.
    CRect BeginPaint(HWND hwnd, bool& erase);
    void EndPaint(HWND hwnd, const CRect& painted);
    PaintTarget PaintTargetFor(HWND hwnd, const CRect& clientClip);
    PaintTarget WindowTargetFor(HWND hwnd);
    // Something was drawn into the window's surface (client coordinates): show it.
    void SurfaceChanged(HWND hwnd, const CRect& clientRect);
    void SurfaceChangedWindow(HWND hwnd, const CRect& windowRect) {
        MarkComposeDirty(hwnd, windowRect);
    }
    void PresentPending();

    // Draws the frame of a window into its surface for the WM_NCPAINT default; the built-in
    // plain frame is drawn when it is empty.
    std::function<void(HWND)> framePainter;

private:
    friend LRESULT DefaultWindowProcImpl(HWND, UINT, WPARAM, LPARAM);

    HWND NewHandle();
    void Unlink(HWND hwnd);
    void DestroyTree(HWND hwnd);
    void SendDestroyMessages(HWND hwnd);
    void FinishDestroy(HWND hwnd);
    void ActivateSomethingElse(HWND leaving);
    // Whether `w` is `root` or one of its child windows, however deep (owned popups are not).
    bool InChildTree(HWND root, HWND w) const;
    void RaiseTopLevel(HWND hwnd);
    void ComputeClientArea(WindowRecord& r);
    void ResizeSurface(WindowRecord& r);
    // Rectangles in the window coordinates of hwnd / in the client coordinates of parent.
    void MarkComposeDirty(HWND hwnd, const CRect& windowRect);
    void MarkParentArea(HWND parent, const CRect& clientRect);
    void Compose(WindowRecord& top, const CRect& dirty);
    void ComposeChildren(const WindowRecord& parent, CPoint parentOrigin, const CRect& clip,
                         PixelBuffer& out);
    HWND FindWindowNeedingPaint(const MessageFilter& filter) const;
    HWND FindNeedingPaintIn(HWND hwnd, const MessageFilter& filter) const;
    // The top-level window that holds the desktop's keyboard for `top`: itself, or for a
    // popup without a caption the first window up its owner chain that has one.
    HWND KeyboardHolderOf(HWND top) const;
    // What the desktop tells about the keyboard and about moves it made.
    void DesktopFocusIn(HWND top);
    void DesktopFocusOut();
    void MovedByDesktop(HWND top);
    void AcceptInput(const InputEvent& event);
    bool ConvertNextInput();
    void ConvertPointer(const InputEvent& event);
    void ConvertKey(const InputEvent& event);
    void PostInput(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, const InputEvent& event);
    void UpdateCursorShape(HWND hwnd);
    UINT MouseKeyFlags() const;

    DisplayBackend& m_backend;
    MessageQueue m_queue;
    std::unordered_map<std::uintptr_t, std::unique_ptr<WindowRecord>> m_windows;
    std::vector<HWND> m_topLevels;  // top of the z-order first
    std::uintptr_t m_nextHandle = 0x10000;
    std::deque<InputEvent> m_rawInput;

    HWND m_focus = nullptr;
    HWND m_active = nullptr;
    HWND m_capture = nullptr;
    bool m_leavingDesktop = false;  // another program is taking the keyboard just now
    MSG m_lastRetrieved{};
    int m_waitCount = 0;
    HCURSOR m_cursor = nullptr;

    std::vector<bool> m_keyDown = std::vector<bool>(256, false);
    std::vector<bool> m_keyToggled = std::vector<bool>(256, false);
    bool m_buttonDown[3] = {false, false, false};

    struct LastClick {
        HWND hwnd = nullptr;
        int button = 0;
        std::int64_t timeMs = 0;
        CPoint screen;
        bool valid = false;
    } m_lastClick;
};

}  // namespace vantrell
