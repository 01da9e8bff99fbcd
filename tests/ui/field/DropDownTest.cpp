// The date field's drop-down, driven as a person drives it: the button beside the field, the
// calendar popup it opens, picking a day, Today and None, Escape, presses outside and inside,
// the month picker inside the popup, and the release of button and popup with the field.

#include <gtest/gtest.h>

#include "DropDownFixture.h"
#include "platform/windows/WinApi.h"
#include "ui/calendar/MonthYearPicker.h"

using vantrell::AdvanceTime;

using vantrell::test::Day;
using vantrell::test::DropDownTest;

namespace {

// Looks at the status of both ends of the selected range, so a range with even one valid end
// counts as a selection and gives false.
bool NothingSelected(const CCalendarCtrl& cal) {
    return cal.m_dtSelStart.GetStatus() != COleDateTime::valid &&
           cal.m_dtSelEnd.GetStatus() != COleDateTime::valid;
}

}  // namespace

// ---- The button ---------------------------------------------------------------------------------

TEST_F(DropDownTest, TheButtonIsAChildOfTheDialogBesideTheFieldShowingTheArrow) {
    CDropButton* button = Field().GetDropButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetDlgCtrlID(), 9191);
    EXPECT_EQ(::GetParent(button->GetSafeHwnd()), m_host->GetSafeHwnd());
    EXPECT_EQ(button->m_pOwner, &Field());
    // Without the tab stop style, Tab passes over the button and goes from the field to the next
    // real control.
    EXPECT_EQ(button->GetStyle() & WS_TABSTOP, 0u);
    EXPECT_NE(button->GetStyle() & BS_BITMAP, 0u);
    EXPECT_EQ(button->GetBitmap(), static_cast<HBITMAP>(button->m_bitmap));
    EXPECT_EQ(m_host->GetDlgItem(9191)->GetSafeHwnd(), button->GetSafeHwnd());

    CRect field;
    CRect rc;
    Field().GetWindowRect(&field);
    button->GetWindowRect(&rc);
    // The right edge of a window rectangle is exclusive, so right + 1 leaves one empty pixel
    // column between field and button. Top + 1 together with height - 2 leaves one pixel free at
    // the bottom as well.
    EXPECT_EQ(rc.left, field.right + 1);
    EXPECT_EQ(rc.top, field.top + 1);
    EXPECT_EQ(rc.Width(), 16);
    EXPECT_EQ(rc.Height(), field.Height() - 2);

    // The 7 x 4 arrow sits in the middle of the face: its black top row, its grey corners.
    Idle();
    // Painted windows have to be presented before ScreenPixel can read them; otherwise the scan
    // could see an older picture.
    m_session.Manager().PresentPending();
    int black = 0;
    CPoint first(-1, -1);
    for (int y = rc.top; y < rc.bottom; ++y) {
        for (int x = rc.left; x < rc.right; ++x) {
            if (Display().ScreenPixel(x, y) == 0x000000) {
                if (black++ == 0)
                    first = CPoint(x, y);
            }
        }
    }
    ASSERT_GT(black, 0);
    // 7 + 5 + 3 + 1 black pixels, possibly with a black frame line in the button's edges.
    const int centreX = rc.left + (rc.Width() - 7) / 2;
    // Integer division rounds the start down: a face 16 wide gives (16 - 7) / 2 = 4, so the arrow
    // starts 4 pixels in, with 5 left on its right.
    const int centreY = rc.top + (rc.Height() - 4) / 2;
    bool arrowFound = false;
    // Tries the nine positions within one pixel of the computed centre, so rounding or a
    // pressed-in edge does not fail the test. Both loops stop at the first match.
    for (int dy = -1; dy <= 1 && !arrowFound; ++dy) {
        for (int dx = -1; dx <= 1 && !arrowFound; ++dx) {
            const int x0 = centreX + dx;
            const int y0 = centreY + dy;
            bool ok = true;
            for (int i = 0; i < 7; ++i)
                ok = ok && Display().ScreenPixel(x0 + i, y0) == 0x000000;
            // The rows are 7, 5, 3 and 1 pixels wide, so the fourth row has its single black pixel
            // at offset 3, under the middle of the top row.
            ok = ok && Display().ScreenPixel(x0 + 3, y0 + 3) == 0x000000;
            // The second row is black at offsets 1 to 5 only, which leaves offset 0 for the grey
            // corner. A solid black block would pass the two checks above but fail here.
            ok = ok && Display().ScreenPixel(x0, y0 + 1) == 0x808080;
            arrowFound = ok;
        }
    }
    EXPECT_TRUE(arrowFound) << "arrow not centred on the face";
}

