// The demonstration dialog under a stream of random input on the headless display: presses,
// clicks, double clicks, drags and moves in and around the dialog, the calendar and the month
// list, typed phrases and garbage, Tab, Enter, Escape, the arrows and paging keys, F4,
// Alt+Down, Alt+Space, Alt+F4, copy, cut and paste, pauses. The dialog is made again each time
// it closes, as a person would start the program again.
//
// It must not crash, trip a sanitizer or leak; it must keep answering (every scripted input is
// taken within a bounded stretch of virtual time, and the dialog closes when asked at the end);
// and a field's text changes only by editing under the keyboard, by a pick in the calendar, or
// into what the field makes of it when left - a text the parser cannot read is never changed.
//
// The run is fixed by a seed, printed with the outcome. VANTRELL_MONKEY_SEED=<n> replays a
// run, VANTRELL_MONKEY_EVENTS=<n> sets its length.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "app/AppResources.h"
#include "app/MainDialog.h"
#include "app/Resource.h"
#include "platform/controls/ControlStyles.h"
#include "platform/windows/EventLoop.h"
#include "platform/windows/WinApi.h"
#include "tests/support/HeadlessSession.h"
#include "ui/calendar/CalendarPopup.h"
#include "ui/calendar/MonthYearPicker.h"
#include "ui/field/DatePreview.h"
#include "ui/field/DropButton.h"

namespace vantrell::test {
namespace {

constexpr std::uint64_t kDefaultSeed = 20261224;
constexpr long kDefaultEvents = 30000;
constexpr CSize kScreen(800, 600);

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return fallback;
    return std::strtoull(value, nullptr, 10);
}

std::string TextOf(const CWnd& wnd) {
    CString text;
    wnd.GetWindowText(text);
    return text.Str();
}

class Monkey;

class MonkeyDialog : public CMainDialog {
public:
    explicit MonkeyDialog(Monkey& monkey) : m_monkey(monkey) {}
    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR id) override;

    static constexpr UINT_PTR kTickTimer = 0x3E57;
    static constexpr UINT kTickMs = 20;

private:
    Monkey& m_monkey;
};

// One field's state before an action.
struct FieldBefore {
    std::string text;
    std::string reformatted;  // what the field makes of it when left, read before the action
    bool focused = false;
};

class Monkey {
public:
    Monkey(HeadlessDisplay& display, std::uint64_t seed, long events)
        : m_display(display), m_rng(seed), m_seed(seed), m_target(events) {}

    void Started(MonkeyDialog& dlg) {
        m_dialog = &dlg;
        m_haveBefore = false;
        ++m_dialogs;
    }
    void Ended() { m_dialog = nullptr; }

    void Tick(MonkeyDialog& dlg);

    bool Finished() const { return m_done >= m_target || !m_failure.empty(); }
    long Done() const { return m_done; }
    int Dialogs() const { return m_dialogs; }
    const std::string& Failure() const { return m_failure; }
    // Ticks that found the calendar open, a preview shown, another window (a menu, the About
    // box) active.
    long m_calendarSeen = 0;
    long m_previewSeen = 0;
    long m_otherWindowSeen = 0;
    std::uint64_t Seed() const { return m_seed; }

private:
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    bool Chance(int percent) { return Uniform(1, 100) <= percent; }

    CRect RectOf(const CWnd& wnd) const {
        CRect r;
        wnd.GetWindowRect(&r);
        return r;
    }
    CCalendarPopup* Popup() const {
        return m_dialog != nullptr ? m_dialog->DateField().GetDropDown() : nullptr;
    }
    CPoint Clamp(CPoint p) const {
        return CPoint(std::clamp(p.x, 0, static_cast<int>(kScreen.cx) - 1),
                      std::clamp(p.y, 0, static_cast<int>(kScreen.cy) - 1));
    }
    CPoint SomePoint();
    void Record();
    void Check();
    void Act();
    void Fail(const std::string& what) {
        if (m_failure.empty())
            m_failure = "after event " + std::to_string(m_done) + " (" + m_action + "): " + what;
    }

    HeadlessDisplay& m_display;
    std::mt19937_64 m_rng;
    std::uint64_t m_seed;
    long m_target;
    long m_done = 0;
    int m_dialogs = 0;
    int m_waiting = 0;
    int m_closing = 0;
    MonkeyDialog* m_dialog = nullptr;
    bool m_haveBefore = false;
    FieldBefore m_date, m_time;
    bool m_popupBefore = false;
    bool m_middleClick = false;
    bool m_keys = false;  // the action was typing or keys
    std::string m_action;
    std::string m_failure;
};

