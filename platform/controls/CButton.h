#pragma once
// The window object of a push button (the button class's procedure draws and clicks it).

#include "platform/drawing/GdiTypes.h"
#include "platform/windows/CWnd.h"

class CButton : public CWnd {
public:
    CButton() = default;

    BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // The picture of a BS_BITMAP button; the button does not take ownership of it.
    HBITMAP SetBitmap(HBITMAP hBitmap);
    HBITMAP GetBitmap() const;
    HICON SetIcon(HICON hIcon);
    HICON GetIcon() const;
    UINT GetState() const;
    void SetState(BOOL bHighlight);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);
};
