// What the keys do in the calendar: the arrows move the selected day by a day or a week,
// Page Up/Down by a month, Ctrl+Page Up/Down by a year, Home/End to the first or last day of
// its month; the page follows the day when it leaves the months shown. Enter picks the
// selected day as a click on it would. Keys are ignored while the mouse holds a press.

#include <algorithm>

#include "platform/controls/ControlStyles.h"
#include "platform/datetime/CivilDays.h"
#include "platform/windows/WinApi.h"
#include "ui/calendar/CalendarCtrl.h"

namespace {

using vantrell::CivilDate;

COleDateTime DateOf(const CivilDate& d) {
    return COleDateTime(static_cast<int>(d.year), static_cast<int>(d.month),
                        static_cast<int>(d.day), 0, 0, 0);
}

CivilDate CivilOf(const COleDateTime& dt) {
    return CivilDate{dt.GetYear(), static_cast<unsigned>(dt.GetMonth()),
                     static_cast<unsigned>(dt.GetDay())};
}

// The same day of the month n months away, or that month's last day when it is shorter.
CivilDate PlusMonths(const CivilDate& d, int n) {
    const vantrell::MonthYear to =
        vantrell::MonthYear{static_cast<int>(d.month), static_cast<int>(d.year)}.Plus(n);
    const unsigned last = vantrell::LastDayOfMonth(to.year, static_cast<unsigned>(to.month));
    return CivilDate{to.year, static_cast<unsigned>(to.month), std::min(d.day, last)};
}

CivilDate PlusDays(const CivilDate& d, int n) {
    return vantrell::CivilFromDays(vantrell::DaysFromCivil(d.year, d.month, d.day) + n);
}

// Held to the days the calendar can show.
CivilDate Clamp(const CivilDate& d) {
    if (d.year < vantrell::kFirstCalendarYear)
        return CivilDate{vantrell::kFirstCalendarYear, 1, 1};
    if (d.year > vantrell::kLastCalendarYear)
        return CivilDate{vantrell::kLastCalendarYear, 12, 31};
    return d;
}

}  // namespace

COleDateTime CCalendarCtrl::KeyboardStartDay() const {
    if (m_dtSelStart.GetStatus() == COleDateTime::valid)
        return m_dtSelStart;
    // Nothing selected: today when its month is on the page, else the 1st of the first month.
    const COleDateTime now = COleDateTime::GetCurrentTime();
    const COleDateTime today(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0);
    if (IsMonthShown(today))
        return today;
    return COleDateTime(m_nYear, m_nMonth, 1, 0, 0, 0);
}

bool CCalendarCtrl::IsMonthShown(const COleDateTime& date) const {
    const long long first = static_cast<long long>(m_nYear) * 12 + (m_nMonth - 1);
    const long long month = static_cast<long long>(date.GetYear()) * 12 + (date.GetMonth() - 1);
    return month >= first && month < first + static_cast<long long>(m_nRows) * m_nCols;
}

void CCalendarCtrl::SelectDayByKeyboard(const COleDateTime& day) {
    const int pageMonths = m_nRows * m_nCols;
    // Whole pages, so that the blocks keep their places relative to each other.
    while (!IsMonthShown(day)) {
        const long long first = static_cast<long long>(m_nYear) * 12 + (m_nMonth - 1);
        const long long month = static_cast<long long>(day.GetYear()) * 12 + (day.GetMonth() - 1);
        const int before = m_nMonth;
        const int beforeYear = m_nYear;
        ShiftFirstMonth(month < first ? -pageMonths : pageMonths);
        if (m_nMonth == before && m_nYear == beforeYear) {
            // At either end of the range a whole page cannot move: show the day's month.
            SetMonthYear(day.GetMonth(), day.GetYear());
            break;
        }
    }
    if (m_bMultiSelect)
        m_dtAnchor = day;
    m_dtSelStart = day;
    m_dtSelEnd = day;
    Repaint();
}

BOOL CCalendarCtrl::HandleCalendarKey(UINT nChar) {
    if (m_bSelecting || m_bArrowDown || m_bTodayTracking || m_bNoneTracking || m_bPickerActive)
        return FALSE;
    if (nChar == VK_RETURN) {
        if (m_dtSelStart.GetStatus() == COleDateTime::valid)
            NotifyClick();
        return TRUE;
    }
    const bool ctrl = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    const bool hadSelection = m_dtSelStart.GetStatus() == COleDateTime::valid;
    const CivilDate from = CivilOf(KeyboardStartDay());
    CivilDate to = from;
    switch (nChar) {
        case VK_LEFT:
            to = PlusDays(from, -1);
            break;
        case VK_RIGHT:
            to = PlusDays(from, 1);
            break;
        case VK_UP:
            to = PlusDays(from, -7);
            break;
        case VK_DOWN:
            to = PlusDays(from, 7);
            break;
        case VK_PRIOR:
            to = PlusMonths(from, ctrl ? -12 : -1);
            break;
        case VK_NEXT:
            to = PlusMonths(from, ctrl ? 12 : 1);
            break;
        case VK_HOME:
            to.day = 1;
            break;
        case VK_END:
            to.day = vantrell::LastDayOfMonth(from.year, from.month);
            break;
        default:
            return FALSE;
    }
    // The first key with nothing selected only puts the selection where the keys start from.
    if (!hadSelection && nChar != VK_HOME && nChar != VK_END)
        to = from;
    SelectDayByKeyboard(DateOf(Clamp(to)));
    return TRUE;
}

void CCalendarCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (HandleCalendarKey(nChar))
        return;
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

UINT CCalendarCtrl::OnGetDlgCode() {
    return static_cast<UINT>(DLGC_WANTARROWS | DLGC_WANTALLKEYS);
}
