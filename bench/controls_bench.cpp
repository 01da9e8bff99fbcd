// What the controls cost a person at the keyboard: a typed character in an edit from the key
// press to the painted pixels, making a dialog of a dozen controls, and finding the character
// under the mouse in a long text.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/controls/CDialog.h"
#include "platform/controls/ControlClasses.h"
#include "platform/controls/ControlStyles.h"
#include "platform/controls/EditModel.h"
#include "platform/datetime/Clock.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/drawing/CDC.h"
#include "platform/drawing/FontResolver.h"
#include "platform/drawing/Gdi.h"
#include "platform/windows/EventLoop.h"
#include "platform/windows/WinApi.h"
#include "platform/windows/WindowManager.h"

namespace {

using vantrell::DialogTemplate;

// Builds the dialog used by both dialog benchmarks: two edits, two buttons and seven labels,
// eleven items in all. The typing benchmark finds its edit by the id 1000, so that id has to stay
// on an edit.
DialogTemplate Form() {
    DialogTemplate t;
    t.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    t.cx = 268;
    t.cy = 143;
    t.caption = "Bench";
    t.fontName = "MS Sans Serif";
    const DWORD child = WS_CHILD | WS_VISIBLE;
    t.items = {
        {"Edit", "", 1000, child | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 36, 22, 80, 12},
        {"Edit", "", 1001, child | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 36, 39, 80, 12},
        {"Button", "OK", IDOK, child | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 211, 7, 50, 14},
        {"Button", "Cancel", IDCANCEL, child | WS_TABSTOP, 0, 211, 23, 50, 14},
    };
    // The labels stack in steps of 11 units with a height of 8: the first starts at 60, the last
    // at 60 + 66 = 126 and ends at 134, inside the dialog's height of 143. They share the id -1,
    // so a lookup by id can't tell them apart.
    for (int i = 0; i < 7; ++i) {
        t.items.push_back({"Static", "A label that wraps over more than one line of the dialog", -1,
                           child | WS_GROUP, 0, 7, 60 + 11 * i, 254, 8});
    }
    return t;
}

// The members are built before the constructor body and torn down after the destructor body. The
// display therefore exists when it is installed and is still alive when the window manager is
// uninstalled.
struct Session {
    Session() : clock(vantrell::LocalDateTime{2026, 12, 22, 9, 0, 0, 0}, true) {
        vantrell::FontResolver::PinForTests();
        vantrell::WindowManager::Install(display);
        vantrell::EnsureControlClasses();
    }
    ~Session() { vantrell::WindowManager::Uninstall(); }
    vantrell::ScopedClock clock;
    vantrell::HeadlessDisplay display;
};

// The key goes to the display, not to a window handle, so the edit must already have the focus.
// Nothing here sets it: edit 1000 is the first tab stop of the template, and the queue is drained
// once before the loop.
void BM_TypeCharacterInEdit(benchmark::State& state) {
    Session session;
    const DialogTemplate layout = Form();
    CDialog dialog;
    dialog.CreateIndirect(layout);
    vantrell::RunUntilIdle();
    HWND edit = GetDlgItem(dialog.GetSafeHwnd(), 1000);
    int typed = 0;
    for (auto _ : state) {
        // Keeps the text short, so the time per key doesn't grow with the iteration count. Pass
        // 100 clears the 99 characters typed so far and then types one; from there the text
        // reaches 100 before the next clear. The clear is timed too.
        if (++typed % 100 == 0)
            SetWindowText(edit, "");
        session.display.KeyPress('A', 'a');
        // Draining the queue belongs to the measurement: it carries the key through to the paint.
        vantrell::RunUntilIdle();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TypeCharacterInEdit);

void BM_CreateAndDestroyDialog(benchmark::State& state) {
    Session session;
    const DialogTemplate layout = Form();
    // The template is built once outside the loop, while the dialog object, its windows and their
    // destruction are timed.
    for (auto _ : state) {
        CDialog dialog;
        dialog.CreateIndirect(layout);
        vantrell::RunUntilIdle();
        dialog.DestroyWindow();
    }
}
BENCHMARK(BM_CreateAndDestroyDialog);

void BM_HitTestInLongText(benchmark::State& state) {
    vantrell::FontResolver::PinForTests();
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    ::SelectObject(dc.GetSafeHdc(), GetStockObject(DEFAULT_GUI_FONT));
    vantrell::EditModel model;
    model.SetText(std::string(static_cast<std::size_t>(state.range(0)), 'w'));
    const vantrell::EditModel::Measure measure = [&](std::string_view t) {
        return static_cast<int>(dc.GetTextExtent(t.data(), static_cast<int>(t.size())).cx);
    };
    // The width of the whole text is the largest x worth testing, and it is measured before timing
    // starts.
    const int width = model.PosToX(model.Length(), measure);
    int x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(model.XToPos(x, measure));
        // The step scatters the hits over the text, and the modulus keeps x within 0 to width
        // inclusive. With a width of 500, x runs 0, 496, 491 and so on.
        x = (x + 997) % (width + 1);
    }
}
BENCHMARK(BM_HitTestInLongText)->Arg(100)->Arg(30000);

}  // namespace

BENCHMARK_MAIN();
