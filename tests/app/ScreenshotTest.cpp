// Pictures of the demonstration dialog as a person sees it: with both fields filled in, and with
// the About box open over it. They are written to VANTRELL_SCREENSHOT_DIR when that is set (the
// README's pictures are made this way), otherwise next to the test program.

#include <gtest/gtest.h>

#include "DemoFixture.h"
#include "Screenshots.h"
#include "platform/drawing/Png.h"

namespace vantrell::test {
namespace {

// Everything the dialog covers, with a margin of desktop around it.
CRect Around(const CWnd& wnd, int margin) {
    CRect r = WindowRectOf(wnd);
    r.InflateRect(margin, margin);
    return r;
}

TEST_F(DemoTest, ScreenshotsOfTheFilledDialogAndTheAboutBox) {
    ScriptedMainDialog dlg;
    PixelBuffer filled, about;
    dlg.onInit = [&](ScriptedMainDialog&) {
        Display().TypeText("christmas");
        Tab();
        Display().TypeText("half past 7");
        Tab();
        Display().Sleep(400);
        AltSpace();
        Display().Sleep(200);
        Display().KeyPress('A', 'a');
        Display().Sleep(400);
        Display().KeyPress(VK_RETURN);
        Display().Sleep(200);
        Display().KeyPress(VK_ESCAPE);
    };
    dlg.onWatch = [&](ScriptedMainDialog& d) {
        std::vector<std::string> titles = VisibleTitles();
        const bool aboutShown =
            std::find(titles.begin(), titles.end(), "About Vantrell") != titles.end();
        if (filled.Width() == 0 && !aboutShown && TextOf(d.TimeField()) == "07:30 AM")
            filled = CropScreen(Display().Screenshot(), Around(d, 8));
        if (about.Width() == 0 && aboutShown)
            about = CropScreen(Display().Screenshot(), Around(d, 8));
    };
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.dateAtEnd, "12/25/2026");
    EXPECT_EQ(dlg.timeAtEnd, "07:30 AM");
    ASSERT_GT(filled.Width(), 0);
    ASSERT_GT(about.Width(), 0);
    // The pictures show a dialog, not an empty desktop: button-face grey and white field
    // backgrounds both cover a good part of them.
    EXPECT_GT(CountColour(filled, 0xC0C0C0), filled.Width() * filled.Height() / 3);
    EXPECT_GT(CountColour(filled, 0xFFFFFF), 500);
    EXPECT_NE(CountColour(about, 0xFF0000), 0) << "the icon's red calendar band";
    EXPECT_TRUE(WritePng(ScreenshotPath("demo-dialog.png"), filled));
    EXPECT_TRUE(WritePng(ScreenshotPath("demo-about.png"), about));
}

}  // namespace
}  // namespace vantrell::test
