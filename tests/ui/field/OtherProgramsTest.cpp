// The date field and its calendar beside other programs: the desktop giving the keyboard to
// another program and back, a press into another program while the calendar is open, and the
// desktop moving the dialog under an open calendar.

#include "DropDownFixture.h"
#include "platform/controls/EditControl.h"

namespace vantrell::test {
namespace {

class OtherProgramsTest : public DropDownTest {
protected:
    NativeHandle HostNative() { return m_session.Manager().NativeOf(m_host->GetSafeHwnd()); }
    // The caption's colour right of the title and left of the close box, as a COLORREF.
    COLORREF CaptionColour() {
        CRect r;
        m_host->GetWindowRect(&r);
        const std::uint32_t p = Display().ScreenPixel(r.right - 40, r.top + 10);
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
};

TEST_F(OtherProgramsTest, SwitchingAwayReformatsTheFieldAndComingBackReturnsToIt) {
    TypeIntoField("tomorrow");
    ASSERT_EQ(CWnd::GetFocus(), &Field());
    EXPECT_EQ(CaptionColour(), GetSysColor(COLOR_ACTIVECAPTION));
    Display().SwitchToOtherProgram();
    Idle();
    EXPECT_EQ(FieldText(), "03/15/2003");
    EXPECT_EQ(CWnd::GetFocus(), nullptr);
    EXPECT_EQ(CWnd::GetActiveWindow(), nullptr);
    EXPECT_EQ(CaptionColour(), GetSysColor(COLOR_INACTIVECAPTION));
    // The caret stops with the focus: no blink timer wakes the program in the background.
    EXPECT_FALSE(m_session.Manager().Queue().KillTimer(Field().GetSafeHwnd(), kCaretTimerId));

    Display().SwitchBackTo(HostNative());
    Idle();
    EXPECT_EQ(CWnd::GetFocus(), &Field());
    EXPECT_EQ(CaptionColour(), GetSysColor(COLOR_ACTIVECAPTION));
    Display().TypeText("x");
    Idle();
    EXPECT_EQ(FieldText(), "x03/15/2003") << "typing goes on in the field it left";
}

TEST_F(OtherProgramsTest, APressIntoAnotherProgramClosesTheCalendarAndLeavesTheKeyboardThere) {
    Field().SetWindowText("3/2/2003");
    Idle();
    ClickDropButton();
    ASSERT_NE(Popup(), nullptr);
    // The other program's window manager moves the keyboard on the press, before the
    // calendar's watch sees the button down.
    AdvanceTime(1000);
    Display().MoveMouse(780, 580);
    Display().SwitchToOtherProgram();
    Display().PressButton();
    Idle();
    AdvanceTime(CCalendarPopup::kWatchTimerMs);
    Display().ReleaseButton();
    Idle();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(CWnd::GetActiveWindow(), nullptr) << "the dialog took the activation back";
    EXPECT_EQ(Display().FocusedNative(), 0U);
    EXPECT_EQ(FieldText(), "03/02/2003");
}

TEST_F(OtherProgramsTest, AKeyboardTakenAfterTheWatchClosedTheCalendarStillLeavesUs) {
    ClickDropButton();
    ASSERT_NE(Popup(), nullptr);
    // This time the watch is first: the dialog is active again for a moment.
    AdvanceTime(1000);
    Display().PressButtonAt(780, 580);
    Idle();
    AdvanceTime(CCalendarPopup::kWatchTimerMs);
    EXPECT_EQ(Popup(), nullptr);
    Display().SwitchToOtherProgram();
    Display().ReleaseButton();
    Idle();
    EXPECT_EQ(CWnd::GetActiveWindow(), nullptr);
    EXPECT_EQ(Display().FocusedNative(), 0U);
}

TEST_F(OtherProgramsTest, SwitchingAwayWithTheMonthListHeldClosesListAndCalendar) {
    TypeIntoField("3/2/2003");
    ClickDropButton();
    ASSERT_NE(Popup(), nullptr);
    const CPoint title = HoldOnTheMonthTitle();
    ASSERT_NE(Calendar().m_pPicker, nullptr);
    Display().SwitchToOtherProgram();  // Alt+Tab with the button still held
    Idle();
    AdvanceTime(100);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_EQ(CWnd::GetActiveWindow(), nullptr);
    EXPECT_EQ(Display().FocusedNative(), 0U) << "the keyboard was asked back on the way";
    Display().ReleaseButtonAt(title.x, title.y);
    Idle();
    EXPECT_EQ(FieldText(), "03/02/2003");
}

TEST_F(OtherProgramsTest, TheDesktopMovingTheDialogClosesItsCalendar) {
    Field().SetWindowText("3/2/2003");
    Idle();
    ClickDropButton();
    ASSERT_NE(Popup(), nullptr);
    CRect before;
    m_host->GetWindowRect(&before);
    Display().MoveByDesktop(HostNative(), before.TopLeft() + CPoint(40, 30));
    Idle();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(CWnd::GetActiveWindow(), m_host.get());
    EXPECT_EQ(FieldText(), "03/02/2003");
    // The button went with the dialog: it opens the calendar under the field's new place.
    ClickDropButton();
    ASSERT_NE(Popup(), nullptr);
    CRect client, popup;
    Field().GetClientRect(&client);
    Field().ClientToScreen(&client);
    Popup()->GetWindowRect(&popup);
    EXPECT_EQ(popup.TopLeft(), CPoint(client.left - 2, client.bottom));
}

}  // namespace
}  // namespace vantrell::test
