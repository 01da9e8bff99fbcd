/*
 * Turns a stored face, point size and style into a GDI font for one device. CreateForDC drops the
 * previous font before building the next, so a pointer taken earlier from m_pFont must not be used
 * afterwards.
 */
#include "ui/calendar/CalendarFont.h"

#include "platform/drawing/Gdi.h"

CCalendarFont::CCalendarFont(LPCTSTR face, int pointSize, BOOL bold, COLORREF color)
    : m_strFace(face), m_nPointSize(pointSize), m_bBold(bold), m_crColor(color) {}

CCalendarFont::~CCalendarFont() = default;

void CCalendarFont::DeleteFont() {
    m_pFont = nullptr;
    m_font.reset();
}

void CCalendarFont::CreateForDC(CDC* pDC) {
    if (pDC == nullptr)
        return;
    DeleteFont();

    LOGFONT lf;
    {
        CFont pointFont;
        pointFont.CreatePointFont(m_nPointSize * 10, m_strFace);
        pointFont.GetLogFont(&lf);
    }
    // 72 points make an inch: 8 points at 96 pixels per inch gives -11, the minus sign asking for
    // character height, not cell height.
    lf.lfHeight = -MulDiv(m_nPointSize, pDC->GetDeviceCaps(LOGPIXELSY), 72);
    // The regular weight is deliberately the thinnest one, not the normal 400.
    lf.lfWeight = m_bBold ? FW_BOLD : FW_THIN;
    lf.lfQuality = PROOF_QUALITY;
    if (m_bItalic)
        lf.lfItalic = 1;
    if (m_bUnderline)
        lf.lfUnderline = 1;

    auto font = std::make_unique<CFont>();
    font->Attach(::CreateFontIndirect(&lf));
    m_pFont = font.get();
    m_font = std::move(font);
}
