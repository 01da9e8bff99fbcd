/*
 * Makes a static control's window, with an empty text in place of a null one, and passes its icon
 * in and out by message.
 */
#include "platform/controls/CStatic.h"

#include "platform/controls/ControlClasses.h"
#include "platform/controls/ControlStyles.h"

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                     UINT nID) {
    vantrell::EnsureControlClasses();
    return CWnd::Create(vantrell::kStaticClass, lpszText ? lpszText : "", dwStyle, rect, pParentWnd,
                        nID);
}

// STM_SETICON takes the icon in wParam, unlike the button's BM_SETIMAGE.
HICON CStatic::SetIcon(HICON hIcon) {
    return reinterpret_cast<HICON>(SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(hIcon)));
}

HICON CStatic::GetIcon() const {
    return reinterpret_cast<HICON>(SendMessage(STM_GETICON));
}
