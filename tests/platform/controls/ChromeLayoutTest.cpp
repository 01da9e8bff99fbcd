/*
 * Checks, with no window or display, how a size, a frame width and two flags become the rectangles
 * of a window frame, and which part a point then hits. Both tests work on the plain values that
 * Compute returns.
 */
#include "platform/controls/ChromeLayout.h"

#include <gtest/gtest.h>

#include <vector>

using vantrell::ChromeLayout;
using Part = ChromeLayout::Part;

TEST(ChromeLayout, CaptionedDialogFrame) {
    // With a 3-pixel frame the caption runs from 3 to 408 - 3 = 405 and is 18 high, so the client
    // starts at 21. The close box ends 2 pixels short of the caption, at 403.
    const ChromeLayout l = ChromeLayout::Compute(CSize(408, 260), 3, true, true);
    EXPECT_EQ(l.caption, CRect(3, 3, 405, 21));
    EXPECT_EQ(l.client, CRect(3, 21, 405, 257));
    EXPECT_EQ(l.icon, CRect(5, 4, 21, 20));
    EXPECT_EQ(l.closeBox, CRect(387, 5, 403, 19));
    EXPECT_EQ(l.title.left, 23);
    EXPECT_EQ(l.title.right, 385);

    struct Case {
        CPoint p;
        Part part;
    };
    // Right and bottom edges are exclusive: x = 20 still hits the icon, x = 21 the caption.
    const std::vector<Case> cases = {
        {{0, 0}, Part::Border},       {{2, 100}, Part::Border},    {{407, 259}, Part::Border},
        {{408, 0}, Part::Nowhere},    {{-1, 5}, Part::Nowhere},    {{5, 4}, Part::SystemMenu},
        {{20, 19}, Part::SystemMenu}, {{21, 10}, Part::Caption},   {{200, 3}, Part::Caption},
        {{387, 5}, Part::CloseBox},   {{402, 18}, Part::CloseBox}, {{403, 10}, Part::Caption},
        {{200, 20}, Part::Caption},   {{200, 21}, Part::Client},   {{404, 256}, Part::Client},
    };
    for (const Case& c : cases)
        EXPECT_EQ(l.HitTest(c.p), c.part) << c.p.x << "," << c.p.y;
}

TEST(ChromeLayout, WithoutSystemMenuOrCaption) {
    const ChromeLayout bare = ChromeLayout::Compute(CSize(100, 50), 1, false, false);
    EXPECT_TRUE(bare.caption.IsRectEmpty());
    EXPECT_EQ(bare.client, CRect(1, 1, 99, 49));
    EXPECT_EQ(bare.HitTest({0, 0}), Part::Border);

    const ChromeLayout noMenu = ChromeLayout::Compute(CSize(100, 50), 3, true, false);
    EXPECT_TRUE(noMenu.icon.IsRectEmpty());
    EXPECT_TRUE(noMenu.closeBox.IsRectEmpty());
    // With no icon or close box to avoid, the title spans the caption less 2 pixels a side.
    EXPECT_EQ(noMenu.title, CRect(5, 3, 95, 21));
    EXPECT_EQ(noMenu.HitTest({4, 10}), Part::Caption);

    // A window too small for its frame keeps an empty client and never inverted rectangles.
    const ChromeLayout tiny = ChromeLayout::Compute(CSize(10, 10), 3, true, true);
    EXPECT_GE(tiny.client.Width(), 0);
    EXPECT_GE(tiny.client.Height(), 0);
    EXPECT_GE(tiny.title.Width(), 0);
}
