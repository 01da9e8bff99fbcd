#pragma once
// One of the calendar's four font descriptions (titles, weekday initials and buttons, day
// numbers, bold days) and the font object made from it for a device.

#include <memory>

#include "platform/drawing/CDC.h"
#include "platform/drawing/CFont.h"
#include "platform/text/CString.h"

class CCalendarFont {
public:
    CCalendarFont() = default;
    CCalendarFont(LPCTSTR face, int pointSize, BOOL bold, COLORREF color);
    virtual ~CCalendarFont();
    CCalendarFont(const CCalendarFont&) = delete;
    CCalendarFont& operator=(const CCalendarFont&) = delete;

    // Makes m_pFont for pDC: the point size becomes a pixel height from the device's vertical
    // resolution, weights are 700 or 100, proof quality. Does nothing for a null pDC.
    virtual void CreateForDC(CDC* pDC);
    // Deletes the font object, if any; m_pFont is null afterwards.
    void DeleteFont();

    CString m_strFace;
    int m_nPointSize = 8;  // 1..72
    BOOL m_bBold = FALSE;
    BOOL m_bItalic = FALSE;
    BOOL m_bUnderline = FALSE;
    COLORREF m_crColor = 0;    // the text colour drawn with this font
    CFont* m_pFont = nullptr;  // owned, through m_font; null until CreateForDC

private:
    std::unique_ptr<CFont> m_font;  // always m_pFont's owner
};
