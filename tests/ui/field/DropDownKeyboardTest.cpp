// The drop-down from the keyboard and where the keyboard goes when it closes: Alt+Down and F4
// open the calendar, the keys pick a day, and the field has the keyboard again after every
// close that happened inside the popup. Also where the popup is placed near the edges of the
// work area, and the arrow picture the field brings along.

#include <gtest/gtest.h>

#include "DropDownFixture.h"
#include "platform/drawing/CBitmap.h"
#include "platform/windows/WinApi.h"

using vantrell::AdvanceTime;
using vantrell::InputEvent;
using vantrell::Resources;
using vantrell::test::Day;
using vantrell::test::DropDownTest;

namespace {

class DropDownKeys : public DropDownTest {
protected:
    void AltDown() {
        Display().KeyDown(VK_MENU, 0, InputEvent::kAlt);
        Display().KeyPress(VK_DOWN, 0, InputEvent::kAlt);
        Display().KeyUp(VK_MENU);
        Idle();
    }
    void Key(UINT vk) {
        Display().KeyPress(vk);
        Idle();
    }
    bool FieldHasFocus() const { return ::GetFocus() == m_date->GetSafeHwnd(); }
    void MoveDialogTo(int x, int y) {
        m_host->SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        Idle();
    }
    CRect FieldClient() {
        CRect r;
        Field().GetClientRect(&r);
        Field().ClientToScreen(&r);
        return r;
    }
    CRect PopupRect() {
        CRect r;
        Popup()->GetWindowRect(&r);
        return r;
    }
};

}  // namespace

TEST_F(DropDownKeys, AltDownOrF4OpenTheCalendarAndArrowsPlusEnterPickADay) {
    for (UINT opener : {VK_DOWN, VK_F4}) {
        SCOPED_TRACE(opener == VK_DOWN ? "Alt+Down" : "F4");
        TypeIntoField("3/2/2003");
        ASSERT_TRUE(FieldHasFocus());
        if (opener == VK_DOWN)
            AltDown();
        else
            Key(VK_F4);
        ASSERT_NE(Popup(), nullptr);
        EXPECT_TRUE(Popup()->IsWindowVisible());
        EXPECT_EQ(FieldText(), "03/02/2003");  // the field was left, and reformatted
        EXPECT_EQ(::GetFocus(), Calendar().GetSafeHwnd());
        Key(VK_RIGHT);
        Key(VK_DOWN);
        EXPECT_EQ(Calendar().m_dtSelStart, Day(2003, 3, 10));
        EXPECT_EQ(FieldText(), "03/02/2003") << "moving picks nothing";
        Key(VK_RETURN);
        EXPECT_EQ(Popup(), nullptr);
        EXPECT_EQ(FieldText(), "03/10/2003");
        EXPECT_TRUE(FieldHasFocus());
    }
}

TEST_F(DropDownKeys, TheKeysCrossMonthEndsAndEscapeLeavesTheTextAlone) {
    TypeIntoField("3/30/2003");
    AltDown();
    ASSERT_NE(Popup(), nullptr);
    Key(VK_DOWN);  // April 6th: the calendar pages to April
    EXPECT_EQ(Calendar().m_nMonth, 4);
    Key(VK_NEXT);
    Key(VK_END);
    EXPECT_EQ(Calendar().m_dtSelStart, Day(2003, 5, 31));
    Key(VK_ESCAPE);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(FieldText(), "03/30/2003");
    EXPECT_TRUE(FieldHasFocus());
    EXPECT_TRUE(m_host->IsWindowVisible());
}

TEST_F(DropDownKeys, AFieldWithoutAButtonOpensNothing) {
    CNaturalEdit time;
    ASSERT_TRUE(time.AttachToDlgItem(m_host.get(), vantrell::test::kTimeId));
    time.SetParseMode(static_cast<int>(VAR_TIMEVALUEONLY));
    ClickAt(CentreOf(time));
    AltDown();
    Key(VK_F4);
    EXPECT_EQ(time.GetDropDown(), nullptr);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(::GetFocus(), time.GetSafeHwnd());
    time.UnsubclassWindow();
}

