/*
 * Forwards the calls on a push button to its window as button messages, so the picture, the
 * highlight and the style are kept by the window and not in this object.
 */
#include "platform/controls/CButton.h"

#include "platform/controls/ControlClasses.h"
#include "platform/controls/ControlStyles.h"

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                     UINT nID) {
    // Comes before CWnd::Create, which names the class that this call sets up.
    vantrell::EnsureControlClasses();
    return CWnd::Create(vantrell::kButtonClass, lpszCaption ? lpszCaption : "", dwStyle, rect,
                        pParentWnd, nID);
}

HBITMAP CButton::SetBitmap(HBITMAP hBitmap) {
    return reinterpret_cast<HBITMAP>(
        SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(hBitmap)));
}

HBITMAP CButton::GetBitmap() const {
    return reinterpret_cast<HBITMAP>(SendMessage(BM_GETIMAGE, IMAGE_BITMAP));
}

HICON CButton::SetIcon(HICON hIcon) {
    return reinterpret_cast<HICON>(
        SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(hIcon)));
}

HICON CButton::GetIcon() const {
    return reinterpret_cast<HICON>(SendMessage(BM_GETIMAGE, IMAGE_ICON));
}
UINT CButton::GetState() const {
    return static_cast<UINT>(SendMessage(BM_GETSTATE));
}
void CButton::SetState(BOOL bHighlight) {
    SendMessage(BM_SETSTATE, static_cast<WPARAM>(bHighlight));
}
// The low 16 bits of a window style are the control's own and the WS_ bits lie above them:
// 0x50010001 gives 1.
UINT CButton::GetButtonStyle() const {
    return static_cast<UINT>(GetStyle() & 0xFFFF);
}

// The redraw flag travels in the low word of lParam.
void CButton::SetButtonStyle(UINT nStyle, BOOL bRedraw) {
    SendMessage(BM_SETSTYLE, nStyle, MAKELPARAM(static_cast<WORD>(bRedraw), 0));
}
