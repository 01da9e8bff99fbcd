#pragma once
// The window object of a static control: a label, or with SS_ICON a picture.

#include "platform/drawing/GdiTypes.h"
#include "platform/windows/CWnd.h"

class CStatic : public CWnd {
public:
    CStatic() = default;

    BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID = 0xFFFF);
    HICON SetIcon(HICON hIcon);
    HICON GetIcon() const;
};
