// The headless display: windows composed in stacking order, scripted input with pauses in
// virtual time, and screenshots.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include "platform/drawing/Png.h"
#include "platform/drawing/SysColors.h"
#include "platform/windows/CPaintDC.h"
#include "platform/windows/CWnd.h"
#include "tests/support/HeadlessSession.h"
#include "tests/support/TestFolder.h"

namespace vantrell {
namespace {

// Fills itself with one colour and, if asked, writes lines of text in several fonts.
class SampleWnd : public CWnd {
public:
    explicit SampleWnd(COLORREF color, bool text = false) : m_color(color), m_text(text) {}
    // Key codes in order of arrival, filled by OnKeyDown. They are virtual keys, not characters,
    // so a typed 'a' is stored as 'A'.
    std::vector<UINT> keys;

protected:
    void OnPaint() override {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, m_color);
        if (!m_text)
            return;
        struct Line {
            int points;
            LONG weight;
            BYTE italic;
            const char* text;
        };
        // The first column is in tenths of a point, the unit CreatePointFontIndirect expects in
        // lfHeight: 80 stands for 8 points.
        const Line lines[] = {{80, FW_NORMAL, 0, "8 pt: 2 weeks from now"},
                              {80, FW_BOLD, 0, "8 pt bold: last sunday"},
                              {100, FW_NORMAL, 1, "10 pt italic: half past 7"},
                              {140, FW_BOLD, 0, "14 pt bold: December 2003"},
                              {200, FW_THIN, 0, "20 pt light: 12:00 PM"}};
        int y = 4;
        dc.SetBkMode(TRANSPARENT);
        for (const Line& l : lines) {
            LOGFONT lf;
            lf.lfHeight = l.points;
            lf.lfWeight = l.weight;
            lf.lfItalic = l.italic;
            std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", "Tahoma");
            CFont font;
            font.CreatePointFontIndirect(&lf, &dc);
            CFont* old = dc.SelectObject(&font);
            CRect line(6, y, client.right - 6, client.bottom);
            dc.DrawText(l.text, -1, &line, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
            // Measured while the line's own font is still selected, so the step down follows its
            // size, plus 4 pixels of space.
            y += dc.GetTextExtent("Xg", 2).cy + 4;
            // The font is destroyed at the end of this pass of the loop, so the device context
            // must be given back its former font first.
            dc.SelectObject(old);
        }
    }
    void OnKeyDown(UINT nChar, UINT, UINT) override { keys.push_back(nChar); }

private:
    COLORREF m_color;
    bool m_text;
};

LPCTSTR SampleClass() {
    return AfxRegisterWndClass(0);
}

class Headless : public ::testing::Test {
protected:
    HeadlessSession session;
    HeadlessDisplay& display() { return session.Display(); }
};

TEST_F(Headless, WindowsAreComposedInStackingOrderOnTheScreen) {
    SampleWnd red(RGB(255, 0, 0)), blue(RGB(0, 0, 255));
    ASSERT_TRUE(
        red.CreateEx(0, SampleClass(), "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, 0));
    ASSERT_TRUE(
        blue.CreateEx(0, SampleClass(), "", WS_POPUP | WS_VISIBLE, 50, 50, 100, 100, nullptr, 0));
    // Painting happens in the message loop; until it has run, the new windows have not drawn their
    // colours.
    RunUntilIdle();
    // Red covers 0 to 99 and blue 50 to 149 in both directions, so (75, 75) lies in both windows,
    // (25, 25) only in red and (200, 200) in neither.
    EXPECT_EQ(display().ScreenPixel(75, 75), 0x0000FFU) << "the newer window is on top";
    EXPECT_EQ(display().ScreenPixel(25, 25), 0xFF0000U);
    EXPECT_EQ(display().ScreenPixel(200, 200), HeadlessDisplay::kDesktopColor);

    // No messages are run after this restacking, so the screen must be composed anew from what the
    // windows have already painted.
    red.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(display().ScreenPixel(75, 75), 0xFF0000U);
    // The list of visible windows begins with the uppermost one.
    EXPECT_EQ(display().VisibleWindows().front(), session.Manager().NativeOf(red.m_hWnd));

    blue.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    red.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(display().ScreenPixel(75, 75), 0x0000FFU) << "a topmost window stays above";

    const PixelBuffer shot = display().Screenshot();
    EXPECT_EQ(shot.Width(), 1024);
    EXPECT_EQ(shot.Height(), 768);
    EXPECT_EQ(shot.At(75, 75), 0x0000FFU);
}

TEST_F(Headless, ScreenSizeIsConfigurableAndReported) {
    // The manager is taken down before another display is installed. The same is done again below
    // while the small display still exists, and the session's own display is put back for the
    // fixture.
    WindowManager::Uninstall();
    HeadlessDisplay small(CSize(640, 480));
    WindowManager::Install(small);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 640);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 480);
    WindowManager::Uninstall();
    WindowManager::Install(display());
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
}

TEST_F(Headless, TypedTextArrivesAsTheKeysOfAUsKeyboard) {
    SampleWnd w(RGB(255, 255, 255));
    ASSERT_TRUE(
        w.CreateEx(0, SampleClass(), "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, 0));
    display().TypeText("aZ9 -?/");
    RunUntilIdle();
    // Shift is a key press of its own and precedes 'Z' and '?'. The question mark and the slash
    // share VK_OEM_2, so only the VK_SHIFT before the first tells them apart.
    const std::vector<UINT> expected = {'A',          VK_SHIFT, 'Z',      '9',     VK_SPACE,
                                        VK_OEM_MINUS, VK_SHIFT, VK_OEM_2, VK_OEM_2};
    EXPECT_EQ(w.keys, expected);
}

TEST_F(Headless, PausesInTheScriptPassInVirtualTime) {
    SampleWnd w(RGB(255, 255, 255));
    ASSERT_TRUE(
        w.CreateEx(0, SampleClass(), "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, 0));
    display().KeyPress('A', 'a');
    display().Sleep(1000);
    display().KeyPress('B', 'b');
    RunUntilIdle();
    EXPECT_EQ(w.keys, (std::vector<UINT>{'A'})) << "the second key waits for its moment";
    EXPECT_TRUE(display().HasPendingInput());
    // The two steps of 999 and 1 milliseconds pin the moment exactly: the second key must not come
    // early, and must be there once the full 1000 have passed.
    AdvanceTime(999);
    EXPECT_EQ(w.keys.size(), 1U);
    AdvanceTime(1);
    EXPECT_EQ(w.keys, (std::vector<UINT>{'A', 'B'}));
}

TEST_F(Headless, ScreenshotsAreWrittenAsPng) {
    SampleWnd w(GetSysColor(COLOR_BTNFACE), true);
    ASSERT_TRUE(w.CreateEx(0, SampleClass(), "Vantrell: text sample",
                           WS_POPUP | WS_VISIBLE | WS_CAPTION, 40, 40, 360, 190, nullptr, 0));
    RunUntilIdle();
    const std::string screen = test::ScreenshotPath("headless_screen.png");
    const std::string window = test::ScreenshotPath("headless_text_window.png");
    ASSERT_TRUE(display().SaveScreenshot(screen));
    ASSERT_TRUE(display().SaveWindowShot(session.Manager().NativeOf(w.m_hWnd), window));

    PixelBuffer back;
    ASSERT_TRUE(ReadPng(window, back));
    EXPECT_EQ(back.Width(), 360);
    EXPECT_EQ(back.Height(), 190);
    // Some pixels of the text are dark, the face colour is kept around it.
    int dark = 0;
    // Starts at row 25 so that the dark pixels of the caption are not counted as text. The mask
    // looks at the lowest colour byte only, which is 0xC0 in the face colour and therefore well
    // above the limit.
    for (int y = 25; y < back.Height(); ++y)
        for (int x = 0; x < back.Width(); ++x)
            if ((back.At(x, y) & 0xFF) < 0x40)
                ++dark;
    EXPECT_GT(dark, 200);
    // A point near the lower right corner of the 360 by 190 window, clear of the text.
    EXPECT_EQ(back.At(355, 185), 0xC0C0C0U);
    // An unwritable path is reported through the return value.
    EXPECT_FALSE(display().SaveScreenshot("/nonexistent-dir/x.png"));
}

}  // namespace
}  // namespace vantrell
