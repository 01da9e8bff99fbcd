#pragma once
// The display back end on an X server. Every native window of the layer is one X window with
// no X children: captioned windows are managed top-levels without server-side decorations
// (the layer draws its own frame), popups are override-redirect windows placed exactly on the
// screen above their owner. The layer's composed pixels go up with MIT-SHM where the server
// offers it, with XPutImage otherwise.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/display/DisplayBackend.h"
#include "platform/display/x11/ScreenButtonWatch.h"
#include "platform/display/x11/X11Clipboard.h"
#include "platform/display/x11/X11Headers.h"
#include "platform/display/x11/X11Surface.h"

namespace vantrell {

class X11Display final : public DisplayBackend {
public:
    // Connects to `name` (the DISPLAY variable when null). Returns null and fills `error` when
    // there is no display to connect to or it lacks what the back end needs.
    static std::unique_ptr<X11Display> Open(const char* name, std::string* error);

    ~X11Display() override;
    X11Display(const X11Display&) = delete;
    X11Display& operator=(const X11Display&) = delete;

    CSize ScreenSize() const override;
    // _NET_WORKAREA of the root window, asked each time (panels come and go), else the screen.
    CRect WorkArea() const override;

    NativeHandle CreateNativeWindow(const NativeWindowSpec& spec) override;
    void DestroyNativeWindow(NativeHandle window) override;
    void SetNativeWindowRect(NativeHandle window, const CRect& screenRect) override;
    void ShowNativeWindow(NativeHandle window, bool visible) override;
    void RaiseNativeWindow(NativeHandle window) override;
    void SetNativeWindowTitle(NativeHandle window, const CString& title) override;
    void SetNativeWindowIcon(NativeHandle window, const PixelBuffer& large,
                             const PixelBuffer& small) override;
    void FocusNativeWindow(NativeHandle window) override;

    void Present(NativeHandle window, const PixelBuffer& pixels, const CRect& dirty) override;

    void PumpEvents(std::int64_t timeoutMs,
                    const std::function<void(const InputEvent&)>& sink) override;
    void Wake() override;

    CPoint CursorPos() const override;
    // Down now, or pressed anywhere on the screen since the last question about that button
    // (once the server offers XInput 2): a click too quick for a poll is still seen once.
    bool IsMouseButtonDown(int vk) const override;
    void GrabPointer(NativeHandle window) override;
    void UngrabPointer() override;
    void SetCursorShape(CursorShape shape) override;

    void SetClipboardText(const CString& text) override;
    bool GetClipboardText(CString& text) override;
    void SetPrimaryText(const CString& text) override;
    bool GetPrimaryText(CString& text) override;

    // The connection, for tests that inspect what the server made of our requests.
    Display* Connection() const { return m_display; }
    bool UsesSharedMemory() const { return m_shmAllowed && m_shmAvailable; }

private:
    struct NativeWindow {
        bool popup = false;
        NativeHandle owner = 0;
        CRect rect;                         // last known outer rectangle on the screen
        bool mapped = false;                // the server has mapped it
        bool reparented = false;            // a window manager put it into a frame
        bool focusWanted = false;           // focus asked for before the window was viewable
        unsigned long configureSerial = 0;  // request number of our latest move or resize
        CRect exposed;                      // union of the current run of Expose events
        std::unique_ptr<X11Surface> surface;
    };

    X11Display(Display* display, const XVisualInfo& visual);

    NativeWindow* Find(NativeHandle window);
    const NativeWindow* Find(NativeHandle window) const;
    // The managed window that keeps the keyboard for `window`: itself, or for a popup the
    // first captioned window up its owner chain.
    NativeHandle KeyboardOwner(NativeHandle window) const;
    void SetFocusNow(Window window, Time time);
    void RaisePopupsOf(NativeHandle owner, int depth);
    void SetManagedProperties(Window window, const NativeWindowSpec& spec);
    void SetSizeHints(Window window, const CRect& rect);
    CRect ScreenRectOf(const NativeWindow& state, Window window,
                       const XConfigureEvent& configure) const;
    Cursor CursorFor(CursorShape shape);

    // Turns one X event into at most one InputEvent; false when the sink got nothing.
    bool Translate(XEvent& event, InputEvent& out);
    bool TranslateKey(XKeyEvent& key, InputEvent& out);
    bool TranslateFocus(InputEvent& out);
    void Note(Time time);
    std::int64_t TickFor(Time time);
    void DrainWake();
    bool GetSelectionText(X11Clipboard& selection, CString& text);

    Display* m_display;
    int m_screen;
    Window m_root;
    Visual* m_visual;
    int m_depth;
    Colormap m_colormap = 0;
    bool m_ownColormap = false;
    GC m_gc = nullptr;
    bool m_shmAvailable = false;
    bool m_shmAllowed = true;
    int m_wakeFd = -1;
    Window m_clipboardWindow = 0;
    std::unique_ptr<X11Clipboard> m_clipboard;
    std::unique_ptr<X11Clipboard> m_primary;
    // Held by pointer so that the button queries, const to their callers, may take its presses.
    std::unique_ptr<ScreenButtonWatch> m_buttonWatch;
    std::unordered_map<NativeHandle, NativeWindow> m_windows;
    std::deque<XEvent> m_deferred;  // events read while waiting for the clipboard owner
    CursorShape m_cursorShape = CursorShape::Arrow;
    std::unordered_map<int, Cursor> m_cursors;
    NativeHandle m_keyboardHolder = 0;  // ours that has the keyboard as last told, 0 for none
    Time m_lastUserTime = CurrentTime;  // of the latest key or button event on our windows
    Time m_lastTime = CurrentTime;      // newest server timestamp seen, for selection ownership
    std::int64_t m_lastTick = 0;        // TickFor's mapping of m_lastTime
    struct Atoms {
        Atom wmProtocols, wmDeleteWindow, netWmName, netWmIconName, utf8String, netWmIcon,
            motifHints;
        Atom netWmWindowType, typeNormal, typeDialog, typeDropdown, netWmPid;
    } m_atoms{};
};

}  // namespace vantrell
