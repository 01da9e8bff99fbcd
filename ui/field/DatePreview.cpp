/*
 * Shows one line of text in a small bordered popup sized to that text. CreateFor has to succeed
 * first, because ShowText does nothing without a window. Each ShowText stores the text and its
 * flag, measures, places and shows the window, then repaints it at once; OnPaint draws from what
 * was stored. Measuring and painting both ask the field for its current font, so the computed size
 * matches what is drawn.
 */
#include "ui/field/DatePreview.h"

#include "platform/drawing/CFont.h"
#include "platform/drawing/FontSelection.h"
#include "platform/drawing/SysColors.h"
#include "platform/windows/CClientDC.h"
#include "platform/windows/CPaintDC.h"
#include "platform/windows/WinApi.h"
#include "ui/calendar/PopupPlacement.h"

namespace {

constexpr UINT kPreviewClassStyle = CS_VREDRAW | CS_HREDRAW | CS_BYTEALIGNCLIENT;
constexpr LRESULT kNoActivate = 3;  // MA_NOACTIVATE

// The font the field draws with; null when it has none of its own (or there is no field).
CFont* FieldFont(HWND field) {
    const auto font =
        reinterpret_cast<HFONT>(field != nullptr ? ::SendMessage(field, WM_GETFONT, 0, 0) : 0);
    return font != nullptr ? CFont::FromHandle(font) : nullptr;
}

}  // namespace

// The window is destroyed here, while this class's overrides still answer the messages that the
// destruction sends.
CDatePreview::~CDatePreview() {
    if (::IsWindow(GetSafeHwnd()))
        DestroyWindow();
}

BOOL CDatePreview::CreateFor(CWnd* pField) {
    if (pField == nullptr || !::IsWindow(pField->GetSafeHwnd()))
        return FALSE;
    m_hField = pField->GetSafeHwnd();
    LPCTSTR cls = AfxRegisterWndClass(kPreviewClassStyle);
    // Without WS_VISIBLE the window starts hidden, and its zero size lasts only until ShowText
    // computes the real one.
    return CreateEx(0, cls, "", WS_POPUP | WS_BORDER, 0, 0, 0, 0, m_hField, 0);
}

CSize CDatePreview::MeasureText() const {
    CClientDC dc(const_cast<CDatePreview*>(this));
    const FontSelection font(dc, FieldFont(m_hField));
    // An empty text is measured as one space, so the window keeps the height of a text line.
    CSize size = dc.GetTextExtent(m_strText.IsEmpty() ? CString(" ") : m_strText);
    return size;
}

void CDatePreview::ShowText(const CString& text, BOOL bUnderstood, const CRect& anchor) {
    if (!::IsWindow(GetSafeHwnd()))
        return;
    m_strText = text;
    m_bUnderstood = bUnderstood;
    const CSize extent = MeasureText();
    // The border takes one pixel on every side.
    const CSize size(extent.cx + 2 * kPaddingX + 2, extent.cy + 2 * kPaddingY + 2);
    // A text of 80 by 13 pixels gives a window of 90 by 19: 80 + 8 + 2 and 13 + 4 + 2.
    const CPoint at = vantrell::PlaceUnderAnchor(anchor, size, vantrell::PopupWorkArea(), 0);
    // Neither this call nor SW_SHOWNA activates the window: taking the focus from the field would
    // run its OnKillFocus, which hides the preview again.
    SetWindowPos(nullptr, at.x, at.y, size.cx, size.cy, SWP_NOACTIVATE | SWP_NOZORDER);
    ShowWindow(SW_SHOWNA);
    // Needed even when size and place stay the same, since a new text alone would not cause a
    // repaint.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

LRESULT CDatePreview::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MOUSEACTIVATE)
        return kNoActivate;
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CDatePreview::OnEraseBkgnd(CDC*) {
    return TRUE;  // the paint covers everything
}

void CDatePreview::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_INFOBK));
    const FontSelection font(dc, FieldFont(m_hField));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(m_bUnderstood ? COLOR_INFOTEXT : COLOR_GRAYTEXT));
    CRect text = client;
    // Takes off the same padding that ShowText added around the measured text.
    text.DeflateRect(kPaddingX, kPaddingY);
    dc.DrawText(m_strText, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}