BOOL MonkeyDialog::OnInitDialog() {
    const BOOL result = CMainDialog::OnInitDialog();
    SetTimer(kTickTimer, kTickMs);
    m_monkey.Started(*this);
    return result;
}

void MonkeyDialog::OnTimer(UINT_PTR id) {
    if (id == kTickTimer) {
        m_monkey.Tick(*this);
        return;
    }
    CMainDialog::OnTimer(id);
}

CPoint Monkey::SomePoint() {
    // Mostly the places that matter, sometimes anywhere around them or on the screen.
    std::vector<CPoint> spots;
    CMainDialog& d = *m_dialog;
    auto centre = [&](const CWnd& w) { spots.push_back(RectOf(w).CenterPoint()); };
    centre(d.DateField());
    centre(d.TimeField());
    if (CDropButton* b = d.DateField().GetDropButton())
        centre(*b);
    CRect area = RectOf(d);
    if (CCalendarPopup* popup = Popup(); popup != nullptr && ::IsWindow(popup->GetSafeHwnd())) {
        CCalendarCtrl& cal = popup->m_calendar;
        area.UnionRect(area, RectOf(*popup));
        for (const CRect& r : {cal.m_rcPrev, cal.m_rcNext, cal.m_rcToday, cal.m_rcNone}) {
            CPoint p = r.CenterPoint();
            cal.ClientToScreen(&p);
            spots.push_back(p);
        }
        if (CMonthBlock* block = cal.GetBlock(0)) {
            CPoint title = block->rcHeader.CenterPoint();
            cal.ClientToScreen(&title);
            spots.push_back(title);
            const CDayCell& cell = block->pCells[static_cast<std::size_t>(Uniform(0, 41))];
            CPoint day = cell.rc.CenterPoint();
            cal.ClientToScreen(&day);
            spots.push_back(day);
        }
        if (cal.m_pPicker != nullptr)
            area.UnionRect(area, RectOf(*cal.m_pPicker));
    }
    if (CDatePreview* preview = d.DateField().GetPreview())
        area.UnionRect(area, RectOf(*preview));
    const int pick = Uniform(1, 100);
    if (pick <= 45)
        return Clamp(
            spots[static_cast<std::size_t>(Uniform(0, static_cast<int>(spots.size()) - 1))]);
    if (pick <= 90) {
        area.InflateRect(30, 30);
        return Clamp(CPoint(Uniform(area.left, area.right), Uniform(area.top, area.bottom)));
    }
    return CPoint(Uniform(0, kScreen.cx - 1), Uniform(0, kScreen.cy - 1));
}

void Monkey::Record() {
    auto record = [](CNaturalEdit& field, FieldBefore& out) {
        CString text;
        field.GetWindowText(text);
        out.text = text.Str();
        out.reformatted = field.ReformatText(text).Str();
        out.focused = ::GetFocus() == field.GetSafeHwnd();
    };
    record(m_dialog->DateField(), m_date);
    record(m_dialog->TimeField(), m_time);
    m_popupBefore = Popup() != nullptr;
    m_haveBefore = true;
}

void Monkey::Check() {
    auto check = [&](CNaturalEdit& field, const FieldBefore& before, bool pickPossible,
                     const char* name) {
        if (!::IsWindow(field.GetSafeHwnd()))
            return;
        const std::string after = TextOf(field);
        if (after == before.text || after == before.reformatted)
            return;
        const bool focusedNow = ::GetFocus() == field.GetSafeHwnd();
        if (focusedNow && (before.focused || m_keys))
            return;  // edited under the keyboard (a mnemonic may have brought it there)
        if (pickPossible)
            return;  // picked in the calendar
        if (m_middleClick)
            return;  // the selection pasted with the middle button, where it was clicked
        if (after == field.ReformatText(CString(before.text.c_str())).Str())
            return;  // reformatted a moment later than read ("now" moved on)
        Fail(std::string(name) + " field: \"" + before.text + "\" became \"" + after + "\"");
    };
    check(m_dialog->DateField(), m_date, m_popupBefore, "date");
    check(m_dialog->TimeField(), m_time, false, "time");
}