// The second half is the control: the same click opens the popup once the owner is back, so the
// first click failed for want of an owner and not because it missed the button.
TEST_F(DropDownTest, AButtonWithoutOwnerIgnoresClicks) {
    Field().GetDropButton()->m_pOwner = nullptr;
    ClickDropButton();
    EXPECT_EQ(Popup(), nullptr);
    Field().GetDropButton()->m_pOwner = &Field();
    ClickDropButton();
    EXPECT_NE(Popup(), nullptr);
}

// SetShowButton has to come before AttachToDlgItem. Here the order is reversed, and the request
// must stay without effect even after the field has handled messages.
TEST_F(DropDownTest, AButtonAskedForAfterAttachmentIsNeverMade) {
    auto late = std::make_unique<CNaturalEdit>();
    ASSERT_TRUE(late->AttachToDlgItem(m_host.get(), vantrell::test::kTimeId));
    late->SetShowButton(TRUE);
    // Gives the new field something to handle and then drains the queue, so a button made late
    // would exist by the time of the checks.
    late->SetWindowText("x");
    Idle();
    EXPECT_EQ(late->GetDropButton(), nullptr);
    int buttons = 0;
    // Walks the dialog's children one by one, because GetDlgItem would return a single match and
    // hide a duplicate with the same id.
    for (CWnd* w = m_host->GetWindow(GW_CHILD); w != nullptr; w = w->GetWindow(GW_HWNDNEXT))
        buttons += w->GetDlgCtrlID() == 9191 ? 1 : 0;
    EXPECT_EQ(buttons, 1);
}

TEST_F(DropDownTest, AFieldDestroyedBeforeItsFirstMessageMakesNoButton) {
    auto early = std::make_unique<CNaturalEdit>();
    early->SetShowButton(TRUE);
    ASSERT_TRUE(early->AttachToDlgItem(m_host.get(), vantrell::test::kTimeId));
    // No messages are pumped between attaching and destroying, so a button that is due on the
    // field's first message has had no chance to appear. The Idle() that follows runs whatever is
    // still queued for the dead window.
    early->DestroyWindow();
    Idle();
    EXPECT_EQ(early->GetDropButton(), nullptr);
    int buttons = 0;
    for (CWnd* w = m_host->GetWindow(GW_CHILD); w != nullptr; w = w->GetWindow(GW_HWNDNEXT))
        buttons += w->GetDlgCtrlID() == 9191 ? 1 : 0;
    EXPECT_EQ(buttons, 1);  // the date field's own
}

TEST_F(DropDownTest, TheButtonFollowsTheFieldWhenItMovesOrChangesSize) {
    struct Case {
        int x, y, cx, cy;
    };
    const Case cases[] = {{5, 40, 120, 22}, {30, 3, 60, 18}, {0, 0, 200, 40}};
    for (const Case& c : cases) {
        Field().MoveWindow(c.x, c.y, c.cx, c.cy);
        CRect field;
        Field().GetWindowRect(&field);
        m_host->ScreenToClient(&field);
        CRect rc;
        // No Idle() comes between the move and this reading, so the button has to be repositioned
        // within the MoveWindow call itself.
        Field().GetDropButton()->GetWindowRect(&rc);
        m_host->ScreenToClient(&rc);
        // For the first case the field covers (5, 40) to (125, 62) in the dialog's client area, so
        // the button must cover (126, 41) to (142, 61): 16 wide and 2 shorter than the field.
        EXPECT_EQ(rc, CRect(field.right + 1, field.top + 1, field.right + 17, field.bottom - 1))
            << c.x << "," << c.y << " " << c.cx << "x" << c.cy;
    }
}

// ---- Opening -----------------------------------------------------------------------------------