TEST_F(DropDownKeys, EveryCloseFromInsideThePopupGivesTheKeyboardBackToTheField) {
    for (const char* how : {"day", "today", "none", "escape"}) {
        SCOPED_TRACE(how);
        TypeIntoField("3/2/2003");
        ClickDropButton();  // the press put the keyboard on the button
        ASSERT_NE(Popup(), nullptr);
        const std::string h = how;
        if (h == "day")
            ClickAt(CellOnScreen(Day(2003, 3, 20)));
        else if (h == "today")
            ClickAt(OnScreen(Calendar().m_rcToday.CenterPoint()));
        else if (h == "none")
            ClickAt(OnScreen(Calendar().m_rcNone.CenterPoint()));
        else
            Key(VK_ESCAPE);
        ASSERT_EQ(Popup(), nullptr);
        EXPECT_TRUE(FieldHasFocus());
        // Typing goes to the field, not to the button, and replaces the whole text.
        Display().TypeText("x");
        Idle();
        EXPECT_EQ(FieldText(), "x");
        EXPECT_EQ(Popup(), nullptr);
    }
}

TEST_F(DropDownKeys, APressOnAnotherControlKeepsTheKeyboardThere) {
    ClickDropButton();
    ASSERT_NE(Popup(), nullptr);
    ClickAt(CentreOf(*Other()));
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(::GetFocus(), Other()->GetSafeHwnd());
}

TEST_F(DropDownKeys, NearTheBottomTheCalendarOpensAboveTheFieldFullyOnTheScreen) {
    MoveDialogTo(20, 520);
    ClickDropButton();
    ASSERT_NE(Popup(), nullptr);
    const CRect popup = PopupRect();
    const CRect anchor = FieldClient();
    EXPECT_EQ(popup.bottom, anchor.top);
    EXPECT_EQ(popup.left, anchor.left - 2);
    EXPECT_GE(popup.top, 0);
    EXPECT_EQ(popup.Size(), Calendar().GetMinSize());
    // Still a working calendar there: a day picked goes into the field.
    ClickAt(CellOnScreen(Day(2003, 3, 19)));
    EXPECT_EQ(FieldText(), "03/19/2003");
}

TEST_F(DropDownKeys, NearTheRightEdgeTheCalendarShiftsLeft) {
    MoveDialogTo(700, 20);
    ClickDropButton();
    ASSERT_NE(Popup(), nullptr);
    const CRect popup = PopupRect();
    EXPECT_EQ(popup.right, 800);
    EXPECT_EQ(popup.top, FieldClient().bottom);
}

TEST_F(DropDownKeys, ThePanelsOfTheWorkAreaCountAsTheEdge) {
    // Room enough on the screen below the field, but a panel covers the bottom 200 pixels.
    MoveDialogTo(20, 200);
    Display().SetWorkArea(CRect(0, 0, 800, 400));
    ClickDropButton();
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(PopupRect().bottom, FieldClient().top);
    Field().HideDropDown();
    Display().SetWorkArea(CRect());
    ClickDropButton();
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(PopupRect().top, FieldClient().bottom);
}

TEST_F(DropDownKeys, TheFieldBringsItsOwnArrowAndKeepsAProgramsOwn) {
    struct Case {
        const char* what;
        bool programRegisters;
        int width, height;
    };
    const Case cases[] = {{"nothing registered", false, 7, 4}, {"the program's", true, 5, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Resources::UnregisterBitmap(CDropButton::kArrowBitmapId);
        if (c.programRegisters)
            Resources::RegisterBitmap(
                CDropButton::kArrowBitmapId,
                Resources::PixelsFromRows({"00000", ".000.", "..0.."},
                                          {{'0', RGB(0, 0, 0)}, {'.', RGB(192, 192, 192)}}));
        CNaturalEdit other;
        other.SetShowButton(TRUE);
        ASSERT_TRUE(other.AttachToDlgItem(m_host.get(), vantrell::test::kTimeId));
        Idle();
        ASSERT_NE(other.GetDropButton(), nullptr);
        BITMAP info{};
        ASSERT_NE(other.GetDropButton()->m_bitmap.GetBitmap(&info), 0);
        EXPECT_EQ(info.bmWidth, c.width);
        EXPECT_EQ(info.bmHeight, c.height);
        other.UnsubclassWindow();  // the edit stays for the next case; the button goes
    }
}
