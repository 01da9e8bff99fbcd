/*
 * Checks the device context by drawing into pixel buffers in memory and reading the pixels back. A
 * Canvas pairs a white surface with a context clipped to all of it; tests that need a smaller clip
 * or an offset origin attach their own buffer. Probes of single pixels fix where edges fall, and
 * colour counts over the whole surface catch strays that the probes would miss. Pens, brushes and
 * bitmaps local to a test are generally deselected before they go out of scope, since they are
 * destroyed before the context declared ahead of them.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/drawing/CDC.h"
#include "platform/drawing/SysColors.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A white surface with a device context on all of it.
struct Canvas {
    explicit Canvas(int w = 40, int h = 30) : surface(w, h, 0xFFFFFF) {
        dc.AttachSurface(&surface, CPoint(0, 0), surface.Bounds());
    }
    COLORREF At(int x, int y) const { return vantrell::ColorRefFromPixel(surface.At(x, y)); }
    int CountOf(COLORREF c) const {
        int n = 0;
        for (int y = 0; y < surface.Height(); ++y) {
            for (int x = 0; x < surface.Width(); ++x)
                n += At(x, y) == c ? 1 : 0;
        }
        return n;
    }
    // Declared before dc and so destroyed after it, because the context is attached to this buffer
    // by address.
    vantrell::PixelBuffer surface;
    CDC dc;
};

}  // namespace

TEST(LineTo, DrawsUpToButNotIncludingTheEndPoint) {
    struct Case {
        CPoint from, to;
        int pixels;
    };
    const Case cases[] = {
        {{2, 5}, {12, 5}, 10},                          // horizontal, rightwards
        {{12, 7}, {2, 7}, 10},                          // leftwards
        {{3, 2}, {3, 20}, 18},                          // vertical
        {{4, 20}, {4, 2}, 18}, {{2, 2}, {12, 12}, 10},  // diagonal
        {{12, 2}, {2, 9}, 10},  // shallow, the longer axis counts the pixels
        {{6, 6}, {6, 6}, 0},    // a zero-length line draws nothing
    };
    for (const Case& c : cases) {
        Canvas canvas;
        CPen pen(PS_SOLID, 1, kRed);
        CPen* old = canvas.dc.SelectObject(&pen);
        canvas.dc.MoveTo(c.from);
        canvas.dc.LineTo(c.to);
        // The pen is destroyed before the canvas at the end of each round, so the old one goes
        // back first.
        canvas.dc.SelectObject(old);
        EXPECT_EQ(canvas.CountOf(kRed), c.pixels)
            << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
        // Holds for the zero-length case too, where the excluded end is also the start.
        EXPECT_EQ(canvas.At(c.to.x, c.to.y), kWhite);
        if (c.pixels > 0) {
            EXPECT_EQ(canvas.At(c.from.x, c.from.y), kRed);
        }
        // The current position moves to the end point even when no pixel was drawn, as from (6,6)
        // to (6,6).
        EXPECT_EQ(canvas.dc.GetCurrentPosition(), c.to);
    }
}

TEST(LineTo, FansOfLinesFromATipFillATriangleWithoutHoles) {
    // The calendar's page arrows: lines from the tip to every pixel of the base.
    Canvas canvas;
    // The tip is (6,12) and the base runs over rows 8 to 16 of column 10, which makes nine lines.
    const int tipX = 6, mid = 12, q = 4;
    for (int yy = mid - q; yy <= mid + q; ++yy) {
        canvas.dc.MoveTo(tipX, mid);
        canvas.dc.LineTo(tipX + q, yy);
    }
    for (int x = tipX; x < tipX + q; ++x) {
        // At x = 8 the reach is 2: rows 10 to 14 must be black, and rows 9 and 15 white.
        const int reach = x - tipX;  // rows covered grow by one on each side per column
        for (int y = mid - reach; y <= mid + reach; ++y) {
            EXPECT_EQ(canvas.At(x, y), RGB(0, 0, 0)) << x << "," << y;
        }
        EXPECT_EQ(canvas.At(x, mid - reach - 1), kWhite) << x;
        EXPECT_EQ(canvas.At(x, mid + reach + 1), kWhite) << x;
    }
    // All nine lines end in column 10, and LineTo leaves out its end point, so the arrow is q
    // columns wide, 6 to 9.
    for (int y = 0; y < 30; ++y)
        EXPECT_EQ(canvas.At(tipX + q, y), kWhite) << y;  // the base column
}

TEST(LineTo, DefaultPenIsOnePixelBlackAndNullPenDrawsNothing) {
    Canvas canvas;
    canvas.dc.MoveTo(0, 0);
    canvas.dc.LineTo(5, 0);
    EXPECT_EQ(canvas.CountOf(RGB(0, 0, 0)), 5);
    // The null pen is given a colour of its own, so that anything it drew would show up in the red
    // count.
    CPen none(PS_NULL, 1, kRed);
    canvas.dc.SelectObject(&none);
    canvas.dc.MoveTo(0, 3);
    canvas.dc.LineTo(20, 3);
    EXPECT_EQ(canvas.CountOf(kRed), 0);
    canvas.dc.SelectStockObject(BLACK_PEN);
}

TEST(FillSolidRect, FillsFromXYByCxCyAndSetsTheBackgroundColour) {
    Canvas canvas;
    canvas.dc.SetBkColor(kBlue);
    canvas.dc.FillSolidRect(3, 4, 5, 6, kRed);
    // Columns 3 to 7 and rows 4 to 9 are filled, 5 * 6 = 30 pixels; x = 8 and y = 10 are the first
    // ones outside.
    EXPECT_EQ(canvas.CountOf(kRed), 30);
    EXPECT_EQ(canvas.At(3, 4), kRed);
    EXPECT_EQ(canvas.At(7, 9), kRed);
    EXPECT_EQ(canvas.At(8, 9), kWhite);
    EXPECT_EQ(canvas.At(7, 10), kWhite);
    // The fill replaced the blue set above with its own colour.
    EXPECT_EQ(canvas.dc.GetBkColor(), kRed);
    // Negative extents fill the mirrored rectangle.
    canvas.dc.FillSolidRect(20, 10, -2, -3, kBlue);
    // The extents -2 and -3 from (20,10) cover columns 18 and 19 and rows 7 to 9, six pixels; the
    // starting corner itself stays out.
    EXPECT_EQ(canvas.CountOf(kBlue), 6);
    EXPECT_EQ(canvas.At(18, 7), kBlue);
    EXPECT_EQ(canvas.At(20, 10), kWhite);
}

TEST(Draw3dRect, TopLeftColourOnTopAndLeftBottomRightColourOnRightAndBottom) {
    Canvas canvas;
    canvas.dc.Draw3dRect(2, 3, 10, 8, kRed, kBlue);  // covers x 2..11, y 3..10
    struct Probe {
        int x, y;
        COLORREF expected;
    };
    const Probe probes[] = {
        {2, 3, kRed},
        {10, 3, kRed},
        {11, 3, kBlue},  // the top-right corner belongs to the
                         // right edge
        {2, 9, kRed},
        {2, 10, kBlue},  // the bottom-left corner to the bottom edge
        {11, 10, kBlue},
        {6, 10, kBlue},
        {11, 6, kBlue},
        {2, 6, kRed},
        {6, 6, kWhite},
        {12, 6, kWhite},
        {6, 11, kWhite},
        {1, 6, kWhite},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(canvas.At(p.x, p.y), p.expected) << p.x << "," << p.y;
    // The four corners lie on two edges each but are painted in one colour, hence the minus 4: 32
    // pixels in all.
    EXPECT_EQ(canvas.CountOf(kRed) + canvas.CountOf(kBlue), 2 * 10 + 2 * 8 - 4);
    // As after FillSolidRect, the background colour is left changed, here to the bottom-right
    // colour.
    EXPECT_EQ(canvas.dc.GetBkColor(), kBlue);
}

TEST(Rectangle, OutlineWithPenInteriorWithBrushRightAndBottomExcluded) {
    Canvas canvas;
    CPen pen(PS_SOLID, 1, kRed);
    CBrush brush(kBlue);
    canvas.dc.SelectObject(&pen);
    canvas.dc.SelectObject(&brush);
    canvas.dc.Rectangle(1, 1, 6, 5);
    // The rectangle covers columns 1 to 5 and rows 1 to 4, 20 pixels: 14 on the outline and 3 * 2
    // inside it.
    EXPECT_EQ(canvas.CountOf(kRed), 14);
    EXPECT_EQ(canvas.CountOf(kBlue), 6);
    EXPECT_EQ(canvas.At(6, 1), kWhite);
    canvas.dc.SelectStockObject(NULL_PEN);
    canvas.dc.Rectangle(10, 10, 14, 13);  // without an outline: one pixel smaller
    // With the null pen, (10,10)-(14,13) fills only columns 10 to 12 and rows 10 and 11, which
    // adds six blue pixels.
    EXPECT_EQ(canvas.CountOf(kBlue), 6 + 3 * 2);
    // Stock objects replace the local pen and brush before those are destroyed.
    canvas.dc.SelectStockObject(BLACK_PEN);
    canvas.dc.SelectStockObject(WHITE_BRUSH);
}

TEST(Clipping, NothingLandsOutsideTheClipRectangle) {
    vantrell::PixelBuffer surface(50, 40, 0xFFFFFF);
    CDC dc;
    // A child window at (10, 5) of the surface whose invalid area is its client (2,2)-(12,10).
    ASSERT_TRUE(dc.AttachSurface(&surface, CPoint(10, 5), CRect(12, 7, 22, 15)));
    CRect box;
    EXPECT_EQ(dc.GetClipBox(&box), SIMPLEREGION);
    // The clip is given in surface coordinates and reported in logical ones: (12,7) less the
    // origin (10,5) is (2,2).
    EXPECT_EQ(box, CRect(2, 2, 12, 10));
    dc.FillSolidRect(-100, -100, 300, 300, kRed);
    int red = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 50; ++x) {
            const bool inClip = CRect(12, 7, 22, 15).PtInRect(CPoint(x, y));
            const bool isRed = surface.At(x, y) == vantrell::PixelFromColorRef(kRed);
            EXPECT_EQ(isRed, inClip) << x << "," << y;
            red += isRed ? 1 : 0;
        }
    }
    // The clip is 10 wide and 8 high, so a fill far larger than the surface leaves exactly 80 red
    // pixels.
    EXPECT_EQ(red, 80);
    EXPECT_EQ(dc.GetPixel(2, 2), kRed);
    // Pixels outside the clip can be neither read nor written, even where the surface has them; x
    // = 12 below is the excluded right edge.
    EXPECT_EQ(dc.GetPixel(1, 2), CLR_INVALID);
    EXPECT_EQ(dc.SetPixel(12, 2, kBlue), CLR_INVALID);

    // Window origins move the logical coordinates, and with them the clip box.
    dc.SetWindowOrg(2, 2);
    EXPECT_EQ(dc.GetClipBox(&box), SIMPLEREGION);
    // The clip has not moved on the surface. Its corner (2,2) is now called (4,4), because the
    // window origin is added to it.
    EXPECT_EQ(box, CRect(4, 4, 14, 12));
    EXPECT_EQ(dc.GetPixel(4, 4), kRed);

    dc.IntersectClipRect(5, 5, 7, 100);
    EXPECT_EQ(dc.GetClipBox(&box), SIMPLEREGION);
    // Intersecting (4,4)-(14,12) with (5,5)-(7,100) keeps the old bottom edge, 12.
    EXPECT_EQ(box, CRect(5, 5, 7, 12));
    // A clip rectangle that misses the current one leaves an empty region, reported with an
    // all-zero box.
    dc.IntersectClipRect(100, 100, 110, 110);
    EXPECT_EQ(dc.GetClipBox(&box), NULLREGION);
    EXPECT_TRUE(CRect(box).IsRectNull());
}

TEST(BitBlt, CopiesBetweenContextsHonouringWindowOriginsAndClip) {
    // What a flicker-free paint does: a memory bitmap of the clip box, its window origin at
    // the clip box's corner, drawing in the target's coordinates, one copy at the end.
    vantrell::PixelBuffer window(60, 40, 0x00FF00);
    CDC paint;
    ASSERT_TRUE(paint.AttachSurface(&window, CPoint(0, 0), CRect(10, 8, 30, 20)));
    CRect clip;
    paint.GetClipBox(&clip);

    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(&paint));
    CBitmap bitmap;
    // The bitmap is only as large as the clip box, 20 by 12, not as large as the window.
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&paint, clip.Width(), clip.Height()));
    CBitmap* oldBitmap = memory.SelectObject(&bitmap);
    ASSERT_NE(oldBitmap, nullptr);
    BITMAP info;
    ASSERT_EQ(oldBitmap->GetBitmap(&info), static_cast<int>(sizeof(BITMAP)));
    EXPECT_EQ(info.bmWidth, 1);  // the stock bitmap of a new memory context
    // Logical (10,8) now falls on bitmap pixel (0,0), so the drawing code can use window
    // coordinates unchanged.
    memory.SetWindowOrg(clip.left, clip.top);

    memory.FillSolidRect(0, 0, 60, 40, kWhite);  // only the clip box exists on the bitmap
    memory.FillSolidRect(12, 10, 3, 2, kRed);
    EXPECT_EQ(memory.GetPixel(12, 10), kRed);
    // Column 9 would be column -1 of the bitmap.
    EXPECT_EQ(memory.GetPixel(9, 10), CLR_INVALID);

    // The source corner is given in the memory context's logical coordinates, so it equals the
    // target corner; (0,0) would point off the bitmap.
    ASSERT_TRUE(paint.BitBlt(clip.left, clip.top, clip.Width(), clip.Height(), &memory, clip.left,
                             clip.top, SRCCOPY));
    // The bitmap is declared after the memory context and destroyed before it, so it is deselected
    // first.
    memory.SelectObject(oldBitmap);

    auto at = [&](int x, int y) { return vantrell::ColorRefFromPixel(window.At(x, y)); };
    // The red block covers columns 12 to 14 and rows 10 and 11, at the same place in the window as
    // in the memory context.
    EXPECT_EQ(at(12, 10), kRed);
    EXPECT_EQ(at(14, 11), kRed);
    EXPECT_EQ(at(15, 11), kWhite);
    EXPECT_EQ(at(10, 8), kWhite);
    EXPECT_EQ(at(29, 19), kWhite);
    EXPECT_EQ(at(30, 19), RGB(0, 255, 0));  // outside the clip box: untouched
    EXPECT_EQ(at(9, 8), RGB(0, 255, 0));
    EXPECT_EQ(at(29, 20), RGB(0, 255, 0));
}

TEST(BitBlt, OverlappingCopyWithinOneSurfaceScrolls) {
    Canvas canvas(10, 4);
    // Each pixel of row 1 holds its own column number, so a wrong source column shows in the
    // value.
    for (int x = 0; x < 10; ++x)
        canvas.surface.Set(x, 1, static_cast<std::uint32_t>(x));
    // Source columns 0 to 7 overlap target columns 2 to 9. A plain left-to-right copy would read
    // pixels it had already overwritten, and column 4 would end as 0 instead of 2.
    canvas.dc.BitBlt(2, 1, 8, 1, &canvas.dc, 0, 1, SRCCOPY);
    for (int x = 2; x < 10; ++x)
        EXPECT_EQ(canvas.surface.At(x, 1), static_cast<std::uint32_t>(x - 2));
}

TEST(SelectObject, ReturnsThePreviousObjectOfEachKind) {
    Canvas canvas;
    CDC& dc = canvas.dc;
    CFont a, b;
    LOGFONT lf;
    lf.lfHeight = -11;
    ASSERT_TRUE(a.CreateFontIndirect(&lf));
    lf.lfHeight = -20;
    ASSERT_TRUE(b.CreateFontIndirect(&lf));
    CFont* initial = dc.SelectObject(&a);
    ASSERT_NE(initial, nullptr);  // the system font of a new context
    EXPECT_EQ(dc.SelectObject(&b), &a);
    EXPECT_EQ(dc.GetCurrentFont(), &b);
    // The handle leads back to the very CFont object that was selected, not to a new wrapper.
    EXPECT_EQ(CGdiObject::FromHandle(dc.GetCurrentObject(OBJ_FONT)), &b);
    EXPECT_EQ(dc.SelectObject(initial), &b);
    EXPECT_EQ(dc.GetCurrentObject(OBJ_FONT), initial->m_hObject);

    CPen p1(PS_SOLID, 1, kRed), p2(PS_SOLID, 1, kBlue);
    CPen* stockPen = dc.SelectObject(&p1);
    ASSERT_NE(stockPen, nullptr);
    EXPECT_EQ(stockPen->m_hObject, GetStockObject(BLACK_PEN));
    EXPECT_EQ(dc.SelectObject(&p2), &p1);
    EXPECT_EQ(dc.SelectObject(stockPen), &p2);

    CBrush brush(kRed);
    CBrush* stockBrush = dc.SelectObject(&brush);
    ASSERT_NE(stockBrush, nullptr);
    EXPECT_EQ(stockBrush->m_hObject, GetStockObject(WHITE_BRUSH));
    // SelectStockObject returns the previous object as well, and takes the local brush out of the
    // context.
    EXPECT_EQ(dc.SelectStockObject(WHITE_BRUSH), &brush);

    // A bitmap cannot be selected into a context on a window surface.
    CBitmap bitmap;
    // Creating a bitmap that matches a window context works; only selecting it there is refused,
    // with null.
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 4, 4));
    EXPECT_EQ(dc.SelectObject(&bitmap), nullptr);
}

TEST(DrawingObjects, DescribeThemselvesAndOutliveTheirSelection) {
    LOGFONT lf;
    lf.lfHeight = -11;
    lf.lfWeight = FW_THIN;
    lf.lfQuality = PROOF_QUALITY;
    std::strcpy(lf.lfFaceName, "Tahoma");
    LOGFONT back;
    {
        CFont font;
        ASSERT_TRUE(font.CreateFontIndirect(&lf));
        // Success is reported as the size of the structure filled in.
        ASSERT_EQ(font.GetLogFont(&back), static_cast<int>(sizeof(LOGFONT)));
        EXPECT_EQ(back.lfHeight, -11);
        EXPECT_EQ(back.lfWeight, FW_THIN);
        EXPECT_EQ(back.lfQuality, PROOF_QUALITY);
        EXPECT_STREQ(back.lfFaceName, "Tahoma");
    }
    // Deleting a font still selected leaves the context usable; the font goes at deselection.
    Canvas canvas;
    auto* font = new CFont;
    ASSERT_TRUE(font->CreateFontIndirect(&lf));
    CFont* old = canvas.dc.SelectObject(font);
    HGDIOBJ handle = font->m_hObject;
    delete font;
    // The wrapper is gone, but the selection keeps the handle a live font, which the text
    // measurement below still uses.
    EXPECT_EQ(GetObjectType(handle), OBJ_FONT);
    EXPECT_EQ(canvas.dc.GetTextExtent("31", 2).cy, 13);
    EXPECT_EQ(canvas.dc.SelectObject(old), nullptr);  // the deleted font is gone now
    // Deselecting was the last use, so the handle now names no object and deleting it again fails.
    EXPECT_EQ(GetObjectType(handle), 0u);
    EXPECT_FALSE(DeleteObject(handle));
    EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN)));  // stock objects ignore deletion
    EXPECT_EQ(GetObjectType(GetStockObject(BLACK_PEN)), OBJ_PEN);
}

TEST(SaveDC, RestoresSelectionsColoursAndOrigins) {
    Canvas canvas;
    CDC& dc = canvas.dc;
    CPen pen(PS_SOLID, 1, kRed);
    // One saved level has to cover the pen, the text colour and the window origin changed below.
    const int saved = dc.SaveDC();
    dc.SelectObject(&pen);
    dc.SetTextColor(kRed);
    dc.SetWindowOrg(5, 5);
    EXPECT_TRUE(dc.RestoreDC(saved));
    EXPECT_EQ(dc.GetCurrentObject(OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetWindowOrg(), CPoint(0, 0));
    // Restoring used up the saved level, so the same number cannot be restored twice.
    EXPECT_FALSE(dc.RestoreDC(saved));
}

TEST(SysColors, ClassicSchemeAndSharedBrushes) {
    struct Case {
        int index;
        COLORREF color;
    };
    const Case cases[] = {
        {COLOR_BTNFACE, RGB(192, 192, 192)},
        {COLOR_3DFACE, RGB(192, 192, 192)},
        {COLOR_BTNSHADOW, RGB(128, 128, 128)},
        {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)},
        {COLOR_BTNTEXT, RGB(0, 0, 0)},
        {COLOR_WINDOWTEXT, RGB(0, 0, 0)},
        {COLOR_WINDOW, RGB(255, 255, 255)},
        {COLOR_GRAYTEXT, RGB(128, 128, 128)},
        {COLOR_HIGHLIGHT, RGB(0, 0, 128)},
        {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
        {COLOR_ACTIVECAPTION, RGB(0, 0, 128)},
        {COLOR_INACTIVECAPTION, RGB(128, 128, 128)},
        {COLOR_CAPTIONTEXT, RGB(255, 255, 255)},
        {COLOR_3DDKSHADOW, RGB(0, 0, 0)},
        {COLOR_3DLIGHT, RGB(223, 223, 223)},
        {-1, 0},
        {COLOR_COUNT, 0},
    };
    // The last two cases lie just outside the index range on either side and give 0 rather than an
    // error.
    for (const Case& c : cases)
        EXPECT_EQ(GetSysColor(c.index), c.color) << c.index;

    Canvas canvas;
    CRect r(0, 0, 4, 4);
    ::FillRect(canvas.dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
    EXPECT_EQ(canvas.At(3, 3), RGB(0, 0, 128));
    // By Win32 convention a colour index plus one, cast to a brush handle, stands for that system
    // colour; the plus one keeps index 0 apart from a null handle.
    const CRect r2(4, 0, 8, 4);
    ::FillRect(canvas.dc, &r2,
               reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNFACE + 1)));
    EXPECT_EQ(canvas.At(5, 1), RGB(192, 192, 192));
    EXPECT_TRUE(DeleteObject(GetSysColorBrush(COLOR_HIGHLIGHT)));  // refused quietly
    // The brush is shared, so a deletion that reports success must still leave it usable for other
    // callers.
    EXPECT_EQ(GetObjectType(GetSysColorBrush(COLOR_HIGHLIGHT)), OBJ_BRUSH);
}

TEST(DeviceCaps, NinetySixPixelsPerInchAndTheScreenSize) {
    Canvas canvas;
    EXPECT_EQ(canvas.dc.GetDeviceCaps(LOGPIXELSY), 96);
    EXPECT_EQ(canvas.dc.GetDeviceCaps(LOGPIXELSX), 96);
    EXPECT_EQ(canvas.dc.GetDeviceCaps(BITSPIXEL), 32);
    EXPECT_FALSE(canvas.dc.IsPrinting());
}

TEST(Robustness, ExtremeCoordinatesNeitherOverflowNorHang) {
    Canvas canvas;
    CDC& dc = canvas.dc;
    constexpr int kMax = 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would not
    // be an int constant.
    constexpr int kMin = -2147483647 - 1;
    // These calls mostly have no expectation of their own: returning at all is the check. Here the
    // right edge is kMin + kMax = -1, off the surface, while in the next call kMax + kMax exceeds
    // 32 bits.
    dc.FillSolidRect(kMin, kMin, kMax, kMax, kRed);
    dc.FillSolidRect(kMax, kMax, kMax, kMax, kRed);
    dc.Draw3dRect(kMax, kMin, kMax, kMax, kRed, kBlue);
    CRect huge(kMin, kMin, kMax, kMax);
    dc.Draw3dRect(&huge, kRed, kBlue);
    dc.DrawText("far away text", -1, &huge, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.DrawText("far\naway\ntext", -1, &huge, DT_WORDBREAK | DT_CALCRECT);
    dc.Rectangle(kMin, kMin, kMax, kMax);
    dc.MoveTo(kMin, kMin);
    dc.LineTo(kMax, kMax);  // crosses the surface diagonally
    dc.LineTo(kMin, kMax);
    dc.SetWindowOrg(kMin, kMax);
    // Both sums, kMin + kMin and kMax + kMax, leave the 32-bit range.
    dc.OffsetWindowOrg(kMin, kMax);
    dc.TextOut(kMax, kMin, "x", 1);
    dc.BitBlt(kMin, kMin, kMax, kMax, &dc, kMax, kMax, SRCCOPY);
    dc.IntersectClipRect(kMin, kMin, kMax, kMax);
    EXPECT_EQ(dc.SetPixel(kMax, kMin, kRed), CLR_INVALID);
    dc.SetWindowOrg(0, 0);
    // The diagonal from corner to corner far outside still passes through the surface.
    Canvas fresh;
    // Stepping through all 200 million positions would be slow, and the line must still hit the
    // exact pixels where it crosses the surface.
    fresh.dc.MoveTo(-100000000, -100000000);
    fresh.dc.LineTo(100000000, 100000000);
    EXPECT_EQ(fresh.At(5, 5), RGB(0, 0, 0));
    EXPECT_EQ(fresh.At(20, 20), RGB(0, 0, 0));
    // The line stays one pixel wide, so the neighbour of (5,5) is untouched.
    EXPECT_EQ(fresh.At(6, 5), kWhite);
}
