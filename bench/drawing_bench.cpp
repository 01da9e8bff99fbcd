// Throughput of the drawing services: fills, text, and one calendar-sized paint through a
// memory context (about 60 DrawText calls and 50 fills on 300x250 pixels).
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "platform/drawing/CDC.h"
#include "platform/drawing/FontResolver.h"
#include "platform/drawing/SysColors.h"

namespace {

LOGFONT CalendarFont(int weight) {
    LOGFONT lf;
    // Eight points at 96 dots per inch is 768 / 72 = 10.67, which MulDiv rounds to 11. The minus
    // sign asks for a character height of 11 pixels, not a cell height.
    lf.lfHeight = -MulDiv(8, 96, 72);
    lf.lfWeight = weight;
    lf.lfQuality = PROOF_QUALITY;
    std::strcpy(lf.lfFaceName, "Tahoma");
    return lf;
}

// The buffer is declared before the context drawing on it, so it is built first and destroyed
// last, and the context doesn't outlive its pixels.
struct Target {
    Target() : window(300, 250, 0) { paint.AttachSurface(&window, CPoint(0, 0), window.Bounds()); }
    vantrell::PixelBuffer window;
    CDC paint;
};

void BM_FillSolidRect(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    Target t;
    for (auto _ : state) {
        t.paint.FillSolidRect(0, 0, side, side, RGB(192, 192, 192));
        benchmark::DoNotOptimize(t.window.Data());
    }
    // Items are pixels here: side 16 gives 256 per pass. The largest side, 250, is the full height
    // of the target.
    state.SetItemsProcessed(state.iterations() * side * side);
    state.SetLabel("pixels");
}
BENCHMARK(BM_FillSolidRect)->Arg(16)->Arg(100)->Arg(250);

void BM_DrawTextDayNumber(benchmark::State& state) {
    Target t;
    CFont font;
    LOGFONT lf = CalendarFont(FW_THIN);
    font.CreateFontIndirect(&lf);
    t.paint.SelectObject(&font);
    t.paint.SetBkMode(TRANSPARENT);
    CRect r(10, 10, 30, 25);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            t.paint.DrawText("28", 2, &r, DT_RIGHT | DT_VCENTER | DT_SINGLELINE));
    }
    state.SetItemsProcessed(state.iterations());
    // The font is declared after the target and so is destroyed before it. Selecting a stock font
    // first means the context no longer holds the font when it goes.
    t.paint.SelectStockObject(SYSTEM_FONT);
}
BENCHMARK(BM_DrawTextDayNumber);

void BM_DrawTextSentence(benchmark::State& state) {
    Target t;
    CFont font;
    LOGFONT lf = CalendarFont(FW_NORMAL);
    font.CreateFontIndirect(&lf);
    t.paint.SelectObject(&font);
    t.paint.SetBkMode(TRANSPARENT);
    const char* text = "The quick brown fox jumps over the lazy dog";
    const int n = static_cast<int>(std::strlen(text));
    CRect r(0, 0, 300, 20);
    for (auto _ : state)
        benchmark::DoNotOptimize(t.paint.DrawText(text, n, &r, DT_LEFT | DT_SINGLELINE));
    // Items are characters, 43 per pass, so the rate can be compared between texts of different
    // length.
    state.SetItemsProcessed(state.iterations() * n);
    state.SetLabel("characters");
    t.paint.SelectStockObject(SYSTEM_FONT);
}
BENCHMARK(BM_DrawTextSentence);

// Measures text without drawing it. The length passed, 14, must match the literal: nine letters, a
// space and four digits.
void BM_GetTextExtent(benchmark::State& state) {
    Target t;
    CFont font;
    LOGFONT lf = CalendarFont(FW_BOLD);
    font.CreateFontIndirect(&lf);
    t.paint.SelectObject(&font);
    for (auto _ : state)
        benchmark::DoNotOptimize(t.paint.GetTextExtent("September 2026", 14));
    state.SetItemsProcessed(state.iterations());
    t.paint.SelectStockObject(SYSTEM_FONT);
}
BENCHMARK(BM_GetTextExtent);