TEST_F(DropDownTest, OpensUnderTheFieldOnTheMonthOfAValidDateWithThatDaySelected) {
    TypeIntoField("7/4/1998");
    ClickDropButton();
    EXPECT_EQ(FieldText(), "07/04/1998");  // the press on the button took the focus first
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(Popup()->IsWindowVisible());
    EXPECT_TRUE(Popup()->m_bTimerRunning);
    EXPECT_EQ(Popup()->m_pOwner, &Field());
    EXPECT_EQ(Calendar().m_nMonth, 7);
    EXPECT_EQ(Calendar().m_nYear, 1998);
    EXPECT_EQ(Calendar().GetSelectedDate(), Day(1998, 7, 4));
    EXPECT_EQ(Calendar().GetDlgCtrlID(), static_cast<int>(IDC_CALENDAR));
    EXPECT_TRUE(Calendar().m_bTodayButton && Calendar().m_bNoneButton && Calendar().m_bAutoFont);

    // Top-left 2 pixels left of the field's client area, on its bottom; the calendar covers it.
    CRect client;
    Field().GetClientRect(&client);
    Field().ClientToScreen(&client);
    CRect popup;
    Popup()->GetWindowRect(&popup);
    EXPECT_EQ(popup.TopLeft(), CPoint(client.left - 2, client.bottom));
    const CSize min = Calendar().GetMinSize();
    // The popup adds no frame of its own around the calendar: its whole window is the calendar's
    // minimum size.
    EXPECT_EQ(popup.Size(), min);
    CRect cal;
    Calendar().GetWindowRect(&cal);
    EXPECT_EQ(cal, popup);
}

TEST_F(DropDownTest, OpensOnTheCurrentMonthWithNothingSelectedForTextThatDoesNotParse) {
    for (const char* text : {"", "blue moon", "   "}) {
        SCOPED_TRACE(text);
        TypeIntoField(text);
        ClickDropButton();
        ASSERT_NE(Popup(), nullptr);
        // March 2003 comes from the session's clock, since these texts give no date to open on.
        EXPECT_EQ(Calendar().m_nMonth, 3);
        EXPECT_EQ(Calendar().m_nYear, 2003);
        EXPECT_TRUE(NothingSelected(Calendar()));
        // The click took the focus from the field, yet text that cannot be read as a date must
        // stay exactly as typed, blanks included.
        EXPECT_EQ(FieldText(), text);
        Field().HideDropDown();
    }
}

TEST_F(DropDownTest, ClickingTheButtonAgainOpensAFreshPopupForTheCurrentText) {
    TypeIntoField("12/25/2002");
    ClickDropButton();
    ASSERT_NE(Popup(), nullptr);
    // Keeps the handle, because Popup() will return the new popup after the second click and the
    // old window could no longer be asked about.
    const HWND first = Popup()->GetSafeHwnd();
    // The field's text changes behind the open popup, then the button is clicked again.
    Field().SetWindowText("2/1/2004");
    Idle();
    ClickDropButton();
    ASSERT_NE(Popup(), nullptr);
    EXPECT_FALSE(::IsWindow(first));
    EXPECT_EQ(Calendar().m_nMonth, 2);
    EXPECT_EQ(Calendar().m_nYear, 2004);
    EXPECT_EQ(Calendar().GetSelectedDate(), Day(2004, 2, 1));

    // Opening by program while one is open replaces it too.
    const HWND second = Popup()->GetSafeHwnd();
    Field().ShowDropDown();
    // Checked before Idle(), so the old window must already be gone when ShowDropDown returns.
    EXPECT_FALSE(::IsWindow(second));
    Idle();  // no close request of the old popup is left to close the new one
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(Popup()->IsWindowVisible());
}

// ---- Picking -----------------------------------------------------------------------------------

