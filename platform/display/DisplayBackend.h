#pragma once
// What the window layer needs from a display: native top-level surfaces to show its own
// composed pixels in, and a stream of input as a person produces it. The window layer does
// everything else itself (child windows, focus, capture, chrome, painting), so a back end is
// small. Two implementations exist: headless (tests) and X11 (the real screen).

#include <cstdint>
#include <functional>

#include "platform/display/InputEvent.h"
#include "platform/display/KeyCodes.h"
#include "platform/drawing/PixelBuffer.h"
#include "platform/text/CString.h"

namespace vantrell {

// The pixels presented into a native window cover its whole rectangle: the window layer
// draws frames and captions itself, so a back end should ask its desktop for no decoration.
struct NativeWindowSpec {
    CRect screenRect;        // outer rectangle in screen coordinates
    bool popup = false;      // no caption: placed exactly, above its owner, never managed
    NativeHandle owner = 0;  // native window it belongs to, 0 for none
    CString title;
};

enum class CursorShape { Arrow, Wait, IBeam };

class DisplayBackend {
public:
    virtual ~DisplayBackend() = default;

    virtual CSize ScreenSize() const = 0;
    // The part of the screen that windows may use, in screen coordinates: the screen less the
    // panels and docks that a desktop reserves. The whole screen where nobody says otherwise.
    virtual CRect WorkArea() const { return CRect(CPoint(0, 0), ScreenSize()); }

    virtual NativeHandle CreateNativeWindow(const NativeWindowSpec& spec) = 0;
    virtual void DestroyNativeWindow(NativeHandle window) = 0;
    virtual void SetNativeWindowRect(NativeHandle window, const CRect& screenRect) = 0;
    virtual void ShowNativeWindow(NativeHandle window, bool visible) = 0;
    virtual void RaiseNativeWindow(NativeHandle window) = 0;
    virtual void SetNativeWindowTitle(NativeHandle window, const CString& title) = 0;
    virtual void SetNativeWindowIcon(NativeHandle window, const PixelBuffer& large,
                                     const PixelBuffer& small) = 0;
    // Asks that the window get the keyboard (a request: a window manager may refuse).
    virtual void FocusNativeWindow(NativeHandle window) = 0;

    // Shows the part `dirty` (window coordinates) of the window's composed pixels.
    virtual void Present(NativeHandle window, const PixelBuffer& pixels, const CRect& dirty) = 0;

    // Delivers pending input to `sink`, waiting at most timeoutMs (0: do not wait, -1: until
    // something arrives or Wake is called) when none is pending.
    virtual void PumpEvents(std::int64_t timeoutMs,
                            const std::function<void(const InputEvent&)>& sink) = 0;
    // Ends a wait in PumpEvents early; safe to call at any time on the UI thread.
    virtual void Wake() = 0;

    virtual CPoint CursorPos() const = 0;
    // vk is VK_LBUTTON, VK_RBUTTON or VK_MBUTTON (KeyCodes.h).
    virtual bool IsMouseButtonDown(int vk) const = 0;
    virtual void GrabPointer(NativeHandle window) = 0;
    virtual void UngrabPointer() = 0;
    virtual void SetCursorShape(CursorShape shape) = 0;

    virtual void SetClipboardText(const CString& text) = 0;
    virtual bool GetClipboardText(CString& text) = 0;
    // The text a person selected last, which a middle click pastes (X11's PRIMARY selection).
    // A desktop without such a selection keeps none.
    virtual void SetPrimaryText(const CString&) {}
    virtual bool GetPrimaryText(CString&) { return false; }
};

}  // namespace vantrell