// One paint pass shaped like the drop-down calendar's: an off-screen bitmap of the clip box,
// frames and fills, a title, weekday initials, 42 day numbers, two buttons, then one copy.
void BM_CalendarSizedPaint(benchmark::State& state) {
    Target t;
    CFont header, day;
    LOGFONT lf = CalendarFont(FW_BOLD);
    header.CreateFontIndirect(&lf);
    lf = CalendarFont(FW_THIN);
    day.CreateFontIndirect(&lf);
    const COLORREF face = GetSysColor(COLOR_BTNFACE), shadow = GetSysColor(COLOR_BTNSHADOW),
                   window = GetSysColor(COLOR_WINDOW), text = GetSysColor(COLOR_BTNTEXT);
    const char* initials[7] = {"S", "M", "T", "W", "T", "F", "S"};
    // Tallies of the work in one pass, reset at its start. A Draw3dRect counts as four fills, one
    // per edge. The fixed part comes to 17 + 5 + 1 + 18 = 41 fills and 1 + 7 + 42 + 2 = 52 texts;
    // the two loops near the end make up the rest to 50 and 60.
    int fills = 0, texts = 0;
    for (auto _ : state) {
        fills = texts = 0;
        CRect clip;
        t.paint.GetClipBox(&clip);
        CDC mem;
        mem.CreateCompatibleDC(&t.paint);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&t.paint, clip.Width(), clip.Height());
        CBitmap* oldBitmap = mem.SelectObject(&bitmap);
        // Gives the bitmap the same logical coordinates as the window, so the drawing below needs
        // no offset even if the clip box doesn't start at zero.
        mem.SetWindowOrg(clip.left, clip.top);

        mem.FillSolidRect(0, 0, 300, 250, window);
        mem.Draw3dRect(0, 0, 300, 250, face, text);
        mem.Draw3dRect(1, 1, 298, 248, window, shadow);
        mem.Draw3dRect(2, 2, 296, 246, face, face);
        mem.Draw3dRect(3, 3, 294, 244, shadow, window);
        // One background fill plus four frames of four edges each.
        fills += 17;
        mem.FillSolidRect(4, 4, 291, 20, face);
        mem.Draw3dRect(4, 4, 291, 20, window, shadow);
        fills += 5;
        CFont* oldFont = mem.SelectObject(&header);
        mem.SetBkMode(TRANSPARENT);
        mem.SetTextColor(text);
        CRect title(4, 4, 295, 24);
        mem.DrawText("December 2026", -1, &title, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        ++texts;
        mem.SelectObject(&day);
        for (int i = 0; i < 7; ++i) {
            CRect r(20 + i * 38, 28, 44 + i * 38, 42);
            mem.DrawText(initials[i], 1, &r, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
            ++texts;
        }
        // Six rows of seven cells, numbered 1 to 31 and then from 1 again. Cell 17 is the
        // highlighted one: column 3, row 2, so x = 134, y = 100 and the number 18. Its box is
        // filled before the text, which would otherwise be covered.
        for (int i = 0; i < 42; ++i) {
            const int x = 20 + (i % 7) * 38, y = 48 + (i / 7) * 26;
            const std::string n = std::to_string(i % 31 + 1);
            if (i == 17) {
                mem.FillSolidRect(x - 3, y, 29, 17, face);
                ++fills;
            }
            CRect r(x, y, x + 24, y + 14);
            mem.DrawText(n.c_str(), static_cast<int>(n.size()), &r,
                         DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
            ++texts;
        }
        for (int i = 0; i < 2; ++i) {
            const int x = 70 + i * 90;
            mem.FillSolidRect(x, 212, 70, 26, face);
            mem.Draw3dRect(x, 212, 70, 26, face, text);
            mem.Draw3dRect(x + 1, 213, 68, 24, window, shadow);
            // For each button, one face fill and two frames of four edges.
            fills += 9;
            CRect r(x, 212, x + 70, 238);
            mem.DrawText(i == 0 ? "Today" : "None", -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            ++texts;
        }
        // Fill up to the typical count with the selection boxes of a week range.
        for (int i = fills; i < 50; ++i)
            mem.FillSolidRect(20 + (i % 7) * 38 - 3, 48 + 26 * 3, 29, 17, face);
        // Starts at 52, so eight more short texts are drawn, all in the same place.
        for (int i = texts; i < 60; ++i) {
            CRect r(20, 200, 60, 210);
            mem.DrawText("9", 1, &r, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        }
        // The copy has to come while the bitmap is still selected, since the memory context reads
        // from it. The old bitmap goes back afterwards, because the bitmap is declared after the
        // context and is destroyed first at the end of the pass.
        mem.SelectObject(oldFont);
        t.paint.BitBlt(clip.left, clip.top, clip.Width(), clip.Height(), &mem, clip.left, clip.top,
                       SRCCOPY);
        mem.SelectObject(oldBitmap);
        benchmark::DoNotOptimize(t.window.Data());
    }
    state.SetLabel("one 300x250 paint: 60 DrawText, 50 fills, one copy");
}
BENCHMARK(BM_CalendarSizedPaint)->Unit(benchmark::kMicrosecond);

}  // namespace

// Written out in place of BENCHMARK_MAIN so that the fonts are pinned before any benchmark runs;
// the benchmarks above don't pin them themselves.
int main(int argc, char** argv) {
    vantrell::FontResolver::PinForTests();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