TEST_F(DropDownTest, PickingWritesTheFieldAndClosesThePopup) {
    struct Case {
        const char* what;
        const char* expected;
    };
    // The starting text, 3/2/2003, differs from all three results, so a field that was left
    // untouched cannot pass. The date for Today is the session clock's 14 March.
    const Case cases[] = {{"day", "03/20/2003"}, {"today", "03/14/2003"}, {"none", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TypeIntoField("3/2/2003");
        ClickDropButton();
        ASSERT_NE(Popup(), nullptr);
        const std::string what = c.what;
        if (what == "day")
            ClickAt(CellOnScreen(Day(2003, 3, 20)));
        else
            ClickAt(OnScreen(
                (what == "today" ? Calendar().m_rcToday : Calendar().m_rcNone).CenterPoint()));
        EXPECT_EQ(Popup(), nullptr);
        EXPECT_EQ(FieldText(), c.expected);
    }
}

TEST_F(DropDownTest, ADoubleClickOnADayPicksItOnceAndLeavesTheDialogAlone) {
    ClickDropButton();
    ASSERT_NE(Popup(), nullptr);
    const CPoint day = CellOnScreen(Day(2003, 3, 11));
    // Separates this double click from the click on the drop button, so the clicks are not counted
    // together.
    AdvanceTime(1000);
    // The first click can already close the popup, and the rest of the double click may then land
    // on the dialog beneath.
    Display().DoubleClick(day.x, day.y);
    Idle();
    AdvanceTime(100);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(FieldText(), "03/11/2003");
    EXPECT_TRUE(m_host->IsWindowVisible());
}

TEST_F(DropDownTest, ADragThatLeavesThePopupKeepsItOpenAndPicksTheLastDayUnderThePointer) {
    ClickDropButton();
    ASSERT_NE(Popup(), nullptr);
    const CPoint start = CellOnScreen(Day(2003, 3, 5));
    const CPoint last = CellOnScreen(Day(2003, 3, 27));
    AdvanceTime(1000);
    Display().PressButtonAt(start.x, start.y);
    Idle();
    Display().MoveMouse(last.x, last.y);
    Idle();
    Display().MoveMouse(700, 550);  // far outside, the button still down
    Idle();
    // Time for the watch to run with the button down and the pointer outside. A drag begun on a
    // day holds the mouse capture in the calendar, so this must not be taken for an outside press.
    AdvanceTime(200);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(Popup()->IsWindowVisible());
    // Nothing is written during the drag; the date goes into the field on release, with 27 March
    // as the last day the pointer crossed.
    EXPECT_EQ(FieldText(), "");
    Display().ReleaseButtonAt(700, 550);
    Idle();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(FieldText(), "03/27/2003");
}

// ---- Closing -----------------------------------------------------------------------------------

TEST_F(DropDownTest, ALeftPressOutsideClosesWithinOneWatchPeriod) {
    for (const char* where : {"field", "other button", "desktop", "drop button"}) {
        SCOPED_TRACE(where);
        Field().SetWindowText("3/2/2003");
        Idle();
        ClickDropButton();
        ASSERT_NE(Popup(), nullptr);
        const std::string w = where;
        const CPoint at = w == "field"          ? CentreOf(Field())
                          : w == "other button" ? CentreOf(*Other())
                          : w == "desktop"      ? CPoint(780, 580)
                                                : CentreOf(*Field().GetDropButton());
        AdvanceTime(1000);
        Display().PressButtonAt(at.x, at.y);
        Idle();
        // A press on the desktop reaches no window of ours: only the watch, at its next tick,
        // sees it. The others activate the dialog, which closes the popup at once.
        EXPECT_EQ(Popup() != nullptr, w == "desktop");
        AdvanceTime(CCalendarPopup::kWatchTimerMs);
        EXPECT_EQ(Popup(), nullptr);
        Display().ReleaseButtonAt(at.x, at.y);
        Idle();
        // The date shows with its zeros because the field rewrote 3/2/2003 when it lost the focus,
        // not because a day was picked.
        EXPECT_EQ(FieldText(), "03/02/2003");
        // Released on the drop button, the press was a click: a new popup opens.
        EXPECT_EQ(Popup() != nullptr, w == "drop button");
        // The drop button case ends with a new popup open; it has to go before the next round
        // starts.
        Field().HideDropDown();
    }
}

TEST_F(DropDownTest, APressInsideThatCapturesNothingLeavesThePopupOpen) {
    ClickDropButton();
    ASSERT_NE(Popup(), nullptr);
    const CPoint corner = OnScreen(CPoint(1, 1));
    AdvanceTime(1000);
    Display().PressButtonAt(corner.x, corner.y);
    Idle();
    // The button stays down while time passes, so the watch sees a held button without capture and
    // must go by the pointer's position.
    AdvanceTime(500);
    EXPECT_NE(Popup(), nullptr);
    Display().ReleaseButtonAt(corner.x, corner.y);
    Idle();
    AdvanceTime(100);
    EXPECT_NE(Popup(), nullptr);
    // Moving out with the button up closes nothing either.
    Display().MoveMouse(780, 580);
    Idle();
    AdvanceTime(100);
    EXPECT_NE(Popup(), nullptr);
}

TEST_F(DropDownTest, EscapeClosesAndLeavesTheTextAlone) {
    // Escape goes to the window that has the focus, so both routes are tried: with the focus where
    // opening leaves it, and with the focus in the calendar.
    for (bool calendarFocused : {false, true}) {
        SCOPED_TRACE(calendarFocused);
        Field().SetWindowText("blue moon");
        Idle();
        ClickDropButton();
        ASSERT_NE(Popup(), nullptr);
        if (calendarFocused) {
            ClickAt(OnScreen(CPoint(1, 1)));  // the calendar takes the focus on a press
            EXPECT_EQ(::GetFocus(), Calendar().GetSafeHwnd());
        }
        Display().KeyPress(VK_ESCAPE);
        Idle();
        EXPECT_EQ(Popup(), nullptr);
        EXPECT_EQ(FieldText(), "blue moon");
        // In a dialog Escape normally means Cancel, so a key that got past the popup could close
        // the host as well.
        EXPECT_TRUE(::IsWindow(m_host->GetSafeHwnd()));
        EXPECT_TRUE(m_host->IsWindowVisible());
    }
}

TEST_F(DropDownTest, ACloseRequestWithNothingOpenChangesNothing) {
    Field().SetWindowText("05/06/2007");
    Idle();
    // The sent message is handled inside this call, the posted one from the queue during Idle();
    // both have to cope with no popup.
    Field().SendMessage(WM_CLOSEDROPDOWN);
    Field().PostMessage(WM_CLOSEDROPDOWN);
    Idle();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(FieldText(), "05/06/2007");
    EXPECT_NE(Field().GetDropButton(), nullptr);
}

// ---- The month picker inside the popup ------------------------------------------------------

TEST_F(DropDownTest, ThePickerKeepsThePopupOpenFarOutsideAndItsReleaseClosesOnlyThePicker) {
    TypeIntoField("3/2/2003");
    ClickDropButton();
    ASSERT_NE(Popup(), nullptr);
    // The mouse button is still down after this call, and the picker lives only until it is
    // released.
    const CPoint title = HoldOnTheMonthTitle();
    ASSERT_TRUE(Calendar().m_bPickerActive);
    CMonthYearPicker* picker = Calendar().m_pPicker;
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->IsWindowVisible());

    // Far below: the list scrolls, the popup stays.
    Display().MoveMouse(title.x, 590);
    Idle();
    AdvanceTime(30 * 10);
    ASSERT_NE(Popup(), nullptr);
    // Ten ticks at two months per five ticks move the list four months on, so the middle row goes
    // from March to July.
    EXPECT_EQ(picker->m_nMonth, 7);  // two months per five ticks
    Display().ReleaseButtonAt(title.x, 590);
    Idle();
    AdvanceTime(100);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(Popup()->IsWindowVisible());
    EXPECT_EQ(Calendar().m_pPicker, nullptr);
    // Releasing below the list takes its last row: July plus three is October. Only the calendar's
    // month changes, and the field keeps its date.
    EXPECT_EQ(Calendar().m_nMonth, 10);  // the last row, three after the middle
    EXPECT_EQ(Calendar().m_nYear, 2003);
    EXPECT_EQ(FieldText(), "03/02/2003");

    // The popup has the keyboard again: Escape still closes it.
    Display().KeyPress(VK_ESCAPE);
    Idle();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_TRUE(m_host->IsWindowVisible());
}

