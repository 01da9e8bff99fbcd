#pragma once
// The context of a WM_PAINT handler: BeginPaint on construction, EndPaint on destruction.
// Its clip box is the invalid area, so a paint changes nothing outside it.

#include "platform/drawing/CDC.h"
#include "platform/windows/WinApi.h"

class CWnd;

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps;

protected:
    HWND m_hWnd = nullptr;
};
