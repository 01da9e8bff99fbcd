#pragma once
// The host dialog of the field tests with a date field that owns a drop-down button, on the
// headless display with the virtual clock at Friday 14 March 2003, 10:30. The arrow picture is
// registered as the program registers it. Everything is driven as a person would: clicks on
// the button, presses held for a while, keys.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FieldFixture.h"
#include "platform/drawing/Resources.h"
#include "platform/drawing/SysColors.h"
#include "ui/calendar/CalendarPopup.h"
#include "ui/field/DropButton.h"

namespace vantrell::test {

inline PixelBuffer ArrowPicture() {
    return Resources::PixelsFromRows(
        {"0000000", "8000008", "7800087", "7770777"},
        {{'0', RGB(0, 0, 0)}, {'8', RGB(128, 128, 128)}, {'7', RGB(192, 192, 192)}});
}

inline COleDateTime Day(int y, int m, int d) {
    return COleDateTime(y, m, d, 0, 0, 0);
}

class DropDownTest : public ::testing::Test {
protected:
    static constexpr LocalDateTime kNow{2003, 3, 14, 10, 30, 0, 0};

    DropDownTest() : m_session(CSize(800, 600), kNow) {
        ResetSysColors();
        Resources::RegisterBitmap(CDropButton::kArrowBitmapId, ArrowPicture());
        m_host = std::make_unique<CDialog>();
        EXPECT_TRUE(m_host->CreateIndirect(FieldHostTemplate(), nullptr));
        m_date = std::make_unique<CNaturalEdit>();
        m_date->SetShowButton(TRUE);
        EXPECT_TRUE(m_date->AttachToDlgItem(m_host.get(), kDateId));
        m_date->SetFormat("%m/%d/%Y");
        m_date->SetParseMode(static_cast<int>(VAR_DATEVALUEONLY));
        Idle();
    }
    ~DropDownTest() override {
        m_date.reset();
        if (m_host && ::IsWindow(m_host->GetSafeHwnd()))
            m_host->DestroyWindow();
        m_host.reset();
    }

    HeadlessDisplay& Display() { return m_session.Display(); }
    static void Idle() { RunUntilIdle(); }
    CNaturalEdit& Field() { return *m_date; }
    CCalendarPopup* Popup() { return m_date->GetDropDown(); }
    CCalendarCtrl& Calendar() { return Popup()->m_calendar; }
    CWnd* Other() { return m_host->GetDlgItem(kButtonId); }

    std::string FieldText() const {
        CString text;
        m_date->GetWindowText(text);
        return text.Str();
    }
    static CPoint CentreOf(const CWnd& wnd) {
        CRect r;
        wnd.GetWindowRect(&r);
        return r.CenterPoint();
    }
    // A click as a person makes it, after a pause so that clicks never pair up.
    void ClickAt(CPoint screen) {
        AdvanceTime(1000);
        Display().PressButtonAt(screen.x, screen.y);
        Idle();
        AdvanceTime(80);
        Display().ReleaseButtonAt(screen.x, screen.y);
        Idle();
    }
    void ClickDropButton() {
        ASSERT_NE(Field().GetDropButton(), nullptr);
        ClickAt(CentreOf(*Field().GetDropButton()));
    }
    void TypeIntoField(std::string_view text) {
        ClickAt(CentreOf(Field()));
        Display().KeyPress(VK_HOME);
        Display().KeyDown(VK_SHIFT, 0, InputEvent::kShift);
        Display().KeyPress(VK_END, 0, InputEvent::kShift);
        Display().KeyUp(VK_SHIFT);
        Display().KeyPress(VK_DELETE);
        Display().TypeText(text);
        Idle();
    }
    // Screen centre of the calendar cell showing day d.
    CPoint CellOnScreen(const COleDateTime& d) {
        CMonthBlock* b = Calendar().GetBlock(0);
        for (const CDayCell& cell : b->pCells) {
            if (!cell.rc.IsRectEmpty() && cell.date == d) {
                CPoint p = cell.rc.CenterPoint();
                Calendar().ClientToScreen(&p);
                return p;
            }
        }
        ADD_FAILURE() << "no cell for " << d.Format("%Y-%m-%d").GetString();
        return CPoint(-1, -1);
    }
    CPoint OnScreen(CPoint calendarClient) {
        Calendar().ClientToScreen(&calendarClient);
        return calendarClient;
    }
    // The middle of the first month's title, where a press opens the month picker.
    CPoint MonthTitleOnScreen() { return OnScreen(Calendar().GetBlock(0)->rcHeader.CenterPoint()); }
    // With the calendar open: presses on the month title (after a pause, so that no double
    // click is made of it) and keeps the button down; returns where.
    CPoint HoldOnTheMonthTitle() {
        const CPoint title = MonthTitleOnScreen();
        AdvanceTime(1000);
        Display().PressButtonAt(title.x, title.y);
        Idle();
        return title;
    }

    HeadlessSession m_session;
    std::unique_ptr<CDialog> m_host;
    std::unique_ptr<CNaturalEdit> m_date;
};

}  // namespace vantrell::test
