// Pictures of the demonstration dialog as a person sees it: with both fields filled in, and with
// the About box open over it. They are written to VANTRELL_SCREENSHOT_DIR when that is set (the
// README's pictures are made this way), otherwise next to the test program.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "DemoFixture.h"
#include "platform/drawing/Png.h"

namespace vantrell::test {
namespace {

std::string ScreenshotPath(const char* name) {
    const char* dir = std::getenv("VANTRELL_SCREENSHOT_DIR");
    return std::string(dir != nullptr && *dir != '\0' ? dir : ".") + "/" + name;
}

PixelBuffer Crop(const PixelBuffer& screen, CRect r) {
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

// Everything the dialog covers, with a margin of desktop around it.
CRect Around(const CWnd& wnd, int margin) {
    CRect r;
    wnd.GetWindowRect(&r);
    r.InflateRect(margin, margin);
    return r;
}

int CountColour(const PixelBuffer& pixels, std::uint32_t rgb) {
    int n = 0;
    for (int y = 0; y < pixels.Height(); ++y)
        for (int x = 0; x < pixels.Width(); ++x)
            n += (pixels.At(x, y) & 0xFFFFFF) == rgb;
    return n;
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
            filled = Crop(Display().Screenshot(), Around(d, 8));
        if (about.Width() == 0 && aboutShown)
            about = Crop(Display().Screenshot(), Around(d, 8));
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
