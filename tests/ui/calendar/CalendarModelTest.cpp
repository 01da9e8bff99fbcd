// The calendar's data model without a window: defaults, setters, selection, the block table
// and its hit tests.

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/datetime/Clock.h"
#include "platform/drawing/SysColors.h"
#include "ui/calendar/CalendarCtrl.h"

namespace {

using vantrell::LocalDateTime;
using vantrell::ScopedClock;

// Friday 14 March 2003, 10:30.
constexpr LocalDateTime kNow{2003, 3, 14, 10, 30, 0};

COleDateTime Day(int y, int m, int d, int h = 0, int mi = 0) {
    return COleDateTime(y, m, d, h, mi, 0);
}

// The value stays at 14 March 2003, the fixture's today. A check that looked at the value and
// ignored the status would give the wrong answer.
COleDateTime WithStatus(COleDateTime::DateTimeStatus status) {
    COleDateTime dt = Day(2003, 3, 14);
    dt.SetStatus(status);
    return dt;
}

// Members are constructed in the order they are declared, so the fixed clock is in place before
// the calendar's constructor takes its first month from it. Swapping the two would make the tests
// depend on the real date.
class CalendarModel : public ::testing::Test {
protected:
    ScopedClock m_clock{kNow};
    CCalendarCtrl m_cal;
};

}  // namespace

