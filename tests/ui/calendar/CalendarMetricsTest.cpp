// Metrics, minimum size and automatic font size of a calendar window on the headless display.

#include <gtest/gtest.h>

#include "CalendarHarness.h"
#include "platform/windows/CClientDC.h"

using vantrell::test::CalendarHarness;
using vantrell::test::CalendarOptions;

namespace {

// Height of "Today" in the calendar's weekday font, measured on a screen context.
int TodayTextHeight(CCalendarCtrl& cal) {
    // A font change leaves the flag false until the fonts are built again, and measuring needs a
    // font that exists.
    if (!cal.m_bFontsValid)
        cal.CreateFonts();
    CClientDC dc(nullptr);
    CFont* old = dc.SelectObject(cal.m_fontWeekday.m_pFont);
    const int cy = dc.GetTextExtent("Today", 5).cy;
    // The old font goes back before the context ends, so the calendar's font is not left selected
    // in it.
    dc.SelectObject(old);
    return cy;
}

// Automatic sizing gives the four fonts one face, size and colour; only the header and the
// bold-day font are bold. Each row refers to the calendar's own font object, so nothing is copied.
void ExpectFontsAt(const CCalendarCtrl& cal, int points, COLORREF colour, const char* what) {
    struct Case {
        const CCalendarFont& font;
        BOOL bold;
    };
    const Case cases[] = {{cal.m_fontHeader, TRUE},
                          {cal.m_fontWeekday, FALSE},
                          {cal.m_fontDay, FALSE},
                          {cal.m_fontBoldDay, TRUE}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.font.m_nPointSize, points) << what;
        EXPECT_EQ(c.font.m_bBold, c.bold) << what;
        EXPECT_FALSE(c.font.m_bItalic) << what;
        EXPECT_FALSE(c.font.m_bUnderline) << what;
        EXPECT_EQ(c.font.m_strFace, cal.m_strFontFace) << what;
        EXPECT_EQ(c.font.m_crColor, colour) << what;
    }
}

CSize WindowSize(const CWnd& wnd) {
    CRect rc;
    wnd.GetWindowRect(&rc);
    return rc.Size();
}

}  // namespace

TEST(CalendarMetrics, MinimumSizeWithAndWithoutFrameAndButtons) {
    struct Case {
        DWORD style;
        int rows, cols;
        bool frame, buttons;
    };
    const Case cases[] = {
        {0, 1, 1, true, false},
        {CALS_NOBORDER, 1, 1, false, false},
        {CALS_TODAYBUTTON, 1, 1, true, true},
        {CALS_NONEBUTTON | CALS_NOBORDER, 1, 1, false, true},
        {CALS_TODAYBUTTON | CALS_NONEBUTTON, 2, 3, true, true},
        {CALS_NOBORDER, 3, 2, false, false},
    };
    for (const Case& c : cases) {
        CalendarOptions o;
        o.style = c.style;
        o.rows = c.rows;
        o.cols = c.cols;
        CalendarHarness h(o);
        CCalendarCtrl& cal = h.Cal();
        const CSize size = cal.GetMinSize();
        // The frame adds 6 pixels in total to each dimension, and the button row adds the text
        // height plus 15 once, however many buttons it holds. For 2 rows and 3 columns with both
        // buttons the height is two blocks plus text height plus 15 plus 6.
        const int frame = c.frame ? 6 : 0;
        const int buttons = c.buttons ? TodayTextHeight(cal) + 15 : 0;
        EXPECT_EQ(cal.GetButtonRowHeight(), buttons) << c.style;
        EXPECT_EQ(size.cx, c.cols * cal.m_nBlockWidth + frame) << c.style;
        EXPECT_EQ(size.cy, c.rows * cal.m_nBlockHeight + buttons + frame) << c.style;
        EXPECT_EQ(h.ClientSize(), size);
    }
}

