#pragma once
// The scrolling list of consecutive months that a press on a month title opens. It opens
// centred on the pointer with the pressed month in its middle row; the row under the pointer
// is drawn highlighted, and holding the pointer above or below the list scrolls it by months,
// faster when the pointer is farther away. The list has no input handlers of its own: the
// calendar that owns it keeps the mouse capture and feeds it pointer moves and timer ticks
// through TrackMouse, then reads the month that was highlighted last.

#include "platform/windows/CWnd.h"
#include "platform/windows/WinMessages.h"
#include "ui/calendar/MonthPage.h"

class CCalendarCtrl;
class CFont;

class CMonthYearPicker : public CWnd {
public:
    CMonthYearPicker();
    ~CMonthYearPicker() override;

    // Each part is stored on its own when in range (month 1..12, year 100..9999).
    void SetMonthYear(int nMonth, int nYear);
    // Odd and at least 3, else ignored.
    void SetRowCount(int n);
    // Stored when null or when its window exists, else ignored.
    void SetCalendar(CCalendarCtrl* pCalendar);
    // Sizes the window to its rows and centres it, border included, on the position of the
    // last message taken from the queue, then moves it as little as it takes to lie inside the
    // work area, with the rows following so that the pressed month stays under the pointer;
    // then paints it at once.
    void PlaceAtCursor();
    // WM_MOUSEMOVE and WM_TIMER: scroll while the pointer is above or below the list, then
    // repaint; every other message is ignored.
    void TrackMouse(const MSG* pMsg);
    // The month and year of the row highlighted at the last paint.
    int GetChosenMonth() const { return m_nChosenMonth; }
    int GetChosenYear() const { return m_nChosenYear; }

    // The month shown in row i (0 at the top), one month after another around the middle row.
    vantrell::MonthYear RowMonth(int i) const;
    // "<month name> <year>", the month name empty without a calendar.
    CString RowLabel(int i) const;
    // The height of one row, measured in the calendar's day-number font on the picker's window.
    int MeasureRowHeight();

    // Rows are as tall as this text in the calendar's day-number font.
    static constexpr const char* kRowSample =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // Pointer distance, in pixels outside the list, beyond which scrolling goes at double step.
    static constexpr int kFarDistance = 15;
    // Pressure that has to gather before the list moves.
    static constexpr int kTicksPerScroll = 10;

    // ---- Data, in declaration order -------------------------------------------------------
    int m_nMonth;
    int m_nYear;
    int m_nRows = 0;
    int m_nChosenMonth;
    int m_nChosenYear;
    COLORREF m_crBack = RGB(255, 255, 255);
    COLORREF m_crText = RGB(0, 0, 0);
    CCalendarCtrl* m_pCalendar = nullptr;
    int m_nUpTicks = 0;
    int m_nDownTicks = 0;

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* pDC) override;

private:
    void ScrollUp(int step);
    void ScrollDown(int step);
    // Whether row i is drawn highlighted: only the pointer's height counts. Above the list the
    // first row is hot, below it the last; otherwise the row whose text rectangle holds it.
    BOOL IsRowHot(int i, const CRect& rcText) const;
    CFont* DayFont() const;
    // The screen position of the last message taken from the queue.
    static CPoint LastMessagePos();
};
