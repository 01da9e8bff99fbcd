#pragma once
// A display that exists only in memory: a virtual screen on which the native windows are
// composed in stacking order, and input that tests inject as a person would produce it.
// Injected input is queued and reaches the program when its loop next asks for events, so a
// test can script what happens inside a modal loop before starting it. Sleep steps in the
// script let virtual time pass between inputs.
//
// When the loop would wait with nothing scripted, no timer and nothing to wake it, the
// program would hang; the display then calls its stall handler, which by default throws so
// that the test fails instead of hanging. The same happens when timers alone keep the loop
// waiting for more than a long stretch of virtual time (a modal loop nobody ends).

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayBackend.h"

namespace vantrell {

class HeadlessDisplay : public DisplayBackend {
public:
    explicit HeadlessDisplay(CSize screen = CSize(1024, 768));

    // ---- input, as a person produces it (screen coordinates)
    void MoveMouse(int x, int y);
    void PressButton(int button = 1);
    void ReleaseButton(int button = 1);
    void PressButtonAt(int x, int y, int button = 1);
    void ReleaseButtonAt(int x, int y, int button = 1);
    void Click(int x, int y, int button = 1);
    void DoubleClick(int x, int y);
    void KeyDown(unsigned vk, unsigned char ch = 0, unsigned modifiers = 0);
    void KeyUp(unsigned vk, unsigned modifiers = 0);
    // Down and up, typing ch.
    void KeyPress(unsigned vk, unsigned char ch = 0, unsigned modifiers = 0);
    // Each character as the key that types it, with Shift where a US keyboard needs it.
    void TypeText(std::string_view text);
    void RequestClose(NativeHandle window);
    // The desktop gives the keyboard to another program; until the person's next key or
    // press on one of our windows, asking for the keyboard back is refused, as X servers do
    // with requests older than the other program's.
    void SwitchToOtherProgram();
    // The desktop gives the keyboard back to one of our windows.
    void SwitchBackTo(NativeHandle window);
    // The desktop moves one of our windows (a window manager's move, another program's).
    void MoveByDesktop(NativeHandle window, CPoint topLeft);
    // Lets ms of (virtual) time pass before the next scripted input is delivered.
    void Sleep(std::int64_t ms);
    bool HasPendingInput() const { return !m_script.empty(); }

    // ---- what is on the screen
    PixelBuffer Screenshot() const;
    // PNG files of the screen or of one window; false when the file cannot be written.
    bool SaveScreenshot(const std::string& path) const;
    bool SaveWindowShot(NativeHandle window, const std::string& path) const;
    // The pixels last presented into one native window.
    const PixelBuffer* WindowPixels(NativeHandle window) const;
    std::uint32_t ScreenPixel(int x, int y) const;
    CursorShape CurrentCursor() const { return m_cursor; }
    std::vector<NativeHandle> VisibleWindows() const;  // top first
    CRect NativeRect(NativeHandle window) const;
    CString NativeTitle(NativeHandle window) const;
    NativeHandle FocusedNative() const { return m_focused; }
    int PresentCount() const { return m_presents; }

    // Replaces the reaction to a loop that would wait forever (default: throw).
    void SetStallHandler(std::function<void()> handler) { m_onStall = std::move(handler); }
    void SetMaxIdleVirtualMs(std::int64_t ms) { m_maxIdleVirtualMs = ms; }
    // A desktop's panels, as a window manager would announce them; an empty rectangle gives the
    // whole screen back.
    void SetWorkArea(const CRect& area) { m_workArea = area; }

    // ---- DisplayBackend
    CSize ScreenSize() const override { return m_screen; }
    CRect WorkArea() const override {
        return m_workArea.IsRectEmpty() ? CRect(CPoint(0, 0), m_screen) : m_workArea;
    }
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
    void Wake() override { m_woken = true; }
    CPoint CursorPos() const override { return m_pointer; }
    bool IsMouseButtonDown(int vk) const override;
    void GrabPointer(NativeHandle window) override { m_grab = window; }
    void UngrabPointer() override { m_grab = 0; }
    void SetCursorShape(CursorShape shape) override { m_cursor = shape; }
    void SetClipboardText(const CString& text) override {
        m_clipboard = text;
        m_hasClipboard = true;
    }
    bool GetClipboardText(CString& text) override;
    void SetPrimaryText(const CString& text) override {
        m_primary = text;
        m_hasPrimary = true;
    }
    bool GetPrimaryText(CString& text) override;

    static constexpr std::uint32_t kDesktopColor = 0x008080;

private:
    struct Native {
        NativeHandle handle = 0;
        CRect rect;
        bool visible = false;
        bool popup = false;
        NativeHandle owner = 0;
        CString title;
        PixelBuffer pixels;
    };
    struct Step {
        bool isSleep = false;
        std::int64_t sleepMs = 0;
        std::int64_t dueMs = -1;
        InputEvent event;
    };

    Native* FindNative(NativeHandle h);
    const Native* FindNative(NativeHandle h) const;
    NativeHandle NativeAt(CPoint p) const;
    // The captioned window that keeps the keyboard for a popup (a popup never has it itself).
    NativeHandle KeyboardOwner(NativeHandle h) const;
    void Enqueue(const InputEvent& e);
    int DeliverReady(const std::function<void(const InputEvent&)>& sink);
    void Stall();

    CSize m_screen;
    CRect m_workArea;               // empty: the whole screen
    std::vector<Native> m_natives;  // top of the stacking order first
    NativeHandle m_nextNative = 1;
    std::deque<Step> m_script;
    CPoint m_pointer;
    bool m_buttons[3] = {false, false, false};
    unsigned m_modifiers = 0;
    NativeHandle m_grab = 0;
    NativeHandle m_focused = 0;
    CursorShape m_cursor = CursorShape::Arrow;
    CString m_clipboard;
    bool m_hasClipboard = false;
    CString m_primary;
    bool m_hasPrimary = false;
    // Key and button events delivered on our windows, and their count when another program
    // last took the keyboard (-1: none did).
    std::int64_t m_personInputs = 0;
    std::int64_t m_otherProgramAt = -1;
    bool m_woken = false;
    int m_presents = 0;
    std::int64_t m_idleVirtualMs = 0;
    std::int64_t m_maxIdleVirtualMs = 10 * 60 * 1000;
    std::function<void()> m_onStall;
};

}  // namespace vantrell