void Monkey::Act() {
    static const char* const kPhrases[] = {
        "christmas",   "tomorrow",    "noon",      "half past 7",
        "blue moon",   "next tuesdy", "3/14/2003", "2 weeks from now",
        "last sunday", "15 after 8",  " ",         "midnight",
        "xyzzy",       "12/25"};
    m_middleClick = false;
    m_keys = false;
    const unsigned alt = InputEvent::kAlt;
    const unsigned ctrl = InputEvent::kControl;
    const unsigned shift = InputEvent::kShift;
    auto key = [&](UINT vk, unsigned mods = 0, unsigned char ch = 0) {
        if (mods & ctrl)
            m_display.KeyDown(VK_CONTROL, 0, mods);
        if (mods & alt)
            m_display.KeyDown(VK_MENU, 0, mods);
        if (mods & shift)
            m_display.KeyDown(VK_SHIFT, 0, mods);
        m_display.KeyPress(vk, ch, mods);
        if (mods & shift)
            m_display.KeyUp(VK_SHIFT);
        if (mods & alt)
            m_display.KeyUp(VK_MENU);
        if (mods & ctrl)
            m_display.KeyUp(VK_CONTROL);
    };
    const int roll = Uniform(1, 1000);
    if (roll <= 250) {
        const CPoint p = SomePoint();
        m_action = "click " + std::to_string(p.x) + "," + std::to_string(p.y);
        m_display.PressButtonAt(p.x, p.y);
        m_display.Sleep(Uniform(0, 150));
        m_display.ReleaseButtonAt(p.x, p.y);
    } else if (roll <= 300) {
        const CPoint p = SomePoint();
        m_action = "double click " + std::to_string(p.x) + "," + std::to_string(p.y);
        m_display.DoubleClick(p.x, p.y);
    } else if (roll <= 380) {
        CPoint p = SomePoint();
        m_action = "drag from " + std::to_string(p.x) + "," + std::to_string(p.y);
        m_display.PressButtonAt(p.x, p.y);
        for (int i = Uniform(1, 5); i > 0; --i) {
            m_display.Sleep(Uniform(0, 400));
            p = SomePoint();
            m_display.MoveMouse(p.x, p.y);
        }
        m_display.ReleaseButtonAt(p.x, p.y);
    } else if (roll <= 480) {
        const CPoint p = SomePoint();
        m_action = "move";
        m_display.MoveMouse(p.x, p.y);
    } else if (roll <= 500) {
        const CPoint p = SomePoint();
        const int button = Chance(50) ? 2 : 3;  // the middle or the right button
        m_action = button == 2 ? "middle click" : "right click";
        m_middleClick = button == 2;
        m_display.PressButtonAt(p.x, p.y, button);
        m_display.Sleep(Uniform(0, 100));
        m_display.ReleaseButtonAt(p.x, p.y, button);
    } else if (roll <= 620) {
        std::string text;
        if (Chance(70)) {
            text = kPhrases[Uniform(0, static_cast<int>(std::size(kPhrases)) - 1)];
        } else {
            for (int i = Uniform(1, 8); i > 0; --i)
                text += static_cast<char>(Uniform(32, 126));
        }
        m_action = "type \"" + text + "\"";
        m_keys = true;
        m_display.TypeText(text);
    } else if (roll <= 950) {
        struct Key {
            const char* name;
            UINT vk;
            unsigned mods;
            unsigned char ch;
            int weight;
        };
        static const Key kKeys[] = {
            {"Tab", VK_TAB, 0, '\t', 30},
            {"Shift+Tab", VK_TAB, InputEvent::kShift, '\t', 10},
            {"Enter", VK_RETURN, 0, '\r', 4},
            {"Escape", VK_ESCAPE, 0, 0x1B, 5},
            {"Left", VK_LEFT, 0, 0, 20},
            {"Right", VK_RIGHT, 0, 0, 20},
            {"Up", VK_UP, 0, 0, 20},
            {"Down", VK_DOWN, 0, 0, 20},
            {"Home", VK_HOME, 0, 0, 10},
            {"End", VK_END, 0, 0, 10},
            {"Page Up", VK_PRIOR, 0, 0, 10},
            {"Page Down", VK_NEXT, 0, 0, 10},
            {"Ctrl+Page Up", VK_PRIOR, InputEvent::kControl, 0, 5},
            {"Ctrl+Page Down", VK_NEXT, InputEvent::kControl, 0, 5},
            {"F4", VK_F4, 0, 0, 15},
            {"Alt+Down", VK_DOWN, InputEvent::kAlt, 0, 20},
            {"Alt+Space", VK_SPACE, InputEvent::kAlt, ' ', 6},
            {"Alt+F4", VK_F4, InputEvent::kAlt, 0, 2},
            {"a", 'A', 0, 'a', 6},
            {"Backspace", VK_BACK, 0, '\b', 10},
            {"Delete", VK_DELETE, 0, 0, 10},
            {"Ctrl+C", 'C', InputEvent::kControl, 3, 6},
            {"Ctrl+V", 'V', InputEvent::kControl, 22, 8},
            {"Ctrl+X", 'X', InputEvent::kControl, 24, 4},
            {"Ctrl+Z", 'Z', InputEvent::kControl, 26, 4},
            {"Shift+End", VK_END, InputEvent::kShift, 0, 6},
        };
        int total = 0;
        for (const Key& k : kKeys)
            total += k.weight;
        int at = Uniform(1, total);
        for (const Key& k : kKeys) {
            at -= k.weight;
            if (at <= 0) {
                m_action = k.name;
                m_keys = true;
                key(k.vk, k.mods, k.ch);
                break;
            }
        }
    } else if (roll <= 970) {
        const std::string text = kPhrases[Uniform(0, static_cast<int>(std::size(kPhrases)) - 1)];
        m_action = "clipboard \"" + text + "\"";
        m_display.SetClipboardText(CString(text.c_str()));
    } else {
        m_action = "pause";
        m_display.Sleep(Uniform(0, 1200));
    }
    ++m_done;
}

