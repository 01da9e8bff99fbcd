/*
 * Brackets a paint between BeginPaint and EndPaint, keeping in m_ps what the second call needs
 * from the first.
 */
#include "platform/windows/CPaintDC.h"

#include "platform/windows/CWnd.h"

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->GetSafeHwnd() : nullptr) {
    if (const HDC dc = ::BeginPaint(m_hWnd, &m_ps))
        Attach(dc);
}

CPaintDC::~CPaintDC() {
    // EndPaint releases the context itself.
    if (m_hDC)
        Detach();
    if (m_ps.hdc)
        ::EndPaint(m_hWnd, &m_ps);
}
