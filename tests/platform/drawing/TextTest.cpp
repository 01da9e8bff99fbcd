/*
 * Checks how text is measured and drawn: metrics, extents, alignment, clipping, line breaking,
 * prefixes, tabs and ellipses. Except for the point size test, the tests draw or measure on a
 * TextCanvas, a white bitmap with one font selected, and many then compare the box of changed
 * pixels with the place the text should take. Most expected positions are worked out from
 * GetTextExtent, so they follow the font, while the metrics test holds fixed pixel figures. A
 * change of face or rasteriser therefore shows up there first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/drawing/CDC.h"
#include "platform/drawing/FontEngine.h"
#include "platform/drawing/TextLayout.h"

namespace {

// A negative height is the character height in pixels and a positive one is the height of the
// whole cell. The tests mostly pass -11, which is 8 points at 96 dots per inch.
LOGFONT Font(int height, int weight, const char* face = "Tahoma") {
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfQuality = PROOF_QUALITY;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

// A white memory bitmap with a font selected, and the bounding box of what was inked.
class TextCanvas {
public:
    // The bitmap has to be selected before Clear can paint on it. The objects that were selected
    // before are remembered for the destructor.
    explicit TextCanvas(const LOGFONT& lf, int w = 200, int h = 60) {
        m_dc.CreateCompatibleDC(nullptr);
        m_bitmap.CreateCompatibleBitmap(&m_dc, w, h);
        m_oldBitmap = m_dc.SelectObject(&m_bitmap);
        m_font.CreateFontIndirect(&lf);
        m_oldFont = m_dc.SelectObject(&m_font);
        Clear();
    }
    // Members are destroyed in reverse order, so the font and the bitmap go before the device
    // context. Selecting the old objects back first means that neither is destroyed while still
    // selected.
    ~TextCanvas() {
        m_dc.SelectObject(m_oldFont);
        m_dc.SelectObject(m_oldBitmap);
    }
    CDC& dc() { return m_dc; }
    // Wipes the pixels only: colours, background mode and font stay as the test set them, so a
    // test can draw again under the same settings.
    void Clear() {
        const vantrell::PixelBuffer* p = vantrell::BitmapPixels(m_bitmap);
        m_dc.FillSolidRect(0, 0, p->Width(), p->Height(), RGB(255, 255, 255));
    }
    // Whatever is not pure white counts as ink, including half-tone glyph edges and a coloured
    // background fill. White text on a white ground would go unnoticed.
    bool Inked(int x, int y) const {
        return vantrell::BitmapPixels(m_bitmap)->At(x, y) != 0xFFFFFF;
    }
    // Returns the smallest rectangle around the inked pixels, with right and bottom exclusive: a
    // single pixel at (5, 7) gives (5, 7, 6, 8).
    CRect Ink() const {
        const vantrell::PixelBuffer* p = vantrell::BitmapPixels(m_bitmap);
        // The box starts inside out, so the first inked pixel sets all four sides. With no ink it
        // stays that way, for example (200, 60, 0, 0), which IsRectEmpty reports as empty.
        CRect box(p->Width(), p->Height(), 0, 0);
        for (int y = 0; y < p->Height(); ++y) {
            for (int x = 0; x < p->Width(); ++x) {
                if (!Inked(x, y))
                    continue;
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
        }
        return box;
    }

private:
    // The context is declared first so that it outlives the bitmap and the font that get selected
    // into it.
    CDC m_dc;
    CBitmap m_bitmap;
    CFont m_font;
    CBitmap* m_oldBitmap = nullptr;
    CFont* m_oldFont = nullptr;
};

}  // namespace

// The pinned face (DejaVu Sans of fonts-dejavu-core) gives these exact figures; a change here
// changes every layout of the calendar.
TEST(TextMetrics, StableForThePinnedFace) {
    struct Case {
        LONG height, weight;
        int tmHeight, ascent, descent, internalLeading, aveChar;
        int titleWidth, dayWidth, todayWidth;
    };
    // In each row the ascent and descent add up to the height. For a negative height, the
    // requested size plus the internal leading gives that same figure: -11 gives 11 + 2 = 13 and
    // 10 + 3 = 13. The row with 16 asks for the cell itself, so the height is 16 and the leading
    // of 2 is taken out of it. Weight alters widths but not heights, as the two rows for -11 show.
    const Case cases[] = {
        {-9, FW_THIN, 10, 8, 2, 1, 5, 76, 12, 29},
        {-11, FW_THIN, 13, 10, 3, 2, 6, 90, 14, 35},
        {-11, FW_BOLD, 13, 10, 3, 2, 6, 97, 16, 38},
        {-13, FW_THIN, 15, 12, 3, 2, 7, 103, 16, 40},
        {-16, FW_BOLD, 19, 15, 4, 3, 9, 141, 22, 54},
        {16, FW_NORMAL, 16, 13, 3, 2, 7, 115, 18, 44},  // a positive height is the cell height
    };
    for (const Case& c : cases) {
        TextCanvas canvas(Font(c.height, c.weight));
        TEXTMETRIC tm;
        ASSERT_TRUE(canvas.dc().GetTextMetrics(&tm));
        // Names the row in a failure message, for example "-11/700" for bold.
        const std::string label = std::to_string(c.height) + "/" + std::to_string(c.weight);
        EXPECT_EQ(tm.tmHeight, c.tmHeight) << label;
        EXPECT_EQ(tm.tmAscent, c.ascent) << label;
        EXPECT_EQ(tm.tmDescent, c.descent) << label;
        EXPECT_EQ(tm.tmInternalLeading, c.internalLeading) << label;
        EXPECT_EQ(tm.tmAveCharWidth, c.aveChar) << label;
        EXPECT_EQ(canvas.dc().GetTextExtent("December 2026", 13), CSize(c.titleWidth, c.tmHeight))
            << label;
        EXPECT_EQ(canvas.dc().GetTextExtent("31", 2).cx, c.dayWidth) << label;
        EXPECT_EQ(canvas.dc().GetTextExtent("Today", 5).cx, c.todayWidth) << label;
        char face[LF_FACESIZE];
        canvas.dc().GetTextFace(LF_FACESIZE, face);
        // The canvas asked for Tahoma, so this proves that the name reported is that of the face
        // really used and not the one requested.
        EXPECT_STREQ(face, "DejaVu Sans") << label;
    }
}

// The calendar can add up the widths of pieces of text only while no kerning is applied between
// letters, which is what the sum checks.
TEST(TextExtent, WidthIsTheSumOfAdvancesAndHeightTheLineHeight) {
    TextCanvas canvas(Font(-11, FW_NORMAL, "MS Sans Serif"));
    CDC& dc = canvas.dc();
    const CSize whole = dc.GetTextExtent("Wednesday", 9);
    int sum = 0;
    for (char c : std::string("Wednesday"))
        sum += dc.GetTextExtent(&c, 1).cx;
    EXPECT_EQ(whole.cx, sum);
    // Empty text has no width but still a full line height, so an empty line takes up room in a
    // layout.
    EXPECT_EQ(dc.GetTextExtent("", 0), CSize(0, whole.cy));
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint32(dc.m_hAttribDC, "Wednesday", 9, &size));
    EXPECT_EQ(CSize(size), whole);
    EXPECT_FALSE(GetTextExtentPoint32(dc.m_hAttribDC, nullptr, 3, &size));

    // Cumulative widths and the count that fits, for caret placement.
    int partial[9] = {};
    // Starts at a value the call cannot return as a count, so a result that was never written
    // would fail the check.
    int fit = -1;
    const int upToD = dc.GetTextExtent("Wed", 3).cx;
    // The limit is exactly the width of "Wed", and a prefix that ends right on the limit still
    // counts as fitting. The size reported is that of the whole string, whatever the limit.
    ASSERT_TRUE(GetTextExtentExPoint(dc.m_hAttribDC, "Wednesday", 9, upToD, &fit, partial, &size));
    EXPECT_EQ(CSize(size), whole);
    EXPECT_EQ(fit, 3);
    // Each entry holds the width up to and including its own letter, so index 2 is "Wed" and index
    // 8 the whole word.
    EXPECT_EQ(partial[2], upToD);
    EXPECT_EQ(partial[8], whole.cx);
    // One pixel less drops the "d", leaving 2. The array of widths is optional and may be null.
    ASSERT_TRUE(
        GetTextExtentExPoint(dc.m_hAttribDC, "Wednesday", 9, upToD - 1, &fit, nullptr, &size));
    EXPECT_EQ(fit, 2);
}

TEST(CreatePointFont, TenthsOfAPointBecomeANegativePixelHeightTruncated) {
    struct Case {
        int tenths;
        LONG height;
    };
    // The height is tenths * 96 / 720 with the fraction cut off: 80 gives 10.67 and so -10, 100
    // gives 13.33 and so -13. Rounding to the nearest pixel would give -11 for the first.
    const Case cases[] = {{80, -10}, {90, -12}, {100, -13}, {120, -16}, {75, -10}, {10, -1}};
    for (const Case& c : cases) {
        CFont font;
        ASSERT_TRUE(font.CreatePointFont(c.tenths, "Tahoma"));
        LOGFONT lf;
        font.GetLogFont(&lf);
        EXPECT_EQ(lf.lfHeight, c.height) << c.tenths;
        EXPECT_EQ(lf.lfWeight, FW_DONTCARE);
        EXPECT_STREQ(lf.lfFaceName, "Tahoma");
    }
    // The calendar then sets the height from the points and the device's resolution.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // MulDiv rounds where CreatePointFont truncates, so the same 8 points come out as -11 here and
    // as -10 above.
    EXPECT_EQ(-MulDiv(8, dc.GetDeviceCaps(LOGPIXELSY), 72), -11);
}

TEST(DrawText, AlignsInTheRectangle) {
    const LOGFONT lf = Font(-11, FW_NORMAL);
    TextCanvas canvas(lf);
    CDC& dc = canvas.dc();
    dc.SetBkMode(TRANSPARENT);
    const CSize ext = dc.GetTextExtent("31", 2);
    struct Case {
        UINT format;
        int expectedLeft;  // of the text cell
        int expectedTop;
    };
    const CRect rect(20, 10, 100, 50);
    // The rectangle is 80 wide and 40 high. For a cell of 14 by 13, centring gives a left edge of
    // 20 + 33 = 53 and a top of 10 + 13 = 23, as the halves are cut to whole pixels.
    const Case cases[] = {
        {DT_LEFT | DT_SINGLELINE, 20, 10},
        {DT_RIGHT | DT_SINGLELINE, 100 - ext.cx, 10},
        {DT_CENTER | DT_SINGLELINE, 20 + (80 - ext.cx) / 2, 10},
        {DT_RIGHT | DT_VCENTER | DT_SINGLELINE, 100 - ext.cx, 10 + (40 - ext.cy) / 2},
        {DT_CENTER | DT_VCENTER | DT_SINGLELINE, 20 + (80 - ext.cx) / 2, 10 + (40 - ext.cy) / 2},
        {DT_BOTTOM | DT_SINGLELINE, 20, 50 - ext.cy},
        {DT_VCENTER, 20, 10},  // vertical centring needs a single line
    };
    // The reference: the same text drawn with TextOut at a known cell position.
    dc.TextOut(0, 0, "31", 2);
    // Glyphs do not fill their cell, so the ink box is not the cell box. Drawn at (0, 0), the
    // reference holds the ink's offset inside the cell.
    const CRect reference = canvas.Ink();
    for (const Case& c : cases) {
        canvas.Clear();
        CRect r = rect;
        const int result = dc.DrawText("31", 2, &r, c.format);
        CRect ink = canvas.Ink();
        // Moving the ink back by the expected cell corner must give the reference again, which
        // checks the position without knowing the shape of the glyphs.
        ink.OffsetRect(-c.expectedLeft, -c.expectedTop);
        EXPECT_EQ(ink, reference) << std::hex << c.format;
        EXPECT_EQ(r, rect);
        // For centred or bottom text the result is measured from the top of the rectangle to the
        // bottom of the text. With a cell height of 13, bottom alignment gives 37 - 10 + 13 = 40,
        // the full height of the rectangle. Otherwise it is the text height alone.
        if (c.format & (DT_VCENTER | DT_BOTTOM) && c.format & DT_SINGLELINE) {
            EXPECT_EQ(result, c.expectedTop - rect.top + ext.cy);
        } else {
            EXPECT_EQ(result, ext.cy);
        }
    }
}

TEST(DrawText, ClipsToTheRectangleUnlessAskedNotTo) {
    TextCanvas canvas(Font(-16, FW_NORMAL));
    CDC& dc = canvas.dc();
    // Only 20 by 10 pixels, too small for six wide letters in a 16 pixel font in both directions.
    CRect small(10, 10, 30, 20);
    dc.DrawText("WWWWWW", -1, &small, DT_SINGLELINE);
    const CRect ink = canvas.Ink();
    EXPECT_GE(ink.left, 10);
    // The right side of the ink box is exclusive, so 30 means that column 29 is the last one
    // touched.
    EXPECT_LE(ink.right, 30);
    EXPECT_LE(ink.bottom, 20);
    canvas.Clear();
    dc.DrawText("WWWWWW", -1, &small, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_GT(canvas.Ink().right, 30);
}

TEST(DrawText, WordBreakAndCalcRect) {
    TextCanvas canvas(Font(-11, FW_NORMAL));
    CDC& dc = canvas.dc();
    const int lineHeight = dc.GetTextExtent("x", 1).cy;
    // Wrapping at exactly this width must keep "alpha beta" together and push "gamma" down. The
    // calculated width then equals it, so the space at the break is not counted.
    const int wordWidth = dc.GetTextExtent("alpha beta", 10).cx;
    struct Case {
        const char* text;
        int width;
        UINT format;
        int lines;
        int calcWidth;  // -1: do not check
    };
    // DT_SINGLELINE wins over both word breaking and line feeds. A carriage return with its line
    // feed counts as one break, a line feed at the very end adds no line, and empty text still
    // measures one line.
    const Case cases[] = {
        {"alpha beta gamma", 1000, DT_WORDBREAK, 1, -1},
        {"alpha beta gamma", wordWidth, DT_WORDBREAK, 2, wordWidth},
        {"alpha beta gamma", 10, DT_WORDBREAK, 3, -1},  // overlong words keep a line each
        {"alpha beta gamma", 10, DT_WORDBREAK | DT_SINGLELINE, 1, -1},
        {"alpha beta gamma", 10, 0, 1, -1},  // no breaking without DT_WORDBREAK
        {"one\ntwo\r\nthree", 1000, 0, 3, -1},
        {"one\ntwo", 1000, DT_SINGLELINE, 1, -1},
        {"one\n", 1000, 0, 1, -1},
        {"", 1000, DT_WORDBREAK, 1, 0},
    };
    for (const Case& c : cases) {
        // The height of 5 is less than one line, so the height checked below can only come from
        // the calculation.
        CRect r(0, 0, c.width, 5);
        const int height = dc.DrawText(c.text, -1, &r, c.format | DT_CALCRECT);
        EXPECT_EQ(height, c.lines * lineHeight) << c.text << " " << c.width;
        EXPECT_EQ(r.Height(), c.lines * lineHeight) << c.text;
        if (c.calcWidth >= 0) {
            EXPECT_EQ(r.Width(), c.calcWidth) << c.text;
        }
    }
    // DT_CALCRECT draws nothing.
    EXPECT_TRUE(canvas.Ink().IsRectEmpty());
}

TEST(DrawText, PrefixCharactersUnderlineTheirLetter) {
    std::string shown;
    struct Case {
        const char* text;
        const char* shown;
        std::vector<int> marks;
    };
    // Marks are positions in the stripped text. In "&&&x" the first two ampersands become one
    // literal "&" and the third marks the "x", now at index 1. An ampersand with nothing after it
    // disappears without a mark.
    const Case cases[] = {
        {"&Today", "Today", {0}}, {"No&ne", "None", {2}}, {"A&&B", "A&B", {}},
        {"&&&x", "&x", {1}},      {"end&", "end", {}},    {"&A&B", "AB", {0, 1}},
        {"plain", "plain", {}},
    };
    for (const Case& c : cases) {
        // The same string is passed in for each case, so StripPrefixes has to replace its content
        // rather than append to it.
        EXPECT_EQ(vantrell::StripPrefixes(c.text, shown), c.marks) << c.text;
        EXPECT_EQ(shown, c.shown);
    }

    TextCanvas canvas(Font(-11, FW_NORMAL));
    CDC& dc = canvas.dc();
    dc.SetBkMode(TRANSPARENT);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    const int tWidth = dc.GetTextExtent("T", 1).cx;
    CRect r(0, 0, 200, 40);
    dc.DrawText("&Today", -1, &r, DT_SINGLELINE);
    // The underline runs under "T" only, on the row below the baseline.
    const int row = tm.tmAscent;
    for (int x = 0; x < tWidth; ++x)
        EXPECT_TRUE(canvas.Inked(x, row)) << x;
    const int odaEnd = dc.GetTextExtent("Toda", 4).cx;  // "y" descends through the row
    // The column right after the "T" is left unchecked, and the scan ends before the "y".
    for (int x = tWidth + 1; x < odaEnd; ++x)
        EXPECT_FALSE(canvas.Inked(x, row)) << x;
    // With DT_NOPREFIX the ampersand is a letter like any other.
    canvas.Clear();
    CRect r2(0, 0, 200, 40);
    dc.DrawText("&Today", -1, &r2, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    EXPECT_EQ(r2.Width(), dc.GetTextExtent("&Today", 6).cx);
}

TEST(TextOut, OpaqueModeFillsTheCellWithTheBackgroundColour) {
    TextCanvas canvas(Font(-11, FW_NORMAL));
    CDC& dc = canvas.dc();
    dc.SetBkColor(RGB(0, 0, 128));
    dc.SetTextColor(RGB(255, 255, 255));
    const CSize ext = dc.GetTextExtent("Mar", 3);
    // SetBkMode returns the previous mode, so this also checks that a new context starts out
    // opaque.
    EXPECT_EQ(dc.SetBkMode(OPAQUE), OPAQUE);
    dc.TextOut(5, 5, "Mar", 3);
    // The blue background reaches the edges of the cell, so the ink box equals the cell even
    // though the letters are white.
    EXPECT_EQ(canvas.Ink(), CRect(5, 5, 5 + ext.cx, 5 + ext.cy));
    canvas.Clear();
    EXPECT_EQ(dc.SetBkMode(TRANSPARENT), OPAQUE);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.TextOut(5, 5, "Mar", 3);
    const CRect ink = canvas.Ink();
    EXPECT_TRUE(CRect(5, 5, 5 + ext.cx, 5 + ext.cy).PtInRect(ink.TopLeft()));
    EXPECT_LT(ink.Height(), ext.cy);  // glyphs only, no cell
}

TEST(Fonts, BoldAndItalicAndUnderlineChangeThePicture) {
    // Gives the number of inked pixels and their bounding box. The loop bounds are the default
    // size of a TextCanvas.
    auto render = [](LOGFONT lf) {
        TextCanvas canvas(lf);
        canvas.dc().SetBkMode(TRANSPARENT);
        canvas.dc().TextOut(2, 2, "Hill", 4);
        int ink = 0;
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 200; ++x)
                ink += canvas.Inked(x, y) ? 1 : 0;
        }
        return std::make_pair(ink, canvas.Ink());
    };
    LOGFONT regular = Font(-16, FW_THIN);
    LOGFONT bold = Font(-16, FW_BOLD);
    LOGFONT italic = regular;
    italic.lfItalic = 1;
    LOGFONT underline = regular;
    underline.lfUnderline = 1;
    const auto [regularInk, regularBox] = render(regular);
    // Bold has to add more than a quarter to the ink, a margin that a small rasterising difference
    // would not reach.
    EXPECT_GT(render(bold).first, regularInk * 5 / 4);
    EXPECT_GT(render(italic).second.right, regularBox.right);  // slanted to the right
    // The underline lies below the baseline and none of the letters in "Hill" descends, so it must
    // push the bottom of the box down.
    EXPECT_GT(render(underline).second.bottom, regularBox.bottom);
}

TEST(DrawText, EndEllipsisShortensWhatDoesNotFit) {
    TextCanvas canvas(Font(-11, FW_NORMAL));
    CDC& dc = canvas.dc();
    const int full = dc.GetTextExtent("September", 9).cx;
    CRect fits(0, 0, full, 20);
    // 13 is the line height of this font size, the same figure the metrics test holds. Text that
    // just fits is left whole.
    EXPECT_EQ(dc.DrawText("September", -1, &fits, DT_SINGLELINE | DT_END_ELLIPSIS | DT_CALCRECT),
              13);
    EXPECT_EQ(fits.Width(), full);
    // One pixel short is enough to force the shortening.
    CRect narrow(0, 0, full - 1, 20);
    dc.DrawText("September", -1, &narrow, DT_SINGLELINE | DT_END_ELLIPSIS | DT_CALCRECT);
    // The exact width depends on how many letters remain, so only the limits are checked: within
    // the rectangle and no narrower than the dots.
    EXPECT_LE(narrow.Width(), full - 1);
    EXPECT_GE(narrow.Width(), dc.GetTextExtent("...", 3).cx);
}

TEST(ExtTextOut, OpaqueRectangleAndClipping) {
    TextCanvas canvas(Font(-11, FW_NORMAL));
    CDC& dc = canvas.dc();
    dc.SetBkColor(RGB(0, 0, 128));
    dc.SetBkMode(TRANSPARENT);
    const CRect r(10, 10, 20, 30);
    // ETO_OPAQUE fills the rectangle with the background colour even though the mode is
    // transparent. The rectangle is 10 wide, far less than the word, so text that escaped the
    // clipping would widen the ink box.
    dc.ExtTextOut(10, 10, ETO_OPAQUE | ETO_CLIPPED, &r, "Wednesday", 9);
    EXPECT_EQ(canvas.Ink(), r);  // the opaque box, and no text outside it
}

TEST(DrawText, ExpandTabsReachesStopsOfEightAverageCharacters) {
    TextCanvas canvas(Font(-11, FW_NORMAL));
    CDC& dc = canvas.dc();
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    // With an average width of 6 the stops lie 48 pixels apart.
    const int stop = 8 * tm.tmAveCharWidth;
    const int a = dc.GetTextExtent("a", 1).cx;
    struct Case {
        const char* text;
        int width;
    };
    // A tab moves to the next stop instead of adding a fixed width, so "a\t" is as wide as a lone
    // tab.
    const Case cases[] = {
        {"\t", stop},
        {"a\t", stop},
        {"a\ta", stop + a},
        {"\t\t", 2 * stop},
    };
    for (const Case& c : cases) {
        CRect r(0, 0, 500, 20);
        dc.DrawText(c.text, -1, &r, DT_SINGLELINE | DT_EXPANDTABS | DT_CALCRECT);
        EXPECT_EQ(r.Width(), c.width) << c.text;
    }
    // Without the flag a tab takes no room.
    CRect r(0, 0, 500, 20);
    dc.DrawText("a\ta", -1, &r, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_EQ(r.Width(), 2 * a);
    // The text after the tab is drawn at the stop.
    dc.SetBkMode(TRANSPARENT);
    CRect draw(0, 0, 500, 20);
    dc.DrawText("\tl", -1, &draw, DT_SINGLELINE | DT_EXPANDTABS);
    EXPECT_GE(canvas.Ink().left, stop);
    // The glyph may begin a little to the right of its cell's edge, so its ink is accepted
    // anywhere within one letter width of the stop.
    EXPECT_LT(canvas.Ink().left, stop + dc.GetTextExtent("l", 1).cx);
}
