// Painting: erase before paint, the paint context clipped to the invalid area, synchronous
// repaints, and children composed over their parent on the screen.

#include <gtest/gtest.h>

#include "TestWindows.h"
#include "platform/windows/CClientDC.h"
#include "platform/windows/CPaintDC.h"

namespace vantrell::test {
namespace {

using Strings = std::vector<std::string>;

// A COLORREF keeps red in its lowest byte, while a screen pixel here has red in the highest of its
// three. kRed is thus 0x0000FF as a number and kRedPixel is 0xFF0000, and comparing one form with
// the other would swap red and blue.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr std::uint32_t kRedPixel = 0xFF0000;
constexpr std::uint32_t kBluePixel = 0x0000FF;

// Fills its whole client area with one colour on every paint, and remembers the clip box.
class FillingWnd : public LoggingWnd {
public:
    // Watching these two messages lets the base class log them, while OnPaint adds its own entry
    // once drawing is done.
    FillingWnd(std::string name, Log& log, COLORREF color)
        : LoggingWnd(std::move(name), log, {WM_PAINT, WM_ERASEBKGND}), m_color(color) {}
    COLORREF m_color;
    // The clip box of the latest paint, in client coordinates.
    CRect lastClip;
    int paints = 0;
    // Runs after the paint context exists and before the fill, the moment when the result of the
    // erase can still be seen.
    std::function<void()> afterBeginPaint;

protected:
    void OnPaint() override {
        CPaintDC dc(this);
        if (afterBeginPaint)
            afterBeginPaint();
        dc.GetClipBox(&lastClip);
        CRect client;
        GetClientRect(&client);
        // Asks for the whole client area on purpose, so whatever stays unpainted was held back by
        // the clipping.
        dc.FillSolidRect(&client, m_color);
        ++paints;
        m_log.Add(m_name + ":painted");
    }
};

class Paint : public ::testing::Test {
protected:
    HeadlessSession session;
    Log log;
    std::uint32_t At(int x, int y) { return session.Display().ScreenPixel(x, y); }
};

TEST_F(Paint, EraseComesBeforePaintAndTheDefaultEraseUsesTheClassBackground) {
    FillingWnd w("w", log, kRed);
    // A class background may be a system colour index plus one cast to a brush handle, which is
    // the form used here.
    const LPCTSTR faceClass = AfxRegisterWndClass(
        0, nullptr, reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNFACE + 1)));
    ASSERT_TRUE(
        w.CreateEx(0, faceClass, "", WS_POPUP | WS_VISIBLE, 100, 100, 100, 100, nullptr, 0));
    std::uint32_t afterErase = 0;
    // Reads the window's own surface, where the fill has not yet covered the erased background.
    w.afterBeginPaint = [&] { afterErase = session.Manager().Find(w.m_hWnd)->surface.At(5, 5); };
    RunUntilIdle();
    EXPECT_EQ(log.Take(), (Strings{"w:WM_PAINT", "w:WM_ERASEBKGND", "w:painted"}))
        << "the erase is sent from inside the paint handler's BeginPaint";
    EXPECT_EQ(afterErase, 0xC0C0C0U);
    EXPECT_EQ(At(150, 150), kRedPixel);
}

TEST_F(Paint, RedrawWindowWithUpdateNowPaintsBeforeItReturns) {
    FillingWnd w("w", log, kRed);
    ASSERT_TRUE(CreateTop(w, CRect(100, 100, 200, 200)));
    RunUntilIdle();
    log.Take();

    w.m_color = kBlue;
    // The pump is not run after this call, so the log and the pixel checks below depend on the
    // repaint being synchronous.
    w.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);

    EXPECT_EQ(log.Take(), (Strings{"w:WM_PAINT", "w:WM_ERASEBKGND", "w:painted"}));
    EXPECT_EQ(At(150, 150), kBluePixel) << "already on the screen";
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) << "nothing left to paint";
}

