// What leaving an entry field costs: the rewrite of its text alone, and the whole round of a
// text written from outside (change notification, posted string, the rewrite, the field's own
// write and its repaint) on the headless display.

#include <benchmark/benchmark.h>

#include "platform/controls/CDialog.h"
#include "platform/controls/ControlStyles.h"
#include "platform/windows/EventLoop.h"
#include "tests/support/HeadlessSession.h"
#include "ui/field/NaturalEdit.h"

namespace {

// Twelve phrases taken in turn, so a reported time is an average over them. The last isn't a date,
// which puts text that can't be read as one into the mix.
constexpr const char* kPhrases[] = {
    "Christmas",           "easter",           "presidents day", "new years",
    "thanksgiving",        "2 weeks from now", "2 days ago",     "last sunday",
    "2 tuesdays from now", "tomorrow",         "yesterday",      "not a date at all",
};

// The field has no window here, so the rewrite is timed without messages or painting. The clock is
// fixed because phrases such as "tomorrow" depend on the current moment.
void BM_ReformatDatePhrase(benchmark::State& state) {
    vantrell::ScopedClock clock(vantrell::LocalDateTime{2026, 12, 22, 9, 30, 0, 0});
    CNaturalEdit field;
    field.SetParseMode(2);
    std::size_t i = 0;
    for (auto _ : state) {
        CString out = field.ReformatText(kPhrases[i++ % std::size(kPhrases)]);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_ReformatDatePhrase);

// Same shape as the date case, but with parse mode 1, an explicit output format and its own five
// phrases.
void BM_ReformatTimePhrase(benchmark::State& state) {
    vantrell::ScopedClock clock(vantrell::LocalDateTime{2026, 12, 22, 9, 30, 0, 0});
    CNaturalEdit field;
    field.SetParseMode(1);
    field.SetFormat("%I:%M %p");
    const char* phrases[] = {"noon", "midnight", "6", "half past 7", "15 after 8"};
    std::size_t i = 0;
    for (auto _ : state) {
        CString out = field.ReformatText(phrases[i++ % std::size(phrases)]);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_ReformatTimePhrase);

void BM_OutsideWriteNormalisedThroughTheQueue(benchmark::State& state) {
    vantrell::HeadlessSession session(CSize(640, 480),
                                      vantrell::LocalDateTime{2026, 12, 22, 9, 30, 0, 0});
    vantrell::DialogTemplate layout;
    layout.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_SETFONT;
    layout.cx = 160;
    layout.cy = 60;
    layout.fontName = "MS Sans Serif";
    vantrell::DialogItemTemplate edit;
    edit.windowClass = "Edit";
    edit.id = 1000;
    edit.style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    edit.x = 10;
    edit.y = 10;
    edit.cx = 80;
    edit.cy = 12;
    vantrell::DialogItemTemplate button;
    button.windowClass = "Button";
    button.id = 1;
    button.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    button.x = 100;
    button.y = 10;
    button.cx = 50;
    button.cy = 14;
    layout.items = {edit, button};
    // The dialog is declared before the field and so outlives it. The field can be attached only
    // after CreateIndirect, when control 1000 exists.
    CDialog host;
    host.CreateIndirect(layout, nullptr);
    CNaturalEdit field;
    field.SetParseMode(2);
    field.AttachToDlgItem(&host, 1000);
    // Moves the focus to the button, so the writes below reach an edit the user isn't in. Draining
    // the queue afterwards keeps the cost of creation and of the focus change out of the first
    // timed pass.
    host.GetDlgItem(1)->SetFocus();
    vantrell::RunUntilIdle();
    std::size_t i = 0;
    for (auto _ : state) {
        field.SetWindowText(kPhrases[i++ % std::size(kPhrases)]);
        // The rewrite arrives through the queue, so it has to be drained inside the loop. Without
        // this the loop would time the bare write and leave messages piling up from pass to pass.
        vantrell::RunUntilIdle();
    }
    // Destroys the windows while the field and the session are both still alive.
    host.DestroyWindow();
}
BENCHMARK(BM_OutsideWriteNormalisedThroughTheQueue);

}  // namespace

BENCHMARK_MAIN();