// ---- Release -----------------------------------------------------------------------------------

TEST_F(DropDownTest, DestroyingTheFieldWindowReleasesTheButtonAndTheOpenPopup) {
    ClickDropButton();
    ASSERT_NE(Popup(), nullptr);
    // Both handles are saved now, since the field drops its button pointer when its window is
    // destroyed.
    const HWND button = Field().GetDropButton()->GetSafeHwnd();
    const HWND popup = Popup()->GetSafeHwnd();
    Field().DestroyWindow();
    EXPECT_EQ(Field().GetDropButton(), nullptr);
    EXPECT_FALSE(::IsWindow(button));
    // The popup is out of sight and watches no more; the object goes with the field object.
    EXPECT_FALSE(::IsWindowVisible(popup));
    // Popup() still returns an object here: destroying the field's window hides the popup and
    // stops its timer, and its window lives until m_date is reset.
    EXPECT_FALSE(Popup()->m_bTimerRunning);
    Idle();
    m_date.reset();
    EXPECT_FALSE(::IsWindow(popup));
    // Delivers anything still queued after the field object is gone; a message that reached the
    // freed popup would show up here.
    Idle();
}

TEST_F(DropDownTest, ClosingTheDialogWithThePopupOpenLeavesNothingBehind) {
    ClickDropButton();
    ASSERT_NE(Popup(), nullptr);
    const HWND popup = Popup()->GetSafeHwnd();
    m_host->DestroyWindow();
    // Unlike destroying the field alone, destroying the dialog takes the popup's window with it,
    // before the field object is released.
    Idle();
    EXPECT_FALSE(::IsWindow(popup));
    m_date.reset();
}