TEST_F(CalendarModel, ConstructionDefaults) {
    EXPECT_EQ(m_cal.m_nMonth, 3);
    EXPECT_EQ(m_cal.m_nYear, 2003);

    struct FontCase {
        const CCalendarFont& font;
        BOOL bold;
    };
    const FontCase fonts[] = {{m_cal.m_fontHeader, TRUE},
                              {m_cal.m_fontWeekday, FALSE},
                              {m_cal.m_fontDay, FALSE},
                              {m_cal.m_fontBoldDay, TRUE}};
    for (const FontCase& f : fonts) {
        EXPECT_EQ(f.font.m_strFace, "Tahoma");
        EXPECT_EQ(f.font.m_nPointSize, 8);
        EXPECT_EQ(f.font.m_bBold, f.bold);
        EXPECT_FALSE(f.font.m_bItalic);
        EXPECT_FALSE(f.font.m_bUnderline);
        EXPECT_EQ(f.font.m_crColor, GetSysColor(COLOR_BTNTEXT));
        // The font objects hold only a description at this point; no drawing font exists until the
        // fonts are built.
        EXPECT_EQ(f.font.m_pFont, nullptr);
    }
    EXPECT_EQ(m_cal.m_crBack, GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(m_cal.m_crOtherMonth, GetSysColor(COLOR_GRAYTEXT));
    EXPECT_TRUE(m_cal.m_bTodayMark);
    EXPECT_FALSE(m_cal.m_bTodayButton);
    EXPECT_FALSE(m_cal.m_bNoneButton);
    EXPECT_EQ(m_cal.m_nRows, 1);
    EXPECT_EQ(m_cal.m_nCols, 1);
    EXPECT_FALSE(m_cal.m_bMultiSelect);
    EXPECT_TRUE(m_cal.m_bBorder);
    EXPECT_FALSE(m_cal.m_bAutoFont);
    // By default the calendar fits itself into its parent, so a caller that wants no fitting has
    // to change this limit.
    EXPECT_EQ(m_cal.m_sizeFitLimit, CSize(-1, -1));
    EXPECT_EQ(m_cal.m_strFontFace, "Tahoma");
    EXPECT_EQ(m_cal.m_nMinFontSize, 5);
    EXPECT_EQ(m_cal.m_pfnBoldDay, nullptr);
    EXPECT_EQ(m_cal.m_pPicker, nullptr);
    EXPECT_EQ(m_cal.m_nPickerTimer, 0u);
    EXPECT_FALSE(m_cal.m_bFontsValid);
    EXPECT_FALSE(m_cal.m_bMetricsValid);
    // Metrics are zero until the texts have been measured, so a layout made from them this early
    // would have no extent.
    EXPECT_EQ(m_cal.Metrics().blockWidth, 0);
    EXPECT_TRUE(m_cal.m_rcPrev.IsRectNull());
    EXPECT_TRUE(m_cal.m_rcToday.IsRectNull());
    // The zero date, valid: the calendar starts with 30 December 1899 selected.
    for (const COleDateTime* dt : {&m_cal.m_dtSelStart, &m_cal.m_dtSelEnd, &m_cal.m_dtAnchor}) {
        EXPECT_EQ(dt->GetStatus(), COleDateTime::valid);
        EXPECT_EQ(dt->m_dt, 0.0);
    }
    EXPECT_EQ(m_cal.GetBlockCount(), 1);

    const char* const names[] = {"January",   "February", "March",    "April",
                                 "May",       "June",     "July",     "August",
                                 "September", "October",  "November", "December"};
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(m_cal.GetMonthName(m), names[m - 1]);
}

TEST_F(CalendarModel, SetMonthYearStoresEachPartInRangeOnItsOwn) {
    struct Case {
        int month, year;
        int wantMonth, wantYear;
    };
    // Months run from 1 to 12 and years from 100 to 9999, and each part is judged alone. 13/2005
    // keeps the month at 3 but stores the year 2005; 5/99 stores May and keeps 2003.
    const Case cases[] = {
        {13, 2005, 3, 2005},  {5, 99, 5, 2003}, {0, 10000, 3, 2003}, {-1, -1, 3, 2003},
        {12, 9999, 12, 9999}, {1, 100, 1, 100}, {7, 2010, 7, 2010},
    };
    for (const Case& c : cases) {
        // Each case needs a new calendar, because a rejected part keeps its former value, which
        // here has to be the constructor's March 2003.
        CCalendarCtrl cal;
        cal.SetMonthYear(c.month, c.year);
        EXPECT_EQ(cal.m_nMonth, c.wantMonth) << c.month << "/" << c.year;
        EXPECT_EQ(cal.m_nYear, c.wantYear) << c.month << "/" << c.year;
    }
}

// A change of the first month empties the cells so that no stale day can be hit; an ignored
// call leaves them.
TEST_F(CalendarModel, StoringAMonthResetsTheCells) {
    const CRect cell(10, 10, 20, 20);
    m_cal.SetBlockGrid(1, 1, CRect(0, 0, 100, 100));
    m_cal.SetCell(1, 1, 5, Day(2003, 3, 5), cell);
    // Both parts are out of range, so nothing is stored and the cell can still be hit.
    m_cal.SetMonthYear(13, 99);
    EXPECT_EQ(m_cal.HitTestCell(CPoint(15, 15)), &m_cal.GetBlock(0)->pCells[5]);
    // Month 4 is valid although year 99 is not. One accepted part is enough to empty the cells.
    m_cal.SetMonthYear(4, 99);
    EXPECT_EQ(m_cal.HitTestCell(CPoint(15, 15)), nullptr);
    EXPECT_TRUE(m_cal.GetBlock(0)->pCells[5].rc.IsRectEmpty());
}

TEST_F(CalendarModel, SetRowsColsValidatesThenRebuildsTheTable) {
    struct Case {
        int rows, cols;
        int wantRows, wantCols;
    };
    // Rows and columns run from 1 to 99 and are accepted only together: 2 x 100 leaves the grid at
    // 1 x 1, although 2 rows alone would be allowed. SetMonthYear differs, since it stores its
    // parts separately.
    const Case cases[] = {{0, 3, 1, 1},  {2, 100, 1, 1},   {100, 1, 1, 1}, {1, 0, 1, 1},
                          {-5, 2, 1, 1}, {99, 99, 99, 99}, {2, 3, 2, 3},   {1, 1, 1, 1}};
    for (const Case& c : cases) {
        CCalendarCtrl cal;
        cal.SetRowsCols(c.rows, c.cols);
        EXPECT_EQ(cal.m_nRows, c.wantRows) << c.rows << "x" << c.cols;
        EXPECT_EQ(cal.m_nCols, c.wantCols) << c.rows << "x" << c.cols;
        EXPECT_EQ(cal.GetBlockCount(), c.wantRows * c.wantCols);
    }
}

TEST_F(CalendarModel, BlockIndexAndMonthOfABlock) {
    m_cal.SetMonthYear(11, 2002);
    m_cal.SetRowsCols(2, 3);
    EXPECT_EQ(m_cal.GetBlockCount(), 6);
    EXPECT_EQ(m_cal.BlockIndex(1, 1), 0);
    // Blocks are numbered row by row from 0, while rows and columns count from 1. In three
    // columns, row 2, column 1 is (2 - 1) * 3 + 0 = 3.
    EXPECT_EQ(m_cal.BlockIndex(2, 1), 3);
    EXPECT_EQ(m_cal.BlockIndex(2, 3), 5);
    // The block index is also the number of months after the first one: November 2002 plus 3 is
    // February 2003, over the end of the year.
    const vantrell::MonthYear shown = vantrell::MonthYear{11, 2002}.Plus(m_cal.BlockIndex(2, 1));
    EXPECT_EQ(shown, (vantrell::MonthYear{2, 2003}));
}

TEST_F(CalendarModel, SelectionOperations) {
    // A time of day is dropped: the day at 00:00 is selected.
    m_cal.SetSelectedDate(Day(2003, 3, 20, 15, 45));
    EXPECT_EQ(m_cal.GetSelectedDate(), Day(2003, 3, 20));
    EXPECT_EQ(m_cal.m_dtSelEnd, Day(2003, 3, 20));
    EXPECT_TRUE(m_cal.IsSelected(Day(2003, 3, 20)));
    EXPECT_FALSE(m_cal.IsSelected(Day(2003, 3, 21)));

    // A null date clears the selection just as an invalid one does, and either way the stored
    // status becomes invalid, not null.
    for (const auto status : {COleDateTime::invalid, COleDateTime::null}) {
        // The day is selected again on each pass, because the pass before left the selection
        // cleared.
        m_cal.SetSelectedDate(Day(2003, 3, 20));
        m_cal.SetSelectedDate(WithStatus(status));
        EXPECT_EQ(m_cal.GetSelectedDate().GetStatus(), COleDateTime::invalid);
        EXPECT_FALSE(m_cal.IsSelected(Day(2003, 3, 20)));
        // Clearing keeps the values, only the status changes.
        EXPECT_EQ(m_cal.m_dtSelStart.m_dt, Day(2003, 3, 20).m_dt);
    }

    // The range is written straight into the fields, since SetSelectedDate always makes both ends
    // the same day. Both end days belong to the selection, and it may cross a month boundary.
    m_cal.m_dtSelStart = Day(2003, 2, 27);
    m_cal.m_dtSelEnd = Day(2003, 3, 3);
    struct Case {
        COleDateTime date;
        BOOL selected;
    };
    const Case cases[] = {{Day(2003, 2, 26), FALSE}, {Day(2003, 2, 27), TRUE},
                          {Day(2003, 3, 1), TRUE},   {Day(2003, 3, 3), TRUE},
                          {Day(2003, 3, 4), FALSE},  {WithStatus(COleDateTime::invalid), FALSE}};
    for (const Case& c : cases)
        EXPECT_EQ(m_cal.IsSelected(c.date), c.selected) << c.date.m_dt;

    m_cal.m_bMultiSelect = TRUE;
    // With multiple selection on there is no single selected day. The answer is an invalid zero
    // date although the range is still stored, so a caller has to check the status before using
    // the value.
    EXPECT_EQ(m_cal.GetSelectedDate().GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(m_cal.GetSelectedDate().m_dt, 0.0);
}

TEST_F(CalendarModel, MonthNames) {
    m_cal.SetMonthName(2, "Feb");
    // Month numbers outside 1 to 12 are ignored when a name is set and give an empty string when
    // one is asked for.
    m_cal.SetMonthName(0, "Nothing");
    m_cal.SetMonthName(13, "Nothing");
    EXPECT_EQ(m_cal.GetMonthName(2), "Feb");
    EXPECT_EQ(m_cal.GetMonthName(0), "");
    EXPECT_EQ(m_cal.GetMonthName(13), "");
    EXPECT_EQ(m_cal.GetMonthName(-1), "");
}

TEST_F(CalendarModel, TodayFollowsTheClock) {
    EXPECT_TRUE(m_cal.IsToday(Day(2003, 3, 14)));
    // Only the day is compared, so a late hour of the same date is still today.
    EXPECT_TRUE(m_cal.IsToday(Day(2003, 3, 14, 23, 59)));
    EXPECT_FALSE(m_cal.IsToday(Day(2003, 3, 15)));
    EXPECT_FALSE(m_cal.IsToday(Day(2002, 3, 14)));
    // This date has today's value, so the answer comes from its status alone.
    EXPECT_FALSE(m_cal.IsToday(WithStatus(COleDateTime::invalid)));
    // From 10:30 on the 14th, 14 hours lead to 00:30 on the 15th. The calendar must ask the clock
    // on each call; a today kept from construction would fail here.
    vantrell::Clock::Advance(std::chrono::hours(14));
    EXPECT_TRUE(m_cal.IsToday(Day(2003, 3, 15)));
}

namespace {
// Returns 7 and not TRUE, so the test can see that IsBoldDay turns any nonzero answer into exactly
// TRUE.
BOOL FifteenthIsBold(COleDateTime& dt) {
    return dt.GetDay() == 15 ? 7 : FALSE;
}
// Throws for the 15th only. The 16th can then show that the callback is still installed and used
// after it has thrown.
BOOL Throws(COleDateTime& dt) {
    if (dt.GetDay() == 15)
        throw std::runtime_error("bold-day source failed");
    return TRUE;
}
}  // namespace

TEST_F(CalendarModel, BoldDayCallback) {
    // Without a callback no day is bold.
    EXPECT_FALSE(m_cal.IsBoldDay(Day(2003, 3, 15)));
    m_cal.SetBoldDayCallback(&FifteenthIsBold);
    EXPECT_EQ(m_cal.IsBoldDay(Day(2003, 3, 15)), TRUE);
    EXPECT_EQ(m_cal.IsBoldDay(Day(2003, 3, 16)), FALSE);
    // An exception from the callback makes the day regular and goes no further.
    m_cal.SetBoldDayCallback(&Throws);
    EXPECT_EQ(m_cal.IsBoldDay(Day(2003, 3, 15)), FALSE);
    EXPECT_EQ(m_cal.IsBoldDay(Day(2003, 3, 16)), TRUE);
    m_cal.SetBoldDayCallback(nullptr);
    EXPECT_FALSE(m_cal.IsBoldDay(Day(2003, 3, 16)));
}

// Two blocks side by side; cells of 10 x 10 at the top-left of each grid.
TEST_F(CalendarModel, HitTestsCountLeftAndTopEdgesOnly) {
    m_cal.SetRowsCols(1, 2);
    m_cal.SetBlockHeader(1, 1, CRect(10, 0, 90, 20));
    m_cal.SetBlockHeader(1, 2, CRect(110, 0, 190, 20));
    // The two grids meet at x = 100, and that column of pixels belongs to the second one.
    m_cal.SetBlockGrid(1, 1, CRect(0, 30, 100, 90));
    m_cal.SetBlockGrid(1, 2, CRect(100, 30, 200, 90));
    m_cal.SetCell(1, 1, 0, Day(2003, 3, 1), CRect(0, 30, 10, 40));
    m_cal.SetCell(1, 1, 1, Day(2003, 3, 2), CRect(10, 30, 20, 40));
    m_cal.SetCell(1, 2, 0, Day(2003, 4, 1), CRect(100, 30, 110, 40));
    // A cell rectangle sticking out of its grid is hit only inside the grid.
    m_cal.SetCell(1, 2, 41, Day(2003, 5, 10), CRect(190, 80, 210, 100));

    // Taken after SetRowsCols, which rebuilds the table; pointers from before it could refer to
    // blocks that no longer exist.
    CMonthBlock* first = m_cal.GetBlock(0);
    CMonthBlock* second = m_cal.GetBlock(1);
    struct CellCase {
        CPoint p;
        CDayCell* want;
    };
    // Left and top edges count, right and bottom ones do not: x = 9 is in the first cell, x = 10
    // in the second and x = 20 in none. Cell 41 reaches to (210, 100), but its grid ends at (200,
    // 90). So (199, 89) hits it, while (200, 85) and (195, 90) miss, although both lie inside the
    // cell's rectangle.
    const CellCase cells[] = {
        {{0, 30}, &first->pCells[0]},
        {{9, 39}, &first->pCells[0]},
        {{10, 30}, &first->pCells[1]},
        {{19, 39}, &first->pCells[1]},
        {{20, 30}, nullptr},
        {{5, 40}, nullptr},
        {{100, 30}, &second->pCells[0]},
        {{-1, 30}, nullptr},
        {{199, 89}, &second->pCells[41]},
        {{200, 85}, nullptr},
        {{195, 90}, nullptr},
    };
    for (const CellCase& c : cells) {
        EXPECT_EQ(m_cal.HitTestCell(c.p), c.want) << c.p.x << "," << c.p.y;
    }
    EXPECT_EQ(m_cal.HitTestCell(CPoint(10, 30))->date, Day(2003, 3, 2));

    struct HeaderCase {
        CPoint p;
        CMonthBlock* want;
    };
    // The same edge rule holds for headers: x = 89 and y = 19 are still inside, x = 90 and y = 20
    // are not.
    const HeaderCase headers[] = {{{10, 0}, first},    {{89, 19}, first},  {{90, 10}, nullptr},
                                  {{50, 20}, nullptr}, {{110, 5}, second}, {{9, 5}, nullptr}};
    for (const HeaderCase& c : headers) {
        EXPECT_EQ(m_cal.HitTestHeader(c.p), c.want) << c.p.x << "," << c.p.y;
    }
    EXPECT_EQ(second->nRow, 1);
    EXPECT_EQ(second->nCol, 2);
}

TEST_F(CalendarModel, StoresOutsideTheTableAreIgnored) {
    m_cal.SetRowsCols(1, 2);
    const CRect rc(0, 0, 50, 50);
    m_cal.SetBlockGrid(2, 1, rc);    // index 2: past the table
    m_cal.SetBlockHeader(0, 1, rc);  // index -2
    // Cells are numbered 0 to 41, so 42 and -1 are the nearest numbers outside.
    m_cal.SetCell(1, 1, 42, Day(2003, 3, 1), rc);
    m_cal.SetCell(1, 1, -1, Day(2003, 3, 1), rc);
    m_cal.SetCell(1, 3, 0, Day(2003, 3, 1), rc);  // index 2
    // Every block and cell is looked at, because a store with a bad index could also have landed
    // in a neighbouring entry.
    for (int b = 0; b < m_cal.GetBlockCount(); ++b) {
        const CMonthBlock* block = m_cal.GetBlock(b);
        EXPECT_TRUE(block->rcGrid.IsRectNull());
        EXPECT_TRUE(block->rcHeader.IsRectNull());
        for (const CDayCell& cell : block->pCells)
            EXPECT_TRUE(cell.rc.IsRectNull());
    }
    // An index outside the table gives a null pointer, so a caller has to check before using the
    // block.
    EXPECT_EQ(m_cal.GetBlock(2), nullptr);
    EXPECT_EQ(m_cal.GetBlock(-1), nullptr);
}

TEST_F(CalendarModel, ResetCellsEmptiesRectanglesAndRevalidatesDates) {
    m_cal.SetCell(1, 1, 3, WithStatus(COleDateTime::invalid), CRect(1, 1, 5, 5));
    m_cal.ResetCells();
    const CDayCell& cell = m_cal.GetBlock(0)->pCells[3];
    EXPECT_TRUE(cell.rc.IsRectEmpty());
    // A reset also makes an invalid date valid again, so a cell's status says nothing about
    // whether it is shown; the empty rectangle does.
    EXPECT_EQ(cell.date.GetStatus(), COleDateTime::valid);
}

TEST_F(CalendarModel, ShiftingTheFirstMonthStopsAtTheEdgesOfTheRange) {
    struct Case {
        int month, year, shift;
        int wantMonth, wantYear;
    };
    // The month carries into the year, and the result stops at January 100 and December 9999. The
    // largest shift, 9801, is 99 * 99, the month count of the largest grid: 816 years and 9 months
    // after May 2003 is February 2820.
    const Case cases[] = {
        {3, 2003, 1, 4, 2003},    {12, 2003, 1, 1, 2004},   {1, 2003, -1, 12, 2002},
        {1, 100, -1, 1, 100},     {3, 100, -6, 1, 100},     {12, 9999, 1, 12, 9999},
        {10, 9999, 12, 12, 9999}, {5, 2003, 9801, 2, 2820},
    };
    for (const Case& c : cases) {
        CCalendarCtrl cal;
        cal.SetMonthYear(c.month, c.year);
        // The cell is stored after SetMonthYear, which would have emptied it and made the check at
        // the end pass by itself.
        cal.SetCell(1, 1, 0, Day(2003, 3, 1), CRect(0, 0, 5, 5));
        cal.ShiftFirstMonth(c.shift);
        EXPECT_EQ(cal.m_nMonth, c.wantMonth) << c.month << "/" << c.year << " + " << c.shift;
        EXPECT_EQ(cal.m_nYear, c.wantYear) << c.month << "/" << c.year << " + " << c.shift;
        // The cells are emptied even when the shift is stopped at an edge and the month stays the
        // same, as in January 100 minus one.
        EXPECT_TRUE(cal.GetBlock(0)->pCells[0].rc.IsRectEmpty());
    }
}

TEST_F(CalendarModel, FontSettersIgnoreOutOfRangeArguments) {
    using Setter = void (CCalendarCtrl::*)(LPCTSTR, int, BOOL, BOOL, BOOL, COLORREF);
    // The setters share one signature, so a member pointer paired with the font it must change
    // runs the same checks on each of them.
    struct Target {
        Setter set;
        const CCalendarFont& font;
    };
    const Target targets[] = {{&CCalendarCtrl::SetHeaderFont, m_cal.m_fontHeader},
                              {&CCalendarCtrl::SetWeekdayFont, m_cal.m_fontWeekday},
                              {&CCalendarCtrl::SetDayFont, m_cal.m_fontDay},
                              {&CCalendarCtrl::SetBoldDayFont, m_cal.m_fontBoldDay}};
    for (const Target& t : targets) {
        // Set by hand, with no fonts built, so that it shows whether a call was accepted: an
        // ignored call leaves it alone and an accepted one clears it.
        m_cal.m_bFontsValid = TRUE;
        (m_cal.*t.set)("Tahoma", 0, TRUE, TRUE, TRUE, RGB(1, 2, 3));
        (m_cal.*t.set)("Tahoma", 73, TRUE, TRUE, TRUE, RGB(1, 2, 3));
        (m_cal.*t.set)(nullptr, 10, TRUE, TRUE, TRUE, RGB(1, 2, 3));
        // Sizes 0 and 73 and a null face are each refused as a whole; the valid colour and styles
        // passed with them are not stored either.
        EXPECT_EQ(t.font.m_nPointSize, 8);
        EXPECT_EQ(t.font.m_crColor, GetSysColor(COLOR_BTNTEXT));
        EXPECT_TRUE(m_cal.m_bFontsValid);

        (m_cal.*t.set)("Courier", 72, TRUE, TRUE, TRUE, RGB(1, 2, 3));
        EXPECT_EQ(t.font.m_strFace, "Courier");
        EXPECT_EQ(t.font.m_nPointSize, 72);
        EXPECT_TRUE(t.font.m_bBold);
        EXPECT_TRUE(t.font.m_bItalic);
        EXPECT_TRUE(t.font.m_bUnderline);
        EXPECT_EQ(t.font.m_crColor, RGB(1, 2, 3));
        EXPECT_FALSE(m_cal.m_bFontsValid);
        (m_cal.*t.set)("Tahoma", 1, FALSE, FALSE, FALSE, 0);
        // Sizes 1 and 72 are the ends of the accepted range and both are stored.
        EXPECT_EQ(t.font.m_nPointSize, 1);
    }

    for (const int n : {-1, 73})
        m_cal.SetMinFontSize(n);
    EXPECT_EQ(m_cal.m_nMinFontSize, 5);
    // The smallest size may be 0, although no font can be set to 0 points. Shrinking then ends at
    // 1.
    m_cal.SetMinFontSize(0);
    EXPECT_EQ(m_cal.m_nMinFontSize, 0);
    m_cal.SetMinFontSize(72);
    EXPECT_EQ(m_cal.m_nMinFontSize, 72);

    // A null face is ignored and the former name stays.
    m_cal.SetFontFace(nullptr);
    EXPECT_EQ(m_cal.m_strFontFace, "Tahoma");
    m_cal.SetFontFace("Verdana");
    EXPECT_EQ(m_cal.m_strFontFace, "Verdana");

    // The limit is stored without a range check, negative values included, because some negative
    // values have a meaning of their own.
    m_cal.SetFitLimit(-7, 12345);
    EXPECT_EQ(m_cal.m_sizeFitLimit, CSize(-7, 12345));
}

// The function is static and gets the width as an argument, so neither a calendar nor a screen is
// needed.
TEST(CalendarAutoFont, PointSizeFromScreenWidth) {
    struct Case {
        int width, points;
    };
    // The widths come in pairs around the steps at 800, 1024 and 1280. The size changes exactly at
    // each step, and beyond 1280 it stays at 12 however wide the screen is.
    const Case cases[] = {{640, 7},   {799, 7},   {800, 8},   {1023, 8},
                          {1024, 10}, {1279, 10}, {1280, 12}, {3840, 12}};
    for (const Case& c : cases) {
        EXPECT_EQ(CCalendarCtrl::AutoFontPointSize(c.width), c.points) << c.width;
    }
}
