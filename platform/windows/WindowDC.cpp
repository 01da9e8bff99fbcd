// Device contexts on windows: the paint context of BeginPaint and the client and window
// contexts of GetDC and GetWindowDC. Each draws on the window's own surface; releasing it
// shows what was drawn.

#include <unordered_map>

#include "platform/drawing/DeviceContext.h"
#include "platform/drawing/ScreenMetrics.h"
#include "platform/windows/WinApi.h"
#include "platform/windows/WindowManager.h"

using vantrell::DeviceContext;
using vantrell::PaintTarget;
using vantrell::WindowManager;

namespace {

struct Lease {
    HWND hwnd = nullptr;
    bool wholeWindow = false;
};

std::unordered_map<HDC, Lease>& Leases() {
    static std::unordered_map<HDC, Lease> leases;
    return leases;
}

// The screen context draws nowhere (the screen belongs to the display); it measures text and
// answers device questions like any other.
vantrell::PixelBuffer& ScreenScratch() {
    static vantrell::PixelBuffer scratch(1, 1);
    return scratch;
}

HDC MakeDC(const PaintTarget& t) {
    return vantrell::RegisterDC(std::make_unique<DeviceContext>(t.surface, t.origin, t.clip));
}

}  // namespace

HDC BeginPaint(HWND h, LPPAINTSTRUCT ps) {
    WindowManager* wm = WindowManager::Current();
    if (!wm || !wm->Find(h) || !ps)
        return nullptr;
    bool erase = false;
    const CRect area = wm->BeginPaint(h, erase);
    ps->rcPaint = area;
    ps->fErase = erase ? TRUE : FALSE;
    // Clipped to the invalid area: the paint changes nothing else.
    ps->hdc = MakeDC(wm->PaintTargetFor(h, area));
    return ps->hdc;
}

BOOL EndPaint(HWND h, const PAINTSTRUCT* ps) {
    if (!ps)
        return FALSE;
    vantrell::DestroyDC(ps->hdc);
    if (WindowManager* wm = WindowManager::Current())
        wm->EndPaint(h, CRect(ps->rcPaint));
    return TRUE;
}

HDC GetDC(HWND h) {
    WindowManager* wm = WindowManager::Current();
    if (!h || !wm || !wm->Find(h)) {
        const HDC dc =
            MakeDC(PaintTarget{&ScreenScratch(), CPoint(0, 0), ScreenScratch().Bounds()});
        Leases()[dc] = Lease{nullptr, false};
        return dc;
    }
    RECT client{};
    ::GetClientRect(h, &client);
    const HDC dc = MakeDC(wm->PaintTargetFor(h, CRect(client)));
    Leases()[dc] = Lease{h, false};
    return dc;
}

HDC GetWindowDC(HWND h) {
    WindowManager* wm = WindowManager::Current();
    if (!h || !wm || !wm->Find(h))
        return GetDC(nullptr);
    const HDC dc = MakeDC(wm->WindowTargetFor(h));
    Leases()[dc] = Lease{h, true};
    return dc;
}

int ReleaseDC(HWND, HDC dc) {
    const auto it = Leases().find(dc);
    if (it == Leases().end())
        return 0;
    const Lease lease = it->second;
    Leases().erase(it);
    vantrell::DestroyDC(dc);
    WindowManager* wm = WindowManager::Current();
    if (wm && lease.hwnd && wm->Find(lease.hwnd)) {
        if (lease.wholeWindow) {
            RECT rc{};
            ::GetWindowRect(lease.hwnd, &rc);
            wm->SurfaceChangedWindow(lease.hwnd,
                                     CRect(0, 0, rc.right - rc.left, rc.bottom - rc.top));
        } else {
            RECT rc{};
            ::GetClientRect(lease.hwnd, &rc);
            wm->SurfaceChanged(lease.hwnd, CRect(rc));
        }
        wm->PresentPending();
    }
    return 1;
}