TEST_F(Paint, InvalidateWithoutUpdateWaitsForTheQueue) {
    FillingWnd w("w", log, kRed);
    ASSERT_TRUE(CreateTop(w, CRect(0, 0, 50, 50)));
    RunUntilIdle();
    log.Take();
    w.m_color = kBlue;
    w.Invalidate(FALSE);
    // Lies inside the area already invalid and must be merged with it. (10, 10) is outside this
    // small rectangle, so its turning blue shows that the larger area was kept.
    w.InvalidateRect(CRect(0, 0, 5, 5), FALSE);
    EXPECT_TRUE(log.Take().empty());
    EXPECT_EQ(At(10, 10), kRedPixel);
    RunUntilIdle();
    EXPECT_EQ(log.Take(), (Strings{"w:WM_PAINT", "w:painted"}))
        << "one paint for all, no erase asked";
    EXPECT_EQ(At(10, 10), kBluePixel);
}

TEST_F(Paint, APartialInvalidationPaintsOnlyItsClipBox) {
    FillingWnd w("w", log, kRed);
    ASSERT_TRUE(CreateTop(w, CRect(100, 100, 200, 200)));
    RunUntilIdle();

    w.m_color = kBlue;
    // On the screen this is x 110 to 129 and y 120 to 124, since right and bottom edges are
    // exclusive. The checks probe the corners just inside and the pixels just outside.
    w.InvalidateRect(CRect(10, 20, 30, 25));
    w.UpdateWindow();

    EXPECT_EQ(w.lastClip, CRect(10, 20, 30, 25));
    EXPECT_EQ(At(110, 120), kBluePixel);
    EXPECT_EQ(At(129, 124), kBluePixel);
    EXPECT_EQ(At(130, 124), kRedPixel) << "right edge is outside";
    EXPECT_EQ(At(129, 125), kRedPixel) << "bottom edge is outside";
    EXPECT_EQ(At(109, 120), kRedPixel);
}

