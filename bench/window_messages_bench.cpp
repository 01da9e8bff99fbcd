// The cost of the window layer's own work: posting and dispatching messages, a synchronous
// repaint of a window with children, and a click turned into messages on the headless display.

#include <benchmark/benchmark.h>

#include "platform/windows/CPaintDC.h"
#include "platform/windows/CWnd.h"
#include "tests/support/HeadlessSession.h"

namespace {

// Stands in for an application window: the one message the benchmarks send is counted and answered
// here, and everything else goes on to CWnd, so creation and painting still get their default
// handling.
class Counter : public CWnd {
public:
    long count = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Returning at once keeps the default processing out of the measurement, which leaves the
        // cost of delivering the message.
        if (message == WM_USER + 1) {
            ++count;
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class Filler : public CWnd {
public:
    explicit Filler(COLORREF c) : m_color(c) {}

protected:
    // Fills the whole client area and not just the invalid part, so the cost per window depends on
    // its size alone.
    void OnPaint() override {
        CPaintDC dc(this);
        CRect rc;
        GetClientRect(&rc);
        dc.FillSolidRect(&rc, m_color);
    }

private:
    COLORREF m_color;
};

void BM_PostAndDispatch(benchmark::State& state) {
    vantrell::HeadlessSession session;
    Counter w;
    w.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, 0);
    // Works off whatever creating and showing the window queued, so that the first timed batch
    // does not pay for it.
    vantrell::RunUntilIdle();
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            w.PostMessage(WM_USER + 1);
        vantrell::RunUntilIdle();
    }
    // One iteration posts and drains 100 messages, so the reported rate is per message and not per
    // batch.
    state.SetItemsProcessed(state.iterations() * 100);
    benchmark::DoNotOptimize(w.count);
}
BENCHMARK(BM_PostAndDispatch);

// A sent message returns its result to the caller directly, so unlike the posting benchmark this
// one runs no event loop.
void BM_SendMessage(benchmark::State& state) {
    vantrell::HeadlessSession session;
    Counter w;
    w.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 50, 50, nullptr, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(w.SendMessage(WM_USER + 1));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SendMessage);

// A 300x250 popup with twelve children, repainted completely before RedrawWindow returns:
// paint, erase, composition and presentation.
void BM_RedrawWindowWithChildren(benchmark::State& state) {
    vantrell::HeadlessSession session;
    Filler top(RGB(192, 192, 192));
    top.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 10, 10, 300, 250, nullptr,
                 0);
    // Declared after top, so the children are destroyed before their parent.
    std::vector<std::unique_ptr<Filler>> kids;
    for (int i = 0; i < 12; ++i) {
        kids.push_back(std::make_unique<Filler>(RGB(255, 255, 255)));
        // Four columns and three rows of 60-pixel squares, 10 pixels apart. For i = 5 the column
        // and row are both 1, giving (80, 80) to (140, 140); the last one ends at (280, 210),
        // inside the parent.
        kids.back()->Create(
            nullptr, "", WS_CHILD | WS_VISIBLE,
            CRect(10 + (i % 4) * 70, 10 + (i / 4) * 70, 70 + (i % 4) * 70, 70 + (i / 4) * 70), &top,
            100 + i);
    }
    vantrell::RunUntilIdle();
    for (auto _ : state)
        top.RedrawWindow(nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}
BENCHMARK(BM_RedrawWindowWithChildren)->Unit(benchmark::kMicrosecond);

void BM_ClickToMessages(benchmark::State& state) {
    vantrell::HeadlessSession session;
    Counter w;
    // CS_DBLCLKS makes the window eligible for double-click messages, which is why the clicks
    // below have to be spaced out in time.
    w.CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS), "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200,
               nullptr, 0);
    vantrell::RunUntilIdle();
    for (auto _ : state) {
        session.Display().Click(100, 100);
        vantrell::AdvanceTime(600);  // no double clicks
    }
}
BENCHMARK(BM_ClickToMessages)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
