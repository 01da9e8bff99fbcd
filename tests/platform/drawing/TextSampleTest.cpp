// Renders text in several sizes, weights and styles to text-sample.png (the README's picture),
// for a person to look at, and checks that the picture survives a PNG round trip.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/drawing/CDC.h"
#include "platform/drawing/Png.h"
#include "platform/drawing/SysColors.h"
#include "tests/support/TestFolder.h"

namespace {

// The font is handed back through a reference because ASSERT_TRUE can only be used in a function
// that returns void. A failed assertion returns from this helper alone, so the calling test
// carries on.
void MakeFont(CFont& font, const char* face, int points, int weight, bool italic, bool underline) {
    LOGFONT lf;
    // A negative height asks for the character height without internal leading. MulDiv rounds to
    // the nearest pixel at 96 dots per inch: 8 points give 10.67 and so -11, 7 points give 9.33
    // and so -9.
    lf.lfHeight = -MulDiv(points, 96, 72);
    lf.lfWeight = weight;
    lf.lfItalic = italic ? 1 : 0;
    lf.lfUnderline = underline ? 1 : 0;
    lf.lfQuality = PROOF_QUALITY;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
}

}  // namespace

TEST(TextSample, RendersSizesWeightsAndStylesToPng) {
    vantrell::PixelBuffer surface(560, 420, 0);
    CDC dc;
    ASSERT_TRUE(dc.AttachSurface(&surface, CPoint(0, 0), surface.Bounds()));
    dc.FillSolidRect(0, 0, 560, 420, GetSysColor(COLOR_BTNFACE));
    // The right half gets the window colour, so the picture shows text on both backgrounds.
    dc.FillSolidRect(280, 0, 280, 420, GetSysColor(COLOR_WINDOW));
    dc.SetBkMode(TRANSPARENT);
    struct Line {
        int points;
        int weight;
        bool italic;
        bool underline;
    };
    const Line lines[] = {
        {7, FW_THIN, false, false},    {8, FW_THIN, false, false},    {8, FW_BOLD, false, false},
        {10, FW_NORMAL, false, false}, {10, FW_BOLD, false, false},   {12, FW_NORMAL, true, false},
        {12, FW_BOLD, false, true},    {16, FW_NORMAL, false, false}, {20, FW_BOLD, true, false}};
    int y = 6;
    for (const Line& l : lines) {
        CFont font;
        MakeFont(font, "Tahoma", l.points, l.weight, l.italic, l.underline);
        // The font lives for one pass of the loop, so the old one is kept and selected back before
        // this one is destroyed.
        CFont* old = dc.SelectObject(&font);
        const std::string text = std::to_string(l.points) + "pt " + std::to_string(l.weight) +
                                 (l.italic ? " italic" : "") + (l.underline ? " underline" : "") +
                                 ": December 2026 Su Mo Tu 31";
        dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
        CRect left(6, y, 274, y + 40);
        dc.DrawText(text.c_str(), -1, &left, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
        CRect right(286, y, 554, y + 40);
        dc.SetTextColor(RGB(0, 0, 128));
        // DT_NOPREFIX is left out here on purpose: the ampersands become underlines below T and N
        // instead of being drawn.
        dc.DrawText("&Today  &None  1 2 3 ... 31", -1, &right, DT_LEFT | DT_SINGLELINE);
        // The step down is the line height of the font still selected plus a gap of 6, so this
        // must come before the old font is put back.
        y += dc.GetTextExtent("Ag", 2).cy + 6;
        dc.SelectObject(old);
    }
    CFont small;
    MakeFont(small, "MS Sans Serif", 8, FW_NORMAL, false, false);
    CFont* old = dc.SelectObject(&small);
    dc.SetTextColor(RGB(0, 0, 0));
    CRect box(6, y + 4, 274, 416);
    dc.Draw3dRect(&box, RGB(128, 128, 128), RGB(255, 255, 255));
    // Keeps the text 4 pixels away from the frame on each side, which narrows the wrapping width
    // from 268 to 260.
    box.DeflateRect(4, 4);
    dc.DrawText(
        "Word-broken text in an 8 point sans face: the quick brown fox jumps over the lazy dog, "
        "then types \"2 weeks from now\" and \"half past 7\".",
        -1, &box, DT_WORDBREAK | DT_CENTER);
    dc.SelectObject(old);

    const std::string path = vantrell::test::ScreenshotPath("text-sample.png");
    ASSERT_TRUE(vantrell::WritePng(path, surface));
    vantrell::PixelBuffer back;
    ASSERT_TRUE(vantrell::ReadPng(path, back));
    // The sizes have to match before the pixels are compared, since memcmp reads 560 * 420 pixels
    // from both buffers.
    ASSERT_EQ(back.Width(), surface.Width());
    ASSERT_EQ(back.Height(), surface.Height());
    EXPECT_EQ(0, std::memcmp(back.Data(), surface.Data(), sizeof(std::uint32_t) * 560 * 420));
}
