#pragma once
// What the window manager knows about one window. Geometry is kept relative to the parent's
// client area (screen coordinates for top-level windows), so moving a parent moves its whole
// subtree without touching the children. Every window has its own pixel surface covering its
// window rectangle; a top-level window additionally has the composed image of itself and its
// visible descendants, which is what the display back end shows.

#include <memory>
#include <vector>

#include "platform/display/DisplayBackend.h"
#include "platform/drawing/GdiTypes.h"
#include "platform/drawing/PixelBuffer.h"
#include "platform/text/CString.h"
#include "platform/windows/WinStyles.h"

class CWnd;

namespace vantrell {

struct WindowClass {
    CString name;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int wndExtraBytes = 0;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;  // a brush or a system colour index + 1
};

struct WindowRecord {
    WindowRecord();
    ~WindowRecord();
    WindowRecord(const WindowRecord&) = delete;
    WindowRecord& operator=(const WindowRecord&) = delete;

    HWND handle = nullptr;
    const WindowClass* windowClass = nullptr;
    HWND parent = nullptr;       // child windows only
    HWND owner = nullptr;        // top-level windows only
    std::vector<HWND> children;  // top of the z-order first, which is creation order

    CRect rect;            // window rectangle, parent client coordinates (screen for top-level)
    CRect clientInWindow;  // client area, window coordinates
    DWORD style = 0;
    DWORD exStyle = 0;
    UINT_PTR id = 0;
    CString text;
    WNDPROC proc = nullptr;
    LONG_PTR userData = 0;
    std::vector<LONG_PTR> extra;
    LONG_PTR bigIcon = 0;
    LONG_PTR smallIcon = 0;

    CWnd* object = nullptr;                 // the attached window object
    std::unique_ptr<CWnd> temporaryObject;  // wrapper handed out by CWnd::FromHandle

    PixelBuffer surface;  // this window's own pixels, window coordinates
    CRect invalid;        // client coordinates; empty when valid
    bool erasePending = false;
    bool frameDirty = false;
    bool minimized = false;
    bool destroying = false;
    bool createdFully = false;

    // Top-level windows only.
    NativeHandle native = 0;
    PixelBuffer composed;
    CRect composeDirty;  // window coordinates
    HWND lastFocus = nullptr;

    bool IsChild() const { return (style & WS_CHILD) != 0; }
    bool IsVisibleFlag() const { return (style & WS_VISIBLE) != 0; }
    bool IsEnabledFlag() const { return (style & WS_DISABLED) == 0; }
};

}  // namespace vantrell
