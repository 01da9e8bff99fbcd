// From a click on the date field's drop-down button to the calendar popup's first complete
// paint on the display: the press and release as the display delivers them, the field's
// reformatting on focus loss, the popup and its calendar created, fonts fitted, the month
// painted through the off-screen surface and presented. One frame (16 ms) is the budget.
// The popup is closed again outside the timed part.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "platform/controls/CDialog.h"
#include "platform/controls/ControlStyles.h"
#include "platform/controls/DialogTemplate.h"
#include "platform/drawing/FontResolver.h"
#include "platform/drawing/Resources.h"
#include "platform/drawing/SysColors.h"
#include "platform/windows/EventLoop.h"
#include "platform/windows/WinApi.h"
#include "tests/support/HeadlessSession.h"
#include "ui/calendar/CalendarPopup.h"
#include "ui/field/DropButton.h"
#include "ui/field/NaturalEdit.h"

namespace {

constexpr vantrell::LocalDateTime kNow{2003, 3, 14, 10, 30, 0, 0};

vantrell::DialogTemplate HostTemplate() {
    vantrell::DialogTemplate t;
    t.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    t.x = 10;
    t.y = 10;
    t.cx = 200;
    t.cy = 80;
    t.caption = "Popup bench";
    t.fontName = "MS Sans Serif";
    vantrell::DialogItemTemplate edit;
    edit.windowClass = "Edit";
    edit.id = 1000;
    edit.x = 10;
    edit.y = 10;
    edit.cx = 100;
    edit.cy = 12;
    edit.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
    t.items = {edit};
    return t;
}

class DroppingField {
public:
    DroppingField() : m_session(CSize(800, 600), kNow) {
        vantrell::ResetSysColors();
        vantrell::Resources::RegisterBitmap(
            CDropButton::kArrowBitmapId,
            vantrell::Resources::PixelsFromRows(
                {"0000000", "8000008", "7800087", "7770777"},
                {{'0', RGB(0, 0, 0)}, {'8', RGB(128, 128, 128)}, {'7', RGB(192, 192, 192)}}));
        m_dialog.CreateIndirect(HostTemplate(), nullptr);
        m_field.SetShowButton(TRUE);
        m_field.AttachToDlgItem(&m_dialog, 1000);
        m_field.SetParseMode(static_cast<int>(VAR_DATEVALUEONLY));
        m_field.SetWindowText("3/2/2003");
        vantrell::RunUntilIdle();
        CRect r;
        m_field.GetDropButton()->GetWindowRect(&r);
        m_button = r.CenterPoint();
    }

    // Click to first complete paint; false when the popup did not show a painted month.
    bool ClickAndPaint() {
        auto& display = m_session.Display();
        display.PressButtonAt(m_button.x, m_button.y);
        display.ReleaseButtonAt(m_button.x, m_button.y);
        vantrell::RunUntilIdle();
        m_session.Manager().PresentPending();
        CCalendarPopup* popup = m_field.GetDropDown();
        return popup != nullptr && popup->IsWindowVisible() &&
               !popup->m_calendar.GetBlock(0)->rcHeader.IsRectEmpty();
    }
    void Close() {
        m_field.HideDropDown();
        vantrell::RunUntilIdle();
        // Far enough apart that two clicks never make a double click.
        vantrell::AdvanceTime(1000);
    }

private:
    vantrell::HeadlessSession m_session;
    CDialog m_dialog;
    CNaturalEdit m_field;
    CPoint m_button;
};

void BM_ClickToFirstPaint(benchmark::State& state) {
    DroppingField field;
    const auto coldStart = std::chrono::steady_clock::now();
    if (!field.ClickAndPaint()) {
        state.SkipWithError("the popup did not open");
        return;
    }
    const auto coldEnd = std::chrono::steady_clock::now();
    field.Close();
    for (auto _ : state) {
        if (!field.ClickAndPaint()) {
            state.SkipWithError("the popup did not open");
            break;
        }
        state.PauseTiming();
        field.Close();
        state.ResumeTiming();
    }
    state.counters["first_open_ms"] =
        std::chrono::duration<double, std::milli>(coldEnd - coldStart).count();
}

}  // namespace

BENCHMARK(BM_ClickToFirstPaint)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
