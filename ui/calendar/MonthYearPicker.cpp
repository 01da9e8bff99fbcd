/*
 * Shows a column of months around a middle one and follows the pointer through them, scrolling
 * while it is above or below the window. m_nMonth and m_nYear hold the middle row, and RowMonth
 * derives the others from it. The choice is made during painting: OnPaint stores the month of the
 * row under the pointer, so TrackMouse must repaint at once for the choice to keep up. The pointer
 * position is that of the last message fetched, not the live one.
 */
#include "ui/calendar/MonthYearPicker.h"

#include <algorithm>

#include "platform/drawing/CDC.h"
#include "platform/windows/CClientDC.h"
#include "platform/windows/CPaintDC.h"
#include "platform/windows/WinApi.h"
#include "ui/calendar/CalendarCtrl.h"
#include "ui/calendar/OffscreenDC.h"
#include "ui/calendar/PopupPlacement.h"

namespace {

constexpr UINT kRepaintNow = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;

}  // namespace

CMonthYearPicker::CMonthYearPicker()
    : m_nMonth(COleDateTime::GetCurrentTime().GetMonth()),
      m_nYear(COleDateTime::GetCurrentTime().GetYear()),
      m_nChosenMonth(m_nMonth),
      m_nChosenYear(m_nYear) {
    SetRowCount(7);
}

CMonthYearPicker::~CMonthYearPicker() = default;

// Month and year are checked separately: 13 and 2024 change only the year.
void CMonthYearPicker::SetMonthYear(int nMonth, int nYear) {
    if (nMonth >= 1 && nMonth <= 12)
        m_nMonth = nMonth;
    if (nYear >= vantrell::kFirstCalendarYear && nYear <= vantrell::kLastCalendarYear)
        m_nYear = nYear;
}

void CMonthYearPicker::SetRowCount(int n) {
    // An odd count is needed for a true middle row; with 7 rows that is index 3. Other values
    // leave the count as it was.
    if (n >= 3 && n % 2 == 1)
        m_nRows = n;
}

void CMonthYearPicker::SetCalendar(CCalendarCtrl* pCalendar) {
    if (pCalendar == nullptr || ::IsWindow(pCalendar->GetSafeHwnd()))
        m_pCalendar = pCalendar;
}

vantrell::MonthYear CMonthYearPicker::RowMonth(int i) const {
    // With 7 rows around January 2024, row 0 is three months earlier, October 2023.
    return vantrell::MonthYear{m_nMonth, m_nYear}.Plus(i - m_nRows / 2);
}

CString CMonthYearPicker::RowLabel(int i) const {
    const vantrell::MonthYear my = RowMonth(i);
    CString label = m_pCalendar != nullptr ? m_pCalendar->GetMonthName(my.month) : CString();
    label += " ";
    label += CString(std::to_string(my.year).c_str());
    return label;
}

// The font stays the calendar's property and must not be deleted by callers. Without a calendar
// the result is null, and callers keep the font already in their device context.
CFont* CMonthYearPicker::DayFont() const {
    if (m_pCalendar == nullptr)
        return nullptr;
    if (!m_pCalendar->m_bFontsValid)
        m_pCalendar->CreateFonts();
    return m_pCalendar->m_fontDay.m_pFont;
}

int CMonthYearPicker::MeasureRowHeight() {
    if (!::IsWindow(GetSafeHwnd()))
        return 0;
    CClientDC dc(this);
    CFont* pOld = nullptr;
    if (CFont* pFont = DayFont())
        pOld = dc.SelectObject(pFont);
    const int h = dc.GetTextExtent(CString(kRowSample)).cy;
    if (pOld != nullptr)
        dc.SelectObject(pOld);
    return h;
}

CPoint CMonthYearPicker::LastMessagePos() {
    const DWORD pos = ::GetMessagePos();
    // The casts to short keep the sign: on a monitor left of the primary one a low word of 0xFFF6
    // means -10, not 65526.
    return CPoint(static_cast<short>(LOWORD(pos)), static_cast<short>(HIWORD(pos)));
}

void CMonthYearPicker::PlaceAtCursor() {
    if (!::IsWindow(GetSafeHwnd()))
        return;
    const CPoint at = LastMessagePos();

    int h = 0;
    int w = 0;
    {
        CClientDC dc(this);
        CFont* pOld = nullptr;
        if (CFont* pFont = DayFont())
            pOld = dc.SelectObject(pFont);
        h = dc.GetTextExtent(CString(kRowSample)).cy;
        if (m_pCalendar == nullptr) {
            w = dc.GetTextExtent(CString(" 0000")).cx;
        } else {
            // The widest of the twelve names sets the width, so scrolling to a longer month needs
            // no resizing.
            for (int m = 1; m <= 12; ++m) {
                CString text = m_pCalendar->GetMonthName(m);
                text += " 0000";
                w = std::max(w, static_cast<int>(dc.GetTextExtent(text).cx));
            }
        }
        if (pOld != nullptr)
            dc.SelectObject(pOld);
    }

    // Whole halves are used on both sides of the pointer. A text width of 75 gives 47 and a window
    // 94 wide; 7 rows of 16 give 57 and a height of 114.
    const int halfW = (w + 20) / 2;
    const int halfH = (m_nRows * h + 3) / 2;
    const CRect centred(at.x - halfW, at.y - halfH, at.x + halfW, at.y + halfH);
    const CRect placed = vantrell::ShiftInside(centred, vantrell::PopupWorkArea());
    SetWindowPos(nullptr, placed.left, placed.top, placed.Width(), placed.Height(), 0);
    if (placed.top != centred.top && h > 0) {
        // Moved up or down to stay on the screen: the rows move with it, so that the pressed
        // month is still the row under the pointer.
        CPoint local = at;
        ScreenToClient(&local);
        const int row = std::clamp(local.y / h, 0, m_nRows - 1);
        // If the pointer ends up on row 5 of 7, the middle moves by 3 - 5 = -2 months, and row 5,
        // two below the middle, shows the original month again. The test for h above also protects
        // the division.
        const vantrell::MonthYear middle =
            vantrell::MonthYear{m_nMonth, m_nYear}.PlusClamped(m_nRows / 2 - row);
        m_nMonth = middle.month;
        m_nYear = middle.year;
    }
    RedrawWindow(nullptr, nullptr, kRepaintNow);
}

