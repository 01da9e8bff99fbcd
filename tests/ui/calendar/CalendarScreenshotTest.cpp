// Headless pictures of the calendar for the documentation (docs/images holds the copies that the
// README shows; VANTRELL_SCREENSHOT_DIR=docs/images remakes them).

#include <gtest/gtest.h>

#include <string>

#include "CalendarHarness.h"
#include "platform/drawing/Png.h"
#include "tests/support/TestFolder.h"

using vantrell::test::CalendarHarness;
using vantrell::test::CalendarOptions;

namespace {

void Save(const CalendarHarness& h, const std::string& file) {
    const std::string name = vantrell::test::ScreenshotPath(file);
    const vantrell::PixelBuffer picture = h.Capture();
    ASSERT_TRUE(vantrell::WritePng(name, picture)) << name;
    vantrell::PixelBuffer back;
    ASSERT_TRUE(vantrell::ReadPng(name, back));
    EXPECT_EQ(back.Width(), picture.Width());
    EXPECT_EQ(back.Height(), picture.Height());
}

}  // namespace

// One month as the drop-down shows it on a 1024-pixel screen (automatic 10-point fonts, both
// buttons), today (the 14th) framed and the 20th selected.
TEST(CalendarScreenshot, OneMonthWithTodayAndSelection) {
    CalendarOptions options;
    options.style = CALS_AUTOFONT | CALS_TODAYBUTTON | CALS_NONEBUTTON;
    CalendarHarness h(options);
    h.Cal().SetFitLimit(-2, -2);
    h.Cal().SetSelectedDate(COleDateTime(2003, 3, 20, 0, 0, 0));
    h.Cal().SetRowsCols(1, 1);
    h.Fit();
    EXPECT_EQ(h.Cal().m_fontDay.m_nPointSize, 10);
    Save(h, "calendar-1x1.png");
}

// A page of two rows of three months with a range selected across a month boundary.
TEST(CalendarScreenshot, SixMonthPageWithRangeSelection) {
    CalendarOptions options;
    options.style = CALS_MULTISELECT;
    options.rows = 2;
    options.cols = 3;
    options.month = 2;
    CalendarHarness h(options);
    h.Cal().m_dtSelStart = COleDateTime(2003, 3, 27, 0, 0, 0);
    h.Cal().m_dtSelEnd = COleDateTime(2003, 4, 4, 0, 0, 0);
    h.Fit();
    Save(h, "calendar-2x3-multiselect.png");
}
