// Pictures of the drop-down calendar in the demonstration dialog as a person sees it: dropped
// down under the date field after a click on the arrow, and with the month list opened from
// its title. Written to VANTRELL_SCREENSHOT_DIR when that is set (the README's pictures are
// made this way), otherwise next to the test program.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "DemoFixture.h"
#include "platform/drawing/Png.h"
#include "ui/calendar/CalendarPopup.h"
#include "ui/calendar/MonthYearPicker.h"
#include "ui/field/DropButton.h"

namespace vantrell::test {
namespace {

std::string ShotPath(const char* name) {
    const char* dir = std::getenv("VANTRELL_SCREENSHOT_DIR");
    return std::string(dir != nullptr && *dir != '\0' ? dir : ".") + "/" + name;
}

PixelBuffer CropScreen(const PixelBuffer& screen, CRect r) {
    r.left = std::max(0, r.left);
    r.top = std::max(0, r.top);
    r.right = std::min(screen.Width(), r.right);
    r.bottom = std::min(screen.Height(), r.bottom);
    PixelBuffer out(r.Width(), r.Height());
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x)
            out.Set(x, y, screen.At(r.left + x, r.top + y));
    return out;
}

CRect WindowRectOf(const CWnd& wnd) {
    CRect r;
    wnd.GetWindowRect(&r);
    return r;
}

int Count(const PixelBuffer& pixels, std::uint32_t rgb) {
    int n = 0;
    for (int y = 0; y < pixels.Height(); ++y)
        for (int x = 0; x < pixels.Width(); ++x)
            n += (pixels.At(x, y) & 0xFFFFFF) == rgb;
    return n;
}

TEST_F(DemoTest, ScreenshotsOfTheDroppedDownCalendarAndTheMonthList) {
    ScriptedMainDialog dlg;
    PixelBuffer dropped;
    PixelBuffer picker;
    int step = 0;
    std::string pickedText;
    dlg.onInit = [&](ScriptedMainDialog& d) {
        // The button is made a moment later; it will stand 1 pixel right of the field.
        CRect field = WindowRectOf(d.DateField());
        const CPoint arrow(field.right + 1 + 8, field.CenterPoint().y);
        Display().TypeText("christmas");
        Display().Sleep(200);
        Display().MoveMouse(arrow.x, arrow.y);
        Display().PressButton();
        Display().Sleep(80);
        Display().ReleaseButton();
        Display().Sleep(300);
    };
    dlg.onWatch = [&](ScriptedMainDialog& d) {
        CCalendarPopup* popup = d.DateField().GetDropDown();
        if (step == 0 && popup != nullptr && popup->IsWindowVisible()) {
            CRect area = WindowRectOf(d);
            area.UnionRect(area, WindowRectOf(*popup));
            area.InflateRect(8, 8);
            dropped = CropScreen(Display().Screenshot(), area);
            // Press on the month title and hold it; move one row down.
            CPoint title = popup->m_calendar.GetBlock(0)->rcHeader.CenterPoint();
            popup->m_calendar.ClientToScreen(&title);
            Display().PressButtonAt(title.x, title.y);
            Display().Sleep(60);
            step = 1;
        } else if (step == 1 && popup != nullptr && popup->m_calendar.m_pPicker != nullptr) {
            CMonthYearPicker* list = popup->m_calendar.m_pPicker;
            const int h = list->MeasureRowHeight();
            CRect r = WindowRectOf(*list);
            Display().MoveMouse(r.CenterPoint().x, r.CenterPoint().y + 2 * h);
            Display().Sleep(60);
            step = 2;
        } else if (step == 2 && popup != nullptr && popup->m_calendar.m_pPicker != nullptr) {
            CRect area = WindowRectOf(d);
            area.UnionRect(area, WindowRectOf(*popup));
            area.UnionRect(area, WindowRectOf(*popup->m_calendar.m_pPicker));
            area.InflateRect(8, 8);
            picker = CropScreen(Display().Screenshot(), area);
            Display().ReleaseButton();
            Display().Sleep(200);
            step = 3;
        } else if (step == 3 && popup != nullptr && popup->m_calendar.m_pPicker == nullptr) {
            // Back in the calendar, now on February 2027: pick the 14th.
            CMonthBlock* block = popup->m_calendar.GetBlock(0);
            for (const CDayCell& cell : block->pCells) {
                if (!cell.rc.IsRectEmpty() && cell.date == COleDateTime(2027, 2, 14, 0, 0, 0)) {
                    CPoint p = cell.rc.CenterPoint();
                    popup->m_calendar.ClientToScreen(&p);
                    Display().PressButtonAt(p.x, p.y);
                    Display().Sleep(80);
                    Display().ReleaseButtonAt(p.x, p.y);
                    Display().Sleep(200);
                    step = 4;
                }
            }
        } else if (step == 4 && popup == nullptr) {
            pickedText = TextOf(d.DateField());
            Display().KeyPress(VK_ESCAPE);
            step = 5;
        }
    };
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(step, 5);
    EXPECT_EQ(pickedText, "02/14/2027");
    ASSERT_GT(dropped.Width(), 0);
    ASSERT_GT(picker.Width(), 0);
    // The calendar's white face under the dialog's grey, and the month list's black bar.
    EXPECT_GT(Count(dropped, 0xFFFFFF), 10000);
    EXPECT_GT(Count(picker, 0x000000), 1000);
    EXPECT_TRUE(WritePng(ShotPath("dropdown-calendar.png"), dropped));
    EXPECT_TRUE(WritePng(ShotPath("dropdown-month-list.png"), picker));
}

}  // namespace
}  // namespace vantrell::test