// The block holds title bar, weekday row, grid and three pixels below; cells are as wide as
// the widest day number or initial and as high as a day number.
TEST(CalendarMetrics, BlockSizeFollowsTheTextExtents) {
    CalendarHarness h;
    CCalendarCtrl& cal = h.Cal();
    EXPECT_TRUE(cal.m_bMetricsValid);
    EXPECT_EQ(cal.ComputeMonthSize(), CSize(cal.m_nBlockWidth, cal.m_nBlockHeight));
    const vantrell::CalendarLayout layout(cal.Metrics());
    EXPECT_EQ(cal.m_nBlockHeight,
              cal.m_nHeaderHeight + layout.WeekdayRowHeight() + layout.GridHeight() + 3);
    // Seven cells plus 60 is a lower bound, because a long month title can make the block wider. A
    // cell width of 16 would give at least 7 * 16 + 60 = 172.
    EXPECT_GE(cal.m_nBlockWidth, 7 * cal.m_nCellWidth + 60);

    CClientDC dc(nullptr);
    CFont* old = dc.SelectObject(cal.m_fontDay.m_pFont);
    const CSize day = dc.GetTextExtent("28", 2);
    dc.SelectObject(cal.m_fontHeader.m_pFont);
    const CSize title = dc.GetTextExtent("September 2003", 14);
    dc.SelectObject(old);
    EXPECT_EQ(cal.m_nCellHeight, day.cy);
    EXPECT_GE(cal.m_nCellWidth, day.cx);
    EXPECT_EQ(cal.m_nHeaderHeight, title.cy + 6);
    // The title needs 15 pixels of room on either side, 30 in all, or a long month name would run
    // into the arrows.
    EXPECT_GE(cal.m_nBlockWidth, title.cx + 30);
}

// Painting measures only once; a font change reaches the layout at the next GetMinSize.
TEST(CalendarMetrics, FontChangeReachesTheLayoutAtTheNextMinimumSize) {
    CalendarHarness h;
    CCalendarCtrl& cal = h.Cal();
    const int cellHeight = cal.m_nCellHeight;
    cal.SetDayFont("Tahoma", 20, FALSE, FALSE, FALSE, 0);
    EXPECT_FALSE(cal.m_bFontsValid);
    // Painting builds the fonts again but keeps the old metrics, so the cell height must not have
    // changed yet.
    h.Repaint();
    EXPECT_TRUE(cal.m_bFontsValid);
    EXPECT_EQ(cal.m_nCellHeight, cellHeight);
    // Called for its side effect: it measures again with the new fonts. The size it returns is not
    // needed.
    cal.GetMinSize();
    EXPECT_GT(cal.m_nCellHeight, cellHeight);
}

TEST(CalendarMetrics, AutomaticPointSizeFromTheScreenWidth) {
    struct Case {
        int width, points;
    };
    // 799 and 800 lie on either side of a step; the other widths are the first ones of their
    // steps.
    const Case cases[] = {{799, 7}, {800, 8}, {1024, 10}, {1280, 12}};
    for (const Case& c : cases) {
        CalendarOptions o;
        o.screen = CSize(c.width, 768);
        CalendarHarness h(o);
        CCalendarCtrl& cal = h.Cal();
        // The colour is read when sizing runs.
        const int element = COLOR_BTNTEXT;
        const COLORREF navy = RGB(0, 0, 90);
        SetSysColors(1, &element, &navy);
        // A limit of (-2, -2) turns fitting off, so the screen width alone decides the point size.
        cal.SetFitLimit(-2, -2);
        cal.AutoFitFont();
        ExpectFontsAt(cal, c.points, navy, "screen width");
        EXPECT_EQ(WindowSize(cal), cal.GetMinSize()) << c.width;
        // The system colours are shared state. Without this reset, navy text would carry over into
        // the next case and into later tests.
        vantrell::ResetSysColors();
    }
}

