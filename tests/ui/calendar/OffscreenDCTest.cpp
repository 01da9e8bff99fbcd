#include "ui/calendar/OffscreenDC.h"

#include <gtest/gtest.h>

#include "platform/drawing/PixelBuffer.h"

namespace {

constexpr std::uint32_t kOld = 0x123456;
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr std::uint32_t kRedPixel = 0xFF0000;

// A 100 x 60 window surface whose paint context may only touch a strip of it.
class Target : public ::testing::Test {
protected:
    void Attach(const CRect& clip) {
        ASSERT_TRUE(m_target.AttachSurface(&m_pixels, CPoint(0, 0), clip));
    }
    int CountPixels(std::uint32_t value) const {
        int n = 0;
        for (int y = 0; y < m_pixels.Height(); ++y) {
            for (int x = 0; x < m_pixels.Width(); ++x)
                n += m_pixels.At(x, y) == value;
        }
        return n;
    }
    vantrell::PixelBuffer m_pixels{100, 60, kOld};
    CDC m_target;
};

}  // namespace

// Everything drawn lands off screen first and reaches the target in one copy of the clip box.
TEST_F(Target, CopiesOnlyTheClipBoxAtDestruction) {
    const CRect strip(20, 10, 60, 30);
    Attach(strip);
    {
        COffscreenDC dc(&m_target);
        EXPECT_TRUE(dc.m_bMemDC);
        EXPECT_EQ(dc.m_rect, strip);
        dc.FillSolidRect(0, 0, 100, 60, kRed);
        dc.SetPixel(25, 15, RGB(0, 0, 255));
        // Drawn at coordinates outside the clip box: no trace anywhere.
        dc.FillSolidRect(70, 40, 10, 10, RGB(0, 255, 0));
        EXPECT_EQ(CountPixels(kOld), 100 * 60) << "nothing may reach the target before the copy";
    }
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 100; ++x) {
            const CPoint p(x, y);
            const std::uint32_t want =
                !strip.PtInRect(p) ? kOld : (p == CPoint(25, 15) ? 0x0000FF : kRedPixel);
            ASSERT_EQ(m_pixels.At(x, y), want) << x << "," << y;
        }
    }
}

// Callers draw in the target's logical coordinates, whatever its window origin.
TEST_F(Target, DrawsInTheTargetsCoordinates) {
    Attach(CRect(10, 10, 50, 40));
    m_target.SetWindowOrg(-5, -3);  // logical (0, 0) is pixel (5, 3)
    CRect clip;
    m_target.GetClipBox(&clip);
    EXPECT_EQ(clip, CRect(5, 7, 45, 37));
    {
        COffscreenDC dc(&m_target);
        EXPECT_EQ(dc.m_rect, clip);
        dc.SetPixel(20, 20, kRed);
    }
    EXPECT_EQ(m_pixels.At(25, 23), kRedPixel);
    EXPECT_EQ(CountPixels(kRedPixel), 1);
    // Pixels of the clip box not drawn on come out as the fresh bitmap's black.
    EXPECT_EQ(m_pixels.At(10, 10), 0u);
}

// A printing target is drawn on directly and stays usable afterwards.
TEST_F(Target, PrintingTargetIsDrawnOnStraight) {
    Attach(m_pixels.Bounds());
    m_target.m_bPrinting = TRUE;
    {
        COffscreenDC dc(&m_target);
        EXPECT_FALSE(dc.m_bMemDC);
        EXPECT_TRUE(dc.m_bPrinting);
        EXPECT_EQ(dc.m_hDC, m_target.m_hDC);
        dc.FillSolidRect(0, 0, 10, 10, kRed);
        EXPECT_EQ(m_pixels.At(5, 5), kRedPixel) << "drawing must not wait for the end of the pass";
    }
    ASSERT_NE(m_target.m_hDC, nullptr);
    m_target.FillSolidRect(50, 50, 2, 2, RGB(0, 0, 255));
    EXPECT_EQ(m_pixels.At(51, 51), 0x0000FFu);
}

// Without a memory surface to draw on (nothing to clip to), the pass draws straight on the
// target and releases nothing of it.
TEST_F(Target, FallsBackToTheTargetWhenNoBitmapCanBeMade) {
    Attach(m_pixels.Bounds());
    m_target.IntersectClipRect(30, 30, 30, 30);
    {
        COffscreenDC dc(&m_target);
        EXPECT_FALSE(dc.m_bMemDC);
        EXPECT_EQ(dc.m_hDC, m_target.m_hDC);
        dc.FillSolidRect(0, 0, 100, 60, kRed);
    }
    EXPECT_EQ(CountPixels(kOld), 100 * 60);
    ASSERT_NE(m_target.m_hDC, nullptr);
    EXPECT_EQ(m_target.GetDeviceCaps(LOGPIXELSY), 96);
}
