#include "ui/calendar/OffscreenDC.h"

COffscreenDC::COffscreenDC(CDC* pDC) : m_pDC(pDC) {
    m_bMemDC = pDC->IsPrinting() ? FALSE : TRUE;
    // Without a memory surface the pass still shows: it draws on the target itself.
    if (m_bMemDC && !MakeMemorySurface())
        m_bMemDC = FALSE;
    if (!m_bMemDC)
        DrawStraightToTarget();
}

BOOL COffscreenDC::MakeMemorySurface() {
    m_pDC->GetClipBox(&m_rect);
    if (m_rect.IsRectEmpty())
        return FALSE;
    if (!CreateCompatibleDC(m_pDC))
        return FALSE;
    if (!m_bitmap.CreateCompatibleBitmap(m_pDC, m_rect.Width(), m_rect.Height())) {
        DeleteDC();
        return FALSE;
    }
    m_pOldBitmap = SelectObject(&m_bitmap);
    SetWindowOrg(m_rect.left, m_rect.top);
    return TRUE;
}

void COffscreenDC::DrawStraightToTarget() {
    m_bPrinting = m_pDC->m_bPrinting;
    m_hDC = m_pDC->m_hDC;
    m_hAttribDC = m_pDC->m_hAttribDC;
}

COffscreenDC::~COffscreenDC() {
    if (m_bMemDC) {
        m_pDC->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left,
                      m_rect.top, SRCCOPY);
        SelectObject(m_pOldBitmap);
    } else {
        // The contexts are the target's: they must not be deleted with this object.
        m_hDC = nullptr;
        m_hAttribDC = nullptr;
    }
}
