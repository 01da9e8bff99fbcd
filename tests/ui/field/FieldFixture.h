#pragma once
// A host dialog on the headless display with a date field (1000), a time field (1001) and a
// push button to click out to, attached as the demonstration dialog attaches them. The clock
// stands still at a fixed reference moment, Tuesday 22 December 2026, 09:30.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/controls/CDialog.h"
#include "platform/controls/ControlStyles.h"
#include "platform/windows/EventLoop.h"
#include "platform/windows/WinApi.h"
#include "tests/support/HeadlessSession.h"
#include "ui/field/NaturalEdit.h"

namespace vantrell::test {

inline constexpr int kDateId = 1000;
inline constexpr int kTimeId = 1001;
inline constexpr int kButtonId = 1002;

inline DialogTemplate FieldHostTemplate() {
    DialogTemplate t;
    t.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    t.x = 10;
    t.y = 10;
    t.cx = 200;
    t.cy = 80;
    t.caption = "Field host";
    t.fontName = "MS Sans Serif";
    auto item = [](const char* cls, int id, int x, int y, int cx, int cy, DWORD style) {
        DialogItemTemplate i;
        i.windowClass = cls;
        i.id = id;
        i.x = x;
        i.y = y;
        i.cx = cx;
        i.cy = cy;
        i.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | style;
        return i;
    };
    t.items = {
        item("Edit", kDateId, 10, 10, 100, 12, WS_BORDER | ES_AUTOHSCROLL),
        item("Edit", kTimeId, 10, 30, 100, 12, WS_BORDER | ES_AUTOHSCROLL),
        item("Button", kButtonId, 130, 10, 50, 14, BS_PUSHBUTTON),
    };
    t.items[2].text = "Other";
    return t;
}

class FieldTest : public ::testing::Test {
protected:
    FieldTest() : m_session(CSize(800, 600), LocalDateTime{2026, 12, 22, 9, 30, 0, 0}) {
        m_layout = FieldHostTemplate();
        m_host = std::make_unique<CDialog>();
        EXPECT_TRUE(m_host->CreateIndirect(m_layout, nullptr));
        m_date = std::make_unique<CNaturalEdit>();
        m_time = std::make_unique<CNaturalEdit>();
        EXPECT_TRUE(m_date->AttachToDlgItem(m_host.get(), kDateId));
        EXPECT_TRUE(m_time->AttachToDlgItem(m_host.get(), kTimeId));
        m_date->SetFormat("%m/%d/%Y");
        m_date->SetParseMode(static_cast<int>(VAR_DATEVALUEONLY));
        m_time->SetFormat("%I:%M %p");
        m_time->SetParseMode(static_cast<int>(VAR_TIMEVALUEONLY));
        Idle();
    }
    ~FieldTest() override {
        m_time.reset();
        m_date.reset();
        if (m_host && ::IsWindow(m_host->GetSafeHwnd()))
            m_host->DestroyWindow();
        m_host.reset();
    }

    HeadlessDisplay& Display() { return m_session.Display(); }
    static void Idle() { RunUntilIdle(); }

    static std::string TextOf(const CWnd& wnd) {
        CString text;
        wnd.GetWindowText(text);
        return text.Str();
    }
    // Screen position of the middle of a control.
    static CPoint CenterOf(const CWnd& wnd) {
        CRect r;
        wnd.GetWindowRect(&r);
        return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    void ClickOn(const CWnd& wnd) {
        CPoint p = CenterOf(wnd);
        // A pause first, so that two clicks on one spot never count as a double click.
        AdvanceTime(1000);
        Display().Click(p.x, p.y);
        Idle();
    }
    // Clicks into the field, selects everything in it and types the text, as a person would.
    void TypeInto(const CWnd& wnd, std::string_view text) {
        ClickOn(wnd);
        Display().KeyPress(VK_HOME);
        Display().KeyDown(VK_SHIFT, 0, InputEvent::kShift);
        Display().KeyPress(VK_END, 0, InputEvent::kShift);
        Display().KeyUp(VK_SHIFT);
        Display().KeyPress(VK_DELETE);
        Display().TypeText(text);
        Idle();
    }
    void PressTab() {
        Display().KeyPress(VK_TAB);
        Idle();
    }
    bool HasFocus(const CWnd& wnd) const { return ::GetFocus() == wnd.GetSafeHwnd(); }

    HeadlessSession m_session;
    DialogTemplate m_layout;
    std::unique_ptr<CDialog> m_host;
    std::unique_ptr<CNaturalEdit> m_date;
    std::unique_ptr<CNaturalEdit> m_time;
};

}  // namespace vantrell::test