TEST(CalendarMetrics, ShrinkingToTheFitLimit) {
    struct Case {
        int minSize;
        CSize limit;
        int points;
        const char* what;
    };
    // On this screen the automatic size is 10 points, and fitting only ever goes down from there.
    // A smallest size of 12 therefore leaves 10 as it is and does not raise it.
    const Case cases[] = {
        {0, CSize(1, 1), 1, "never fits: ends at 1 point, the step to 0 is refused"},
        {6, CSize(1, 1), 6, "never fits: ends at the smallest size allowed"},
        {12, CSize(1, 1), 10, "smallest size above the chosen one: no shrinking"},
        {5, CSize(5000, 5000), 10, "fits at once"},
    };
    for (const Case& c : cases) {
        CalendarHarness h;
        CCalendarCtrl& cal = h.Cal();
        cal.SetMinFontSize(c.minSize);
        cal.SetFitLimit(c.limit.cx, c.limit.cy);
        cal.AutoFitFont();
        ExpectFontsAt(cal, c.points, GetSysColor(COLOR_BTNTEXT), c.what);
        // The window takes the minimum size of the final fonts even when that is larger than the
        // limit.
        EXPECT_EQ(WindowSize(cal), cal.GetMinSize()) << c.what;
    }

    // A limit between two sizes: the largest size that fits.
    CalendarHarness h;
    CCalendarCtrl& cal = h.Cal();
    cal.SetFitLimit(-2, -2);
    const COLORREF text = GetSysColor(COLOR_BTNTEXT);
    // The four fonts are set by hand to what automatic sizing would choose at 8 points, with the
    // same face and weights. Only then is the measured size the one the fitting compares with its
    // limit.
    cal.SetHeaderFont(cal.m_strFontFace, 8, TRUE, FALSE, FALSE, text);
    cal.SetWeekdayFont(cal.m_strFontFace, 8, FALSE, FALSE, FALSE, text);
    cal.SetDayFont(cal.m_strFontFace, 8, FALSE, FALSE, FALSE, text);
    cal.SetBoldDayFont(cal.m_strFontFace, 8, TRUE, FALSE, FALSE, text);
    const CSize at8 = cal.GetMinSize();
    // The limit equals the size at 8 points exactly, so a size equal to the limit must count as
    // fitting. Starting from 10 points, the search has to stop at 8 and not at 7.
    cal.SetFitLimit(at8.cx, at8.cy);
    cal.AutoFitFont();
    ExpectFontsAt(cal, 8, GetSysColor(COLOR_BTNTEXT), "fits at 8 points");
}

// The limit (-1, -1) is the room the parent offers from the calendar's corner.
TEST(CalendarMetrics, FittingIntoTheParent) {
    {
        // No limit is set here: (-1, -1) is the default, so the parent's size decides. 900 x 700
        // has room for the full 10 points.
        CalendarOptions o;
        o.hostSize = CSize(900, 700);
        CalendarHarness h(o);
        h.Cal().AutoFitFont();
        ExpectFontsAt(h.Cal(), 10, GetSysColor(COLOR_BTNTEXT), "roomy parent");
    }
    {
        CalendarOptions o;
        // Shrinking in so small a parent ends at the default smallest size of 5 points.
        o.hostSize = CSize(60, 60);
        CalendarHarness h(o);
        h.Cal().AutoFitFont();
        ExpectFontsAt(h.Cal(), 5, GetSysColor(COLOR_BTNTEXT), "tiny parent");
    }
}

// What the drop-down does: created with automatic fonts in a parent of no size yet, then
// told not to fit and given its one month.
TEST(CalendarMetrics, AutomaticFontsAtCreationAndThePopupSequence) {
    CalendarOptions o;
    o.style = CALS_AUTOFONT | CALS_TODAYBUTTON | CALS_NONEBUTTON;
    o.hostSize = CSize(0, 0);
    CalendarHarness h(o);
    CCalendarCtrl& cal = h.Cal();
    EXPECT_TRUE(cal.m_bAutoFont);
    EXPECT_TRUE(cal.m_bTodayButton);
    EXPECT_TRUE(cal.m_bNoneButton);
    // Created at a zero size inside a zero-sized parent: shrunk to the smallest size.
    ExpectFontsAt(cal, 5, GetSysColor(COLOR_BTNTEXT), "at creation");

    // Fitting has to be off before SetRowsCols runs. Otherwise the sizing it starts would again
    // measure against a parent of no size and stay at 5 points.
    cal.SetFitLimit(-2, -2);
    cal.SetRowsCols(1, 1);
    ExpectFontsAt(cal, 10, GetSysColor(COLOR_BTNTEXT), "after the popup's SetRowsCols");
    EXPECT_EQ(WindowSize(cal), cal.GetMinSize());
}

TEST(CalendarMetrics, AutoFitWithoutAWindowChangesNothing) {
    // The session supplies a screen and a clock without creating a window. On a screen 1280 wide
    // automatic sizing would choose 12 points, so fonts still at 8 show that the call did nothing.
    vantrell::HeadlessSession session(CSize(1280, 1024), vantrell::test::kReferenceMoment);
    CCalendarCtrl cal;
    cal.AutoFitFont();
    ExpectFontsAt(cal, 8, GetSysColor(COLOR_BTNTEXT), "no window");
    cal.SizeToFit();
    EXPECT_EQ(cal.GetSafeHwnd(), nullptr);
}
