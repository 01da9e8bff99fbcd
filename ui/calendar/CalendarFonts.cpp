// Fonts and metrics of the calendar: the four font descriptions, the six pixel metrics measured
// with them, the size of the whole control, and the automatic font size.

#include <algorithm>
#include <memory>

#include "platform/drawing/FontSelection.h"
#include "platform/drawing/SysColors.h"
#include "platform/windows/CClientDC.h"
#include "platform/windows/WinApi.h"
#include "ui/calendar/CalendarCtrl.h"

namespace {

// A client context to measure on: of the calendar's window when it exists, else of the
// screen (every context of the display has the same resolution). Released when it goes out of
// scope.
std::unique_ptr<CClientDC> MakeMeasuringDC(CCalendarCtrl& calendar) {
    const HWND own = calendar.GetSafeHwnd();
    return std::make_unique<CClientDC>((own != nullptr && ::IsWindow(own)) ? &calendar : nullptr);
}

struct Extent {
    int width = 0;
    int height = 0;
    void Include(CSize s) {
        width = std::max(width, static_cast<int>(s.cx));
        height = std::max(height, static_cast<int>(s.cy));
    }
};

}  // namespace

// Shared body of the four font setters. A null face or a size outside 1 to 72 leaves the
// description and the flag as they were. Otherwise the old font object is deleted at once, so
// m_pFont stays null until CreateFonts runs, which ComputeMonthSize and GetButtonRowHeight see to
// when they find the flag cleared.
void CCalendarCtrl::StoreFont(CCalendarFont& font, LPCTSTR face, int nPoints, BOOL bBold,
                              BOOL bItalic, BOOL bUnderline, COLORREF cr, BOOL& fontsValid) {
    if (face == nullptr || nPoints < 1 || nPoints > 72)
        return;
    font.m_strFace = face;
    font.m_nPointSize = nPoints;
    font.m_bBold = bBold;
    font.m_bItalic = bItalic;
    font.m_bUnderline = bUnderline;
    font.m_crColor = cr;
    font.DeleteFont();
    fontsValid = FALSE;
}

void CCalendarCtrl::SetHeaderFont(LPCTSTR face, int nPoints, BOOL bBold, BOOL bItalic,
                                  BOOL bUnderline, COLORREF cr) {
    StoreFont(m_fontHeader, face, nPoints, bBold, bItalic, bUnderline, cr, m_bFontsValid);
}

void CCalendarCtrl::SetWeekdayFont(LPCTSTR face, int nPoints, BOOL bBold, BOOL bItalic,
                                   BOOL bUnderline, COLORREF cr) {
    StoreFont(m_fontWeekday, face, nPoints, bBold, bItalic, bUnderline, cr, m_bFontsValid);
}

void CCalendarCtrl::SetDayFont(LPCTSTR face, int nPoints, BOOL bBold, BOOL bItalic, BOOL bUnderline,
                               COLORREF cr) {
    StoreFont(m_fontDay, face, nPoints, bBold, bItalic, bUnderline, cr, m_bFontsValid);
}

void CCalendarCtrl::SetBoldDayFont(LPCTSTR face, int nPoints, BOOL bBold, BOOL bItalic,
                                   BOOL bUnderline, COLORREF cr) {
    StoreFont(m_fontBoldDay, face, nPoints, bBold, bItalic, bUnderline, cr, m_bFontsValid);
}

void CCalendarCtrl::SetFontFace(LPCTSTR face) {
    if (face != nullptr)
        m_strFontFace = face;
}

void CCalendarCtrl::SetMinFontSize(int n) {
    if (n >= 0 && n <= 72)
        m_nMinFontSize = n;
}

// Sets the limit AutoFitFont works to, in pixels: -1 by -1 stands for the room left in the parent,
// -2 by -2 for no limit at all.
void CCalendarCtrl::SetFitLimit(int cx, int cy) {
    m_sizeFitLimit = CSize(cx, cy);
}

void CCalendarCtrl::CreateFonts() {
    const std::unique_ptr<CClientDC> dc = MakeMeasuringDC(*this);
    m_fontHeader.CreateForDC(dc.get());
    m_fontWeekday.CreateForDC(dc.get());
    m_fontDay.CreateForDC(dc.get());
    m_fontBoldDay.CreateForDC(dc.get());
    m_bFontsValid = TRUE;
}

