/*
 * Brackets a control's painting and draws the edges, button faces and text that controls share.
 * PaintScope opens the paint in its constructor and closes it in its destructor, and the drawing
 * functions take whatever context they are given. Colours are read from the system table at each
 * call.
 */
#include "platform/controls/ControlPaint.h"

#include "platform/drawing/SysColors.h"
#include "platform/windows/WindowManager.h"

namespace vantrell {

// With no window manager or no surface the context stays unattached and the painting code still
// runs against it.
PaintScope::PaintScope(HWND hWnd) : m_hWnd(hWnd) {
    WindowManager* wm = WindowManager::Current();
    if (!wm)
        return;
    bool erase = false;
    m_area = wm->BeginPaint(hWnd, erase);
    const PaintTarget target = wm->PaintTargetFor(hWnd, m_area);
    if (target.surface)
        m_dc.AttachSurface(target.surface, target.origin, target.clip);
}

PaintScope::~PaintScope() {
    // The context lets go of the surface before EndPaint closes the paint it belongs to.
    m_dc.DeleteDC();
    if (WindowManager* wm = WindowManager::Current())
        wm->EndPaint(m_hWnd, m_area);
}

void DrawClientEdge(CDC& dc, const CRect& rect) {
    CRect r = rect;
    dc.Draw3dRect(&r, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT));
    r.DeflateRect(1, 1);
    dc.Draw3dRect(&r, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT));
}

// Each edge is one pixel and r shrinks after it, so a plain button loses two pixels a side and a
// default one three, pressed or not: a default button of 75 by 23 leaves 69 by 17.
CRect DrawButtonFrame(CDC& dc, const CRect& rect, bool pressed, bool isDefault) {
    CRect r = rect;
    if (isDefault) {
        dc.Draw3dRect(&r, GetSysColor(COLOR_WINDOWFRAME), GetSysColor(COLOR_WINDOWFRAME));
        r.DeflateRect(1, 1);
    }
    // A pressed default button gets one flat shadow line inside its outer frame, in place of the
    // two-tone sunken edge.
    if (pressed && isDefault) {
        dc.Draw3dRect(&r, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DSHADOW));
        r.DeflateRect(1, 1);
        dc.FillSolidRect(&r, GetSysColor(COLOR_3DFACE));
        r.DeflateRect(1, 1);
        return r;
    }
    if (pressed) {
        dc.Draw3dRect(&r, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DHILIGHT));
        r.DeflateRect(1, 1);
        dc.Draw3dRect(&r, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DLIGHT));
    } else {
        dc.Draw3dRect(&r, GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DDKSHADOW));
        r.DeflateRect(1, 1);
        dc.Draw3dRect(&r, GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_3DSHADOW));
    }
    r.DeflateRect(1, 1);
    dc.FillSolidRect(&r, GetSysColor(COLOR_3DFACE));
    return r;
}

void DrawControlText(CDC& dc, const CString& text, CRect rect, UINT format, bool enabled) {
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    if (enabled) {
        dc.DrawText(text, &rect, format);
    } else {
        const COLORREF old = dc.GetTextColor();
        CRect raised = rect;
        // The light copy goes one pixel down and right and is drawn first, so that the grey text
        // covers it and only its rim shows.
        raised.OffsetRect(1, 1);
        dc.SetTextColor(GetSysColor(COLOR_3DHILIGHT));
        dc.DrawText(text, &raised, format);
        dc.SetTextColor(GetSysColor(COLOR_3DSHADOW));
        dc.DrawText(text, &rect, format);
        dc.SetTextColor(old);
    }
    dc.SetBkMode(oldMode);
}

}  // namespace vantrell
