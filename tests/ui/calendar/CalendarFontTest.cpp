/*
 * Checks how a CCalendarFont turns its face name, point size and style flags into a font for a
 * device context. The fields are set first, CreateForDC then makes the font, and the tests read
 * its LOGFONT back. The fixture supplies a small pixel surface with a known resolution, so that
 * each point size has one expected pixel height.
 */
#include "ui/calendar/CalendarFont.h"

#include <gtest/gtest.h>

#include "platform/drawing/FontResolver.h"

namespace {

// A device context on a small surface; the drawing services report 96 pixels per inch.
class SurfaceDC : public ::testing::Test {
protected:
    void SetUp() override {
        vantrell::FontResolver::PinForTests();
        ASSERT_TRUE(m_dc.AttachSurface(&m_pixels, CPoint(0, 0), m_pixels.Bounds()));
        // The expected heights hold at 96 pixels per inch; with another value the test body does
        // not run.
        ASSERT_EQ(m_dc.GetDeviceCaps(LOGPIXELSY), 96);
    }
    vantrell::PixelBuffer m_pixels{40, 20, 0xFFFFFF};
    CDC m_dc;
};

LOGFONT LogFontOf(const CCalendarFont& font) {
    LOGFONT lf;
    EXPECT_NE(font.m_pFont, nullptr);
    if (font.m_pFont != nullptr)
        font.m_pFont->GetLogFont(&lf);
    return lf;
}

}  // namespace

TEST_F(SurfaceDC, CreateForDCEditsThePointFont) {
    struct Case {
        int points;
        BOOL bold, italic, underline;
        LONG height, weight;
    };
    // The height is minus the points times 96 / 72, rounded: 8 points make 10.67 and so -11, 10
    // make 13.33 and so -13. A negative lfHeight means character height, not cell height. Fonts
    // that are not bold are expected as FW_THIN.
    const Case cases[] = {
        {8, FALSE, FALSE, FALSE, -11, FW_THIN}, {8, TRUE, FALSE, FALSE, -11, FW_BOLD},
        {12, FALSE, TRUE, FALSE, -16, FW_THIN}, {10, TRUE, FALSE, TRUE, -13, FW_BOLD},
        {1, FALSE, FALSE, FALSE, -1, FW_THIN},  {72, TRUE, TRUE, TRUE, -96, FW_BOLD},
    };
    for (const Case& c : cases) {
        CCalendarFont font("Tahoma", c.points, c.bold, RGB(1, 2, 3));
        font.m_bItalic = c.italic;
        font.m_bUnderline = c.underline;
        font.CreateForDC(&m_dc);
        const LOGFONT lf = LogFontOf(font);
        EXPECT_EQ(lf.lfHeight, c.height) << c.points;
        EXPECT_EQ(lf.lfWeight, c.weight) << c.points;
        EXPECT_EQ(lf.lfQuality, PROOF_QUALITY);
        EXPECT_EQ(lf.lfItalic, c.italic ? 1 : 0);
        EXPECT_EQ(lf.lfUnderline, c.underline ? 1 : 0);
        EXPECT_STREQ(lf.lfFaceName, "Tahoma");
    }
}

TEST_F(SurfaceDC, CreateForDCReplacesTheFontAndIgnoresANullDevice) {
    CCalendarFont font("Tahoma", 8, FALSE, 0);
    font.CreateForDC(nullptr);
    EXPECT_EQ(font.m_pFont, nullptr);

    font.CreateForDC(&m_dc);
    ASSERT_NE(font.m_pFont, nullptr);
    font.m_nPointSize = 20;
    font.CreateForDC(&m_dc);
    // 20 points are 26.67 pixels, so -27 proves that the font of 8 points was replaced.
    EXPECT_EQ(LogFontOf(font).lfHeight, -27);

    // A null device leaves the font that exists.
    font.CreateForDC(nullptr);
    EXPECT_EQ(LogFontOf(font).lfHeight, -27);

    // The font measures text in whole pixels of its line height.
    CFont* old = m_dc.SelectObject(font.m_pFont);
    const CSize extent = m_dc.GetTextExtent("31", 2);
    EXPECT_GT(extent.cx, 0);
    EXPECT_GE(extent.cy, 27);
    m_dc.SelectObject(old);
}
