/*
 * Draws a window's plain frame and caption straight into the surface held by its window record,
 * working from the outer edge inward. One rectangle, rc, starts as the full surface and shrinks
 * after each ring or bar, so the next part lands inside the last and the steps must stay in this
 * order. When the drawing is done, the window manager is told that the surface changed.
 */
#include "platform/windows/NonClient.h"

#include <cstdio>

#include "platform/drawing/CDC.h"
#include "platform/drawing/CFont.h"
#include "platform/drawing/SysColors.h"
#include "platform/windows/WindowManager.h"

namespace vantrell {

namespace {
constexpr int kCaptionHeight = 18;

// The font is created on first use and then shared by later paints. If creation leaves no handle,
// the next call tries again.
CFont& CaptionFont() {
    static CFont font;
    if (!font.GetSafeHandle()) {
        LOGFONT lf;
        lf.lfHeight = -11;
        lf.lfWeight = FW_BOLD;
        std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", "MS Sans Serif");
        font.CreateFontIndirect(&lf);
    }
    return font;
}
}  // namespace

void PaintPlainFrame(HWND hwnd) {
    WindowManager* wm = WindowManager::Current();
    WindowRecord* r = wm ? wm->Find(hwnd) : nullptr;
    if (!r || r->surface.Width() == 0 || r->surface.Height() == 0)
        return;
    // The client area covers the whole surface, so there is no room for a frame and drawing one
    // would overwrite client pixels.
    if (r->clientInWindow == r->surface.Bounds())
        return;

    CDC dc;
    dc.AttachSurface(&r->surface, CPoint(0, 0), r->surface.Bounds());
    CRect rc = r->surface.Bounds();
    const DWORD style = r->style;
    const DWORD ex = r->exStyle;
    if ((style & WS_THICKFRAME) || (style & WS_DLGFRAME) || (ex & WS_EX_DLGMODALFRAME)) {
        dc.Draw3dRect(&rc, GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_3DDKSHADOW));
        rc.DeflateRect(1, 1);
        dc.Draw3dRect(&rc, GetSysColor(COLOR_3DHIGHLIGHT), GetSysColor(COLOR_3DSHADOW));
        rc.DeflateRect(1, 1);
        // With the two shaded rings above, this makes 4 pixels for a sizing frame and 3 for a
        // dialog frame, the same widths GetSystemMetrics reports for SM_CXFRAME and SM_CXDLGFRAME.
        const int rest = (style & WS_THICKFRAME) ? 2 : 1;
        for (int i = 0; i < rest; ++i) {
            dc.Draw3dRect(&rc, GetSysColor(COLOR_3DFACE), GetSysColor(COLOR_3DFACE));
            rc.DeflateRect(1, 1);
        }
    } else if (style & WS_BORDER) {
        dc.Draw3dRect(&rc, GetSysColor(COLOR_WINDOWFRAME), GetSysColor(COLOR_WINDOWFRAME));
        rc.DeflateRect(1, 1);
    }
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so both bits must be set; testing for
    // either one would give a caption to windows that only have a border.
    if ((style & WS_CAPTION) == WS_CAPTION) {
        const bool active = wm->Active() == hwnd;
        // The last caption row is left for the face-coloured line below. With rc.top at 4, the bar
        // fills rows 4 to 20, the line is row 21 and rc.top moves on to 22.
        CRect bar(rc.left, rc.top, rc.right, rc.top + kCaptionHeight - 1);
        dc.FillSolidRect(&bar, GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
        dc.FillSolidRect(rc.left, bar.bottom, rc.Width(), 1, GetSysColor(COLOR_3DFACE));
        CFont* old = dc.SelectObject(&CaptionFont());
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
        CRect text = bar;
        text.DeflateRect(4, 0);
        dc.DrawText(r->text, &text,
                    DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        dc.SelectObject(old);
        rc.top += kCaptionHeight;
    }
    if (ex & WS_EX_CLIENTEDGE) {
        dc.Draw3dRect(&rc, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHIGHLIGHT));
        rc.DeflateRect(1, 1);
        dc.Draw3dRect(&rc, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT));
        rc.DeflateRect(1, 1);
    }
    if (ex & WS_EX_STATICEDGE)
        dc.Draw3dRect(&rc, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHIGHLIGHT));
    wm->SurfaceChangedWindow(hwnd, r->surface.Bounds());
}

}  // namespace vantrell