void Monkey::Tick(MonkeyDialog& dlg) {
    if (&dlg != m_dialog)
        return;
    if (m_display.HasPendingInput()) {
        // Input not taken for 20 s of virtual time: the program stopped answering.
        if (++m_waiting > 1000)
            Fail("scripted input waits unanswered");
        return;
    }
    m_waiting = 0;
    if (m_haveBefore)
        Check();
    // What the run reached, so that a change that stops it reaching the calendar shows.
    m_calendarSeen += Popup() != nullptr ? 1 : 0;
    m_previewSeen += m_dialog->DateField().GetPreview() != nullptr ||
                             m_dialog->TimeField().GetPreview() != nullptr
                         ? 1
                         : 0;
    m_otherWindowSeen += ::GetActiveWindow() != m_dialog->GetSafeHwnd() && Popup() == nullptr;
    if (Finished()) {
        // Closing as a person would: Escape until the dialog is gone (a menu, the About box,
        // the calendar and the preview each take one).
        if (++m_closing > 200) {
            m_failure = m_failure.empty() ? "the dialog did not close at the end" : m_failure;
            dlg.EndDialog(IDCANCEL);
            return;
        }
        m_display.KeyPress(VK_ESCAPE, 0x1B);
        m_display.Sleep(50);
        return;
    }
    Record();
    Act();
}

TEST(Monkey, RandomInputNeverCrashesNeverHangsAndNeverChangesUnreadableText) {
    const std::uint64_t seed = EnvNumber("VANTRELL_MONKEY_SEED", kDefaultSeed);
    const long events = static_cast<long>(EnvNumber("VANTRELL_MONKEY_EVENTS", kDefaultEvents));
    std::printf("monkey: seed %llu, %ld events (VANTRELL_MONKEY_SEED=%llu replays it)\n",
                static_cast<unsigned long long>(seed), events,
                static_cast<unsigned long long>(seed));
    std::fflush(stdout);

    HeadlessSession session(kScreen, LocalDateTime{2026, 12, 22, 9, 30, 0, 0});
    RegisterAppResources();
    Monkey monkey(session.Display(), seed, events);
    while (!monkey.Finished()) {
        MonkeyDialog dlg(monkey);
        dlg.DoModal();
        monkey.Ended();
        RunUntilIdle();
        if (monkey.Finished())
            break;
    }
    // Nothing is left on the screen, and the queue is empty.
    RunUntilIdle();
    EXPECT_TRUE(session.Display().VisibleWindows().empty());
    std::printf(
        "monkey: %ld events over %d dialogs; ticks with the calendar open %ld, with a "
        "preview %ld, with another window active %ld\n",
        monkey.Done(), monkey.Dialogs(), monkey.m_calendarSeen, monkey.m_previewSeen,
        monkey.m_otherWindowSeen);
    // A run that never reaches the calendar or the preview tests little of them.
    if (events >= 5000) {
        EXPECT_GT(monkey.m_calendarSeen, 0);
        EXPECT_GT(monkey.m_previewSeen, 0);
    }
    EXPECT_EQ(monkey.Failure(), "") << "seed " << monkey.Seed() << "; replay with "
                                    << "VANTRELL_MONKEY_SEED=" << monkey.Seed();
}

}  // namespace
}  // namespace vantrell::test
