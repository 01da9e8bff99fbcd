// Full paints of the calendar through the off-screen surface. The one-month paint runs on
// every mouse move while a selection is dragged, so it has to stay well under a millisecond.

#include <benchmark/benchmark.h>

#include "platform/drawing/CDC.h"
#include "platform/drawing/FontResolver.h"
#include "platform/drawing/SysColors.h"
#include "tests/support/HeadlessSession.h"
#include "ui/calendar/CalendarCtrl.h"
#include "ui/calendar/OffscreenDC.h"

namespace {

constexpr vantrell::LocalDateTime kNow{2003, 3, 14, 10, 30, 0, 0};

// A calendar page in a host window on the headless display, at a fixed point size.
class Page {
public:
    Page(int rows, int cols, int points) : m_session(CSize(1600, 1200), kNow) {
        vantrell::FontResolver::PinForTests();
        m_host.CreateEx(0, AfxRegisterWndClass(0), "host", WS_POPUP | WS_VISIBLE, 0, 0, 1500, 1100,
                        nullptr, 0);
        m_cal.Create(nullptr, "", WS_CHILD | WS_VISIBLE | CALS_TODAYBUTTON | CALS_NONEBUTTON,
                     CRect(0, 0, 0, 0), &m_host, IDC_CALENDAR);
        const COLORREF text = GetSysColor(COLOR_BTNTEXT);
        m_cal.SetHeaderFont("Tahoma", points, TRUE, FALSE, FALSE, text);
        m_cal.SetWeekdayFont("Tahoma", points, FALSE, FALSE, FALSE, text);
        m_cal.SetDayFont("Tahoma", points, FALSE, FALSE, FALSE, text);
        m_cal.SetBoldDayFont("Tahoma", points, TRUE, FALSE, FALSE, text);
        m_cal.SetRowsCols(rows, cols);
        m_cal.SetSelectedDate(COleDateTime(2003, 3, 20, 0, 0, 0));
        m_cal.SizeToFit();
        m_cal.Repaint();  // glyphs cached, metrics measured
    }
    CCalendarCtrl& Cal() { return m_cal; }

private:
    vantrell::HeadlessSession m_session;
    CWnd m_host;
    CCalendarCtrl m_cal;
};

// WM_PAINT end to end: paint context, off-screen bitmap, drawing, copy to the window.
void RepaintWindow(benchmark::State& state, int rows, int cols) {
    Page page(rows, cols, 12);
    for (auto _ : state)
        page.Cal().Repaint();
    CRect rc;
    page.Cal().GetClientRect(&rc);
    state.counters["pixels"] = static_cast<double>(rc.Width() * rc.Height());
}

void BM_RepaintOneMonth12pt(benchmark::State& state) {
    RepaintWindow(state, 1, 1);
}
void BM_RepaintPage3x4At12pt(benchmark::State& state) {
    RepaintWindow(state, 3, 4);
}

// The drawing alone, through the off-screen surface onto a memory context.
void BM_PaintOneMonthOffscreen12pt(benchmark::State& state) {
    Page page(1, 1, 12);
    CRect rc;
    page.Cal().GetClientRect(&rc);
    vantrell::PixelBuffer target(rc.Width(), rc.Height());
    CDC dc;
    dc.AttachSurface(&target, CPoint(0, 0), target.Bounds());
    for (auto _ : state) {
        COffscreenDC off(&dc);
        page.Cal().PaintCalendar(&off);
    }
}

// What opening the drop-down costs the calendar: creation with automatic fonts inside a
// parent of no size yet (shrinking to the smallest size), then the refit to the size chosen
// from the screen width, and the first paint.
void BM_CreateDropDownCalendar(benchmark::State& state) {
    vantrell::HeadlessSession session(CSize(1024, 768), kNow);
    vantrell::FontResolver::PinForTests();
    CWnd host;
    host.CreateEx(0, AfxRegisterWndClass(0), "popup", WS_POPUP | WS_VISIBLE, 0, 0, 0, 0, nullptr,
                  0);
    for (auto _ : state) {
        CCalendarCtrl cal;
        cal.Create(nullptr, "",
                   WS_CHILD | WS_VISIBLE | CALS_AUTOFONT | CALS_TODAYBUTTON | CALS_NONEBUTTON,
                   CRect(0, 0, 0, 0), &host, IDC_CALENDAR);
        cal.SetFitLimit(-2, -2);
        cal.SetSelectedDate(COleDateTime(2003, 3, 20, 0, 0, 0));
        cal.SetRowsCols(1, 1);
        cal.Repaint();
    }
}

}  // namespace

BENCHMARK(BM_CreateDropDownCalendar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintOneMonth12pt)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepaintPage3x4At12pt)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintOneMonthOffscreen12pt)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