TEST_F(DropDownTest, OpeningAndClosingTenThousandTimesLeavesNoWindowBehind) {
    Field().SetWindowText("3/2/2003");
    Idle();
    for (int i = 0; i < 10000; ++i) {
        Field().ShowDropDown();
        if (i % 2 == 0) {
            // Even rounds close by the Escape key and odd rounds by the close request to the
            // field, 5000 each, so both paths are repeated.
            Popup()->PostMessage(WM_KEYDOWN, VK_ESCAPE, 1);
        } else {
            Field().PostMessage(WM_CLOSEDROPDOWN);
        }
        Idle();
        ASSERT_EQ(Popup(), nullptr) << i;
    }
    // A round that left even one message behind would show here as a count above zero.
    EXPECT_EQ(m_session.Manager().Queue().PostedCount(), 0u);
}

TEST_F(DropDownTest, EscapeWhileTheButtonIsStillHeldClosesCleanly) {
    for (const char* held : {"day", "title", "today"}) {
        SCOPED_TRACE(held);
        Field().SetWindowText("3/2/2003");
        Idle();
        ClickDropButton();
        ASSERT_NE(Popup(), nullptr);
        const std::string h = held;
        const CPoint at = h == "day"     ? CellOnScreen(Day(2003, 3, 9))
                          : h == "title" ? MonthTitleOnScreen()
                                         : OnScreen(Calendar().m_rcToday.CenterPoint());
        AdvanceTime(1000);
        Display().PressButtonAt(at.x, at.y);
        Idle();
        AdvanceTime(100);
        // All three spots must really hold the capture; otherwise Escape would not be tested in
        // the middle of a press.
        ASSERT_EQ(::GetCapture(), Calendar().GetSafeHwnd());
        Display().KeyPress(VK_ESCAPE);
        Idle();
        EXPECT_EQ(Popup(), nullptr);
        EXPECT_EQ(::GetCapture(), nullptr);
        // The release arrives after the popup has closed. It must not finish the pick: in the day
        // case that would put 03/09/2003 in the field.
        Display().ReleaseButtonAt(at.x, at.y);
        Idle();
        AdvanceTime(100);
        EXPECT_EQ(FieldText(), "03/02/2003");
        EXPECT_EQ(Popup(), nullptr);
    }
}

TEST_F(DropDownTest, APressTooShortForTheWatchStillClosesWhenItActivatesTheDialog) {
    for (const char* where : {"other button", "field", "dialog"}) {
        SCOPED_TRACE(where);
        ClickDropButton();
        ASSERT_NE(Popup(), nullptr);
        const std::string w = where;
        CRect dialog;
        m_host->GetWindowRect(&dialog);
        const CPoint at = w == "other button" ? CentreOf(*Other())
                          : w == "field"      ? CentreOf(Field())
                                              : CPoint(dialog.right - 10, dialog.bottom - 10);
        AdvanceTime(1000);
        // The button is up again before time moves on, so a timer that polls it sees nothing. Only
        // the activation of the dialog can close the popup here.
        Display().Click(at.x, at.y);  // press and release at one instant
        Idle();
        EXPECT_EQ(Popup(), nullptr);
        // Lets further watch periods pass, to show that nothing opens the popup again.
        AdvanceTime(100);
        EXPECT_EQ(Popup(), nullptr);
    }
}