BOOL CMonthYearPicker::IsRowHot(int i, const CRect& rcText) const {
    CPoint q = LastMessagePos();
    ScreenToClient(&q);
    CRect client;
    GetClientRect(&client);
    // A pointer above or below the window counts as being on the first or last row, so dragging
    // outside still chooses a month. The horizontal position plays no part.
    if (q.y < 0 && i == 0)
        return TRUE;
    if (q.y > client.Height() && i == m_nRows - 1)
        return TRUE;
    // The bottom edge is left out, so neighbouring rows never both match: at height 16, row 0
    // takes 0 to 15 and row 1 starts at 16.
    return (rcText.top <= q.y && q.y <= rcText.bottom - 1) ? TRUE : FALSE;
}

void CMonthYearPicker::OnPaint() {
    CPaintDC paint(this);
    COffscreenDC dc(&paint);

    CFont* pOld = nullptr;
    if (CFont* pFont = DayFont())
        pOld = dc.SelectObject(pFont);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, m_crBack);
    dc.SetBkMode(TRANSPARENT);

    const CSize sample = dc.GetTextExtent(CString(kRowSample));
    const int h = sample.cy;
    for (int i = 0; i < m_nRows; ++i) {
        CRect rcText(10, i * h, 10 + sample.cx, (i + 1) * h);
        if (IsRowHot(i, rcText)) {
            const vantrell::MonthYear my = RowMonth(i);
            // When no row is hot, the choice from the previous paint stays.
            m_nChosenMonth = my.month;
            m_nChosenYear = my.year;
            dc.SetTextColor(m_crBack);
            dc.SetBkColor(m_crText);
            dc.FillSolidRect(0, i * h, client.Width(), h, m_crText);
        } else {
            dc.SetTextColor(m_crText);
            dc.SetBkColor(m_crBack);
        }
        dc.DrawText(RowLabel(i), &rcText, DT_SINGLELINE);
    }

    if (pOld != nullptr)
        dc.SelectObject(pOld);
}

BOOL CMonthYearPicker::OnEraseBkgnd(CDC*) {
    return FALSE;
}

void CMonthYearPicker::TrackMouse(const MSG* pMsg) {
    if (pMsg == nullptr || (pMsg->message != WM_MOUSEMOVE && pMsg->message != WM_TIMER))
        return;
    if (!::IsWindow(GetSafeHwnd()))
        return;
    const int y = LastMessagePos().y;
    CRect r;
    GetClientRect(&r);
    ClientToScreen(&r);
    if (y < r.top) {
        // Beyond kFarDistance the step is 2, which both fills the tick counter faster and moves
        // two months per scroll.
        ScrollUp(r.top - y > kFarDistance ? 2 : 1);
    } else if (y > r.bottom) {
        ScrollDown(y - r.bottom > kFarDistance ? 2 : 1);
    } else {
        // Back inside the window both counters restart, so the next scroll needs its full wait
        // again.
        m_nUpTicks = 0;
        m_nDownTicks = 0;
    }
    RedrawWindow(nullptr, nullptr, kRepaintNow);
}

// Calls are counted until kTicksPerScroll is reached; only then does the middle month move, by
// step months, and the count restarts. Clearing the other direction's counter first means a change
// of direction begins with a fresh wait.
void CMonthYearPicker::ScrollUp(int step) {
    m_nDownTicks = 0;
    m_nUpTicks += step;
    if (m_nUpTicks < kTicksPerScroll)
        return;
    for (int k = 0; k < step; ++k) {
        if (m_nYear == vantrell::kFirstCalendarYear)
            break;
        if (--m_nMonth < 1) {
            m_nMonth = 12;
            --m_nYear;
        }
    }
    m_nUpTicks = 0;
}

// Mirrors ScrollUp towards later months, with December wrapping to January of the next year.
void CMonthYearPicker::ScrollDown(int step) {
    m_nUpTicks = 0;
    m_nDownTicks += step;
    if (m_nDownTicks < kTicksPerScroll)
        return;
    for (int k = 0; k < step; ++k) {
        if (m_nYear == vantrell::kLastCalendarYear)
            break;
        if (++m_nMonth > 12) {
            m_nMonth = 1;
            ++m_nYear;
        }
    }
    m_nDownTicks = 0;
}