TEST_F(Paint, ValidateRectRemovesThePendingPaint) {
    FillingWnd w("w", log, kRed);
    ASSERT_TRUE(CreateTop(w, CRect(0, 0, 50, 50)));
    RunUntilIdle();
    log.Take();
    w.InvalidateRect(CRect(0, 0, 10, 10));
    // A null rectangle validates the whole client area, so no paint remains for the pump to
    // deliver.
    w.ValidateRect(nullptr);
    RunUntilIdle();
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(Paint, ChildrenAreComposedOverTheirParentAndClippedToIt) {
    FillingWnd top("top", log, kRed), child("child", log, kBlue);
    ASSERT_TRUE(CreateTop(top, CRect(100, 100, 200, 200)));
    // Spans x 180 to 279 on the screen, but the parent ends at 199, so pixel 200 must show the
    // desktop.
    ASSERT_TRUE(CreateChild(child, top, CRect(80, 10, 180, 40), 1));
    RunUntilIdle();
    EXPECT_EQ(At(185, 115), kBluePixel);
    EXPECT_EQ(At(199, 115), kBluePixel);
    EXPECT_EQ(At(200, 115), HeadlessDisplay::kDesktopColor) << "clipped to the parent";
    EXPECT_EQ(At(175, 115), kRedPixel);

    // Repainting the parent does not paint over the child.
    top.RedrawWindow();
    EXPECT_EQ(At(185, 115), kBluePixel);

    child.ShowWindow(SW_HIDE);
    RunUntilIdle();
    EXPECT_EQ(At(185, 115), kRedPixel) << "the parent shows through once the child is hidden";

    child.ShowWindow(SW_SHOW);
    // The flags make the zero size and the null window ignored, so this only moves the child to
    // the parent's corner.
    child.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    RunUntilIdle();
    EXPECT_EQ(At(105, 105), kBluePixel);
    // The child is 100 by 30 and now covers y 100 to 129. The check uses y 135 because (185, 115)
    // still lies under the moved child.
    EXPECT_EQ(At(185, 135), kRedPixel) << "the old place shows the parent again";
}

TEST_F(Paint, AllChildrenRepaintOnlyWhenAskedAndHiddenWindowsWait) {
    FillingWnd top("top", log, kRed), child("child", log, kBlue);
    ASSERT_TRUE(CreateTop(top, CRect(0, 0, 100, 100)));
    ASSERT_TRUE(CreateChild(child, top, CRect(10, 10, 50, 50), 1));
    RunUntilIdle();
    log.Take();
    // Without RDW_ERASE no background erase is logged, and without RDW_ALLCHILDREN the child is
    // left alone.
    top.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(log.Take(), (Strings{"top:WM_PAINT", "top:painted"}));
    top.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    EXPECT_EQ(log.Take(),
              (Strings{"top:WM_PAINT", "top:painted", "child:WM_PAINT", "child:painted"}));

    top.ShowWindow(SW_HIDE);
    // The child itself is still marked visible. Its hidden parent is what stops the paint.
    child.RedrawWindow();
    EXPECT_TRUE(log.Take().empty()) << "nothing of a hidden window is painted";
    top.ShowWindow(SW_SHOW);
    RunUntilIdle();
    EXPECT_EQ(log.Take(), (Strings{"top:WM_PAINT", "top:WM_ERASEBKGND", "top:painted",
                                   "child:WM_PAINT", "child:WM_ERASEBKGND", "child:painted"}));
}

TEST_F(Paint, AClientContextDrawsAtOnceOnTheScreen) {
    FillingWnd w("w", log, kRed);
    ASSERT_TRUE(CreateTop(w, CRect(0, 0, 50, 50)));
    RunUntilIdle();
    {
        // The scope releases the context before the pixels are read, and no message is pumped in
        // between.
        CClientDC dc(&w);
        dc.FillSolidRect(0, 0, 10, 10, kBlue);
    }
    EXPECT_EQ(At(5, 5), kBluePixel);
    EXPECT_EQ(At(15, 5), kRedPixel);

    // A null window gives a context for the screen.
    CClientDC screen(nullptr);
    EXPECT_EQ(screen.GetDeviceCaps(LOGPIXELSY), 96) << "the screen context measures";
}

TEST_F(Paint, BorderedWindowsHaveASmallerClientAreaAndAFrame) {
    FillingWnd w("w", log, kRed);
    ASSERT_TRUE(w.CreateEx(0, TestClass(), "Caption", WS_POPUP | WS_VISIBLE | WS_CAPTION, 100, 100,
                           200, 100, nullptr, 0));
    CRect client, outer;
    w.GetClientRect(&client);
    w.GetWindowRect(&outer);
    EXPECT_EQ(outer, CRect(100, 100, 300, 200));
    // The frame takes 3 pixels on each side and the caption 18 more, leaving 194 by 76. The client
    // origin is therefore (100 + 3, 100 + 3 + 18) = (103, 121).
    EXPECT_EQ(client, CRect(0, 0, 200 - 6, 100 - 6 - 18));
    CPoint origin(0, 0);
    w.ClientToScreen(&origin);
    EXPECT_EQ(origin, CPoint(103, 121));
    RunUntilIdle();
    EXPECT_EQ(At(290, 110), PixelFromColorRef(GetSysColor(COLOR_ACTIVECAPTION)));
    EXPECT_EQ(At(103, 121), kRedPixel);
    EXPECT_EQ(At(100, 150), PixelFromColorRef(GetSysColor(COLOR_3DLIGHT)));
}

TEST_F(Paint, AHandlerThatNeverValidatesDoesNotLoopForever) {
    LoggingWnd w("w", log, {WM_PAINT});
    ASSERT_TRUE(CreateTop(w, CRect(0, 0, 50, 50)));
    // Claims WM_PAINT as handled without opening a paint context, so the area stays invalid. The
    // pump must still go idle after one delivery and not offer the same paint again and again.
    w.onMessage = [](UINT m, WPARAM, LPARAM, LRESULT&) { return m == WM_PAINT; };
    RunUntilIdle();
    EXPECT_EQ(log.Take(), (Strings{"w:WM_PAINT"}));
}

}  // namespace
}  // namespace vantrell::test
