/*
 * Pairs each acquired context with one release on the same window handle; a failed acquisition
 * leaves nothing to release.
 */
#include "platform/windows/CClientDC.h"

#include "platform/windows/CWnd.h"

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->GetSafeHwnd() : nullptr) {
    if (const HDC dc = ::GetDC(m_hWnd))
        Attach(dc);
}

CClientDC::~CClientDC() {
    // The handle is saved before Detach, because ReleaseDC still needs it.
    if (const HDC dc = m_hDC) {
        Detach();
        ::ReleaseDC(m_hWnd, dc);
    }
}

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->GetSafeHwnd() : nullptr) {
    if (const HDC dc = ::GetWindowDC(m_hWnd))
        Attach(dc);
}

CWindowDC::~CWindowDC() {
    if (const HDC dc = m_hDC) {
        Detach();
        ::ReleaseDC(m_hWnd, dc);
    }
}