// Measures sample texts in the current fonts, stores the six metrics and returns the size of one
// month block. The context is declared before the font selections, so it outlives them.
CSize CCalendarCtrl::ComputeMonthSize() {
    if (!m_bFontsValid)
        CreateFonts();
    const std::unique_ptr<CClientDC> dc = MakeMeasuringDC(*this);

    // Both day fonts feed one extent, so a day has the same cell whether it is drawn bold or not.
    Extent day;
    for (CCalendarFont* font : {&m_fontDay, &m_fontBoldDay}) {
        const FontSelection scope(*dc, font->m_pFont);
        char text[3] = {};
        for (int d = 1; d <= 31; ++d) {
            // Two digits always: "01" .. "31".
            text[0] = static_cast<char>('0' + d / 10);
            text[1] = static_cast<char>('0' + d % 10);
            day.Include(dc->GetTextExtent(text, 2));
        }
    }

    Extent weekday;
    {
        const FontSelection scope(*dc, m_fontWeekday.m_pFont);
        for (const char* initial : {"S", "M", "T", "W", "F"}) {
            weekday.Include(dc->GetTextExtent(initial, 1));
        }
    }

    Extent title;
    {
        const FontSelection scope(*dc, m_fontHeader.m_pFont);
        // Titles of 21 years around the first one shown are measured, 252 in all, so the block is
        // wide enough for titles up to ten years away in either direction.
        for (int y = m_nYear - 10; y <= m_nYear + 10; ++y) {
            CString year;
            year.Format(" %d", y);
            for (int m = 1; m <= 12; ++m)
                title.Include(dc->GetTextExtent(GetMonthName(m) + year));
        }
    }

    m_nCellWidth = std::max(day.width, weekday.width);
    m_nCellHeight = day.height;
    m_nWeekdayHeight = weekday.height;
    m_nHeaderHeight = title.height + 6;
    // With a title of 90, weekday initials of 10 and days of 14 pixels the candidates are 120, 130
    // and 158, so the block is 158 wide. The 60 leaves 30 for CalendarLayout's six column gaps and
    // 15 on each side.
    m_nBlockWidth = std::max({title.width + 30, 7 * weekday.width + 60, 7 * day.width + 60});
    // The 30 covers what CalendarLayout adds to the text heights: 6 in the title bar, 4 in the
    // weekday row and 17 in the grid (six row gaps of 2, plus 5), with 3 to spare.
    m_nBlockHeight = 6 * day.height + weekday.height + title.height + 30;
    m_nBlockWidth = std::max(m_nBlockWidth, 0);
    m_nBlockHeight = std::max(m_nBlockHeight, 0);
    m_bMetricsValid = TRUE;
    return CSize(m_nBlockWidth, m_nBlockHeight);
}

int CCalendarCtrl::GetButtonRowHeight() {
    if (!m_bTodayButton && !m_bNoneButton)
        return 0;
    if (!m_bFontsValid)
        CreateFonts();
    const std::unique_ptr<CClientDC> dc = MakeMeasuringDC(*this);
    const FontSelection scope(*dc, m_fontWeekday.m_pFont);
    // PlaceButtons makes a button 6 pixels taller than this text, so 9 of the 15 are left as space
    // around it.
    return dc->GetTextExtent("Today", 5).cy + 15;
}

CSize CCalendarCtrl::GetMinSize() {
    const CSize block = ComputeMonthSize();
    CSize size(m_nCols * block.cx, m_nRows * block.cy + GetButtonRowHeight());
    if (m_bBorder)
        size = size + GetBorderSize();
    return size;
}

void CCalendarCtrl::SizeToFit() {
    if (GetSafeHwnd() == nullptr || !::IsWindow(GetSafeHwnd()))
        return;
    const CSize size = GetMinSize();
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE);
}

int CCalendarCtrl::AutoFontPointSize(int screenWidth) {
    if (screenWidth < 800)
        return 7;
    if (screenWidth < 1024)
        return 8;
    if (screenWidth < 1280)
        return 10;
    return 12;
}

// Overwrites all that the setters stored before, colours and italics included; titles and bold
// days come out bold.
void CCalendarCtrl::ApplyAutoFontSize(int points) {
    const COLORREF text = GetSysColor(COLOR_BTNTEXT);
    SetHeaderFont(m_strFontFace, points, TRUE, FALSE, FALSE, text);
    SetWeekdayFont(m_strFontFace, points, FALSE, FALSE, FALSE, text);
    SetDayFont(m_strFontFace, points, FALSE, FALSE, FALSE, text);
    SetBoldDayFont(m_strFontFace, points, TRUE, FALSE, FALSE, text);
}

// Starts from the point size for the screen width, shrinks the fonts until the whole control fits
// the limit or the minimum size is reached, then resizes the window to match.
void CCalendarCtrl::AutoFitFont() {
    if (GetSafeHwnd() == nullptr || !::IsWindow(GetSafeHwnd()))
        return;
    int points = AutoFontPointSize(::GetSystemMetrics(SM_CXSCREEN));
    ApplyAutoFontSize(points);
    CSize size = GetMinSize();
    CSize limit = m_sizeFitLimit;
    if (!(limit.cx == -2 && limit.cy == -2)) {
        if (limit.cx == -1 && limit.cy == -1) {
            if (CWnd* parent = GetParent(); parent != nullptr) {
                CRect mine;
                GetWindowRect(&mine);
                parent->ScreenToClient(&mine);
                CRect outer;
                parent->GetWindowRect(&outer);
                // The room runs from the calendar's top-left corner to the parent's width and
                // height: a parent 400 wide with the calendar at 50 leaves 350.
                limit = CSize(outer.Width() - mine.left, outer.Height() - mine.top);
            }
        }
        // Every step lowers the size by one point, and the setters refuse 0, so this ends.
        while ((size.cx > limit.cx || size.cy > limit.cy) && points > m_nMinFontSize) {
            // With a minimum of 0 the last step asks for 0 points, which StoreFont refuses,
            // leaving the fonts at 1 point.
            --points;
            ApplyAutoFontSize(points);
            size = GetMinSize();
        }
    }
    SizeToFit();
}
