#pragma once
// A context on a window's client area, or on the screen when given no window (for measuring).
// What is drawn is shown when the context is released.

#include "platform/drawing/CDC.h"
#include "platform/windows/WinApi.h"

class CWnd;

class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

protected:
    HWND m_hWnd = nullptr;
};

// A context on the whole window, frame and caption included.
class CWindowDC : public CDC {
public:
    explicit CWindowDC(CWnd* pWnd);
    ~CWindowDC() override;

protected:
    HWND m_hWnd = nullptr;
};
