// Where popups go so that they stay on the screen: under or above an anchor, shifted into the
// work area; and the work area that the display announces.

#include "ui/calendar/PopupPlacement.h"

#include <gtest/gtest.h>

#include "platform/windows/WinApi.h"
#include "tests/support/HeadlessSession.h"

using vantrell::PlaceUnderAnchor;
using vantrell::ShiftInside;

// The last argument, -2, is added to the anchor's left edge, so an anchor at 100 gives x = 98
// before any shift.
TEST(PopupPlacement, DropsUnderTheAnchorAboveItOrWhereThereIsMoreRoom) {
    const CRect work(0, 0, 800, 600);
    struct Case {
        const char* what;
        CRect anchor;
        CSize size;
        CPoint expected;
    };
    // Fit is exact to the pixel: 400 + 200 = 600 still fits below, but 401 + 200 = 601 does not,
    // so the popup ends at the anchor's top, 381 - 200 = 181. When neither side has room, the
    // roomier one is taken and the result shifted inside: 400 - 500 = -100 becomes 0, and a bottom
    // of 170 + 500 = 670 pulls the top back to 100.
    const Case cases[] = {
        {"room below", CRect(100, 100, 200, 120), CSize(150, 200), CPoint(98, 120)},
        {"exactly fits below", CRect(100, 380, 200, 400), CSize(150, 200), CPoint(98, 400)},
        {"one pixel short below: above", CRect(100, 381, 200, 401), CSize(150, 200),
         CPoint(98, 181)},
        {"no room right: shifted left", CRect(700, 100, 790, 120), CSize(150, 200),
         CPoint(650, 120)},
        {"left of the screen: shifted right", CRect(1, 100, 50, 120), CSize(150, 200),
         CPoint(0, 120)},
        {"no room either way, more above", CRect(100, 400, 200, 420), CSize(150, 500),
         CPoint(98, 0)},
        {"no room either way, more below", CRect(100, 150, 200, 170), CSize(150, 500),
         CPoint(98, 100)},
        {"taller than the screen", CRect(100, 150, 200, 170), CSize(150, 900), CPoint(98, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceUnderAnchor(c.anchor, c.size, work, -2), c.expected) << c.what;
}

TEST(PopupPlacement, AWorkAreaWithPanelsCountsInsteadOfTheScreen) {
    // A panel of 30 pixels at the bottom and 50 at the left.
    const CRect work(50, 0, 800, 570);
    // A bottom of 380 + 200 = 580 is on the screen but past the work area's 570, so the popup goes
    // above.
    EXPECT_EQ(PlaceUnderAnchor(CRect(100, 360, 200, 380), CSize(150, 200), work, -2),
              CPoint(98, 160));
    // 40 - 2 = 38 lies under the left panel, so x becomes 50.
    EXPECT_EQ(PlaceUnderAnchor(CRect(40, 100, 90, 120), CSize(150, 200), work, -2),
              CPoint(50, 120));
}

TEST(PopupPlacement, ShiftInsideMovesAsLittleAsItTakes) {
    const CRect work(0, 20, 800, 600);
    struct Case {
        CRect r, expected;
    };
    // The size is kept and each axis shifts on its own: a right edge of 850 moves back 50 to 800.
    const Case cases[] = {
        {CRect(10, 30, 110, 130), CRect(10, 30, 110, 130)},
        {CRect(10, -40, 110, 60), CRect(10, 20, 110, 120)},
        {CRect(750, 550, 850, 650), CRect(700, 500, 800, 600)},
        {CRect(-5, 100, 95, 200), CRect(0, 100, 100, 200)},
        {CRect(-50, -50, 950, 50), CRect(0, 20, 1000, 120)},  // wider: held at the left edge
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShiftInside(c.r, work), c.expected);
}

TEST(PopupPlacement, TheWorkAreaIsTheDisplaysOrTheWholeScreen) {
    vantrell::HeadlessSession session(CSize(800, 600));
    EXPECT_EQ(vantrell::PopupWorkArea(), CRect(0, 0, 800, 600));
    session.Display().SetWorkArea(CRect(0, 24, 800, 560));
    RECT area{};
    // The system call and PopupWorkArea must report the same announced area.
    ASSERT_TRUE(::SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0));
    EXPECT_EQ(CRect(area), CRect(0, 24, 800, 560));
    EXPECT_EQ(vantrell::PopupWorkArea(), CRect(0, 24, 800, 560));
    EXPECT_FALSE(::SystemParametersInfo(0x1234, 0, &area, 0));
    // An empty rectangle withdraws the announced area, which brings back the whole screen.
    session.Display().SetWorkArea(CRect());
    EXPECT_EQ(vantrell::PopupWorkArea(), CRect(0, 0, 800, 600));
}
