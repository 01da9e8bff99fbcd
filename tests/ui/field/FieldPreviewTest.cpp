// The live preview under a date field: it follows the typing after a pause on the program's
// clock, says what the text will become, never takes the keyboard, stays clear of the drop
// button and goes on focus loss, on Escape and when the calendar opens. On the headless display
// at Friday 14 March 2003.

#include <gtest/gtest.h>

#include "DropDownFixture.h"
#include "platform/windows/WinApi.h"
#include "ui/field/DatePreview.h"

using vantrell::AdvanceTime;
using vantrell::InputEvent;
using vantrell::test::DropDownTest;

namespace {

class PreviewTest : public DropDownTest {
protected:
    CDatePreview* Preview() { return Field().GetPreview(); }
    std::string PreviewText() { return Preview() != nullptr ? Preview()->GetText().Str() : ""; }
    CRect RectOf(const CWnd& wnd) {
        CRect r;
        wnd.GetWindowRect(&r);
        return r;
    }
    // Counts the pixels of a system colour inside a window's client area as the screen shows
    // it (the screen is 0x00RRGGBB).
    int CountOnScreen(const CWnd& wnd, int colorIndex) {
        m_session.Manager().PresentPending();
        const COLORREF c = GetSysColor(colorIndex);
        const std::uint32_t rgb = (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
                                  (static_cast<std::uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
        CRect r;
        wnd.GetClientRect(&r);
        wnd.ClientToScreen(&r);
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += Display().ScreenPixel(x, y) == rgb;
        return n;
    }
};

}  // namespace

TEST_F(PreviewTest, AppearsAfterThePauseInTypingAndSaysWhatTheTextWillBecome) {
    TypeIntoField("christmas");
    EXPECT_EQ(Preview(), nullptr) << "not while typing";
    AdvanceTime(CNaturalEdit::kPreviewDelayMs - 1);
    EXPECT_EQ(Preview(), nullptr);
    AdvanceTime(1);
    ASSERT_NE(Preview(), nullptr);
    EXPECT_EQ(PreviewText(), "Thu 12/25/2003");
    EXPECT_TRUE(Preview()->IsUnderstood());
    EXPECT_EQ(FieldText(), "christmas") << "the field itself is rewritten only when left";

    // It never has the keyboard or the activation, and sits under the field, clear of the
    // button beside it.
    EXPECT_EQ(::GetFocus(), Field().GetSafeHwnd());
    EXPECT_EQ(::GetActiveWindow(), m_host->GetSafeHwnd());
    const CRect preview = RectOf(*Preview());
    const CRect field = RectOf(Field());
    EXPECT_EQ(preview.top, field.bottom);
    EXPECT_EQ(preview.left, field.left);
    CRect overlap;
    EXPECT_FALSE(overlap.IntersectRect(preview, RectOf(*Field().GetDropButton())));
    EXPECT_GT(CountOnScreen(*Preview(), COLOR_INFOBK), 0);

    // More typing takes it away at once; the pause brings it back for the new text, in grey
    // when the text is not understood.
    Display().TypeText("x");
    Idle();
    EXPECT_EQ(Preview(), nullptr);
    AdvanceTime(CNaturalEdit::kPreviewDelayMs);
    ASSERT_NE(Preview(), nullptr);
    EXPECT_EQ(PreviewText(), CNaturalEdit::kNotUnderstood);
    EXPECT_FALSE(Preview()->IsUnderstood());
    EXPECT_GT(CountOnScreen(*Preview(), COLOR_GRAYTEXT), 0);
    EXPECT_EQ(CountOnScreen(*Preview(), COLOR_INFOTEXT), 0);
}

TEST_F(PreviewTest, GoesOnFocusLossOnEscapeAndWhenTheCalendarOpens) {
    for (const char* how : {"tab", "escape", "alt+down", "drop button"}) {
        SCOPED_TRACE(how);
        TypeIntoField("blue moon");
        AdvanceTime(CNaturalEdit::kPreviewDelayMs);
        ASSERT_NE(Preview(), nullptr);
        const std::string h = how;
        if (h == "tab") {
            Display().KeyPress(VK_TAB);
        } else if (h == "escape") {
            Display().KeyPress(VK_ESCAPE);
        } else if (h == "alt+down") {
            Display().KeyDown(VK_MENU, 0, InputEvent::kAlt);
            Display().KeyPress(VK_DOWN, 0, InputEvent::kAlt);
            Display().KeyUp(VK_MENU);
        } else {
            ClickDropButton();
        }
        Idle();
        EXPECT_EQ(Preview(), nullptr);
        EXPECT_EQ(FieldText(), "blue moon");
        AdvanceTime(1000);
        EXPECT_EQ(Preview(), nullptr) << "no pause left running";
        // Escape only took the preview away: the dialog is still there, the field keeps the
        // keyboard.
        EXPECT_TRUE(m_host->IsWindowVisible());
        if (h == "escape") {
            EXPECT_EQ(::GetFocus(), Field().GetSafeHwnd());
        }
        Field().HideDropDown();
    }
}

TEST_F(PreviewTest, APressOnThePreviewLeavesTheKeyboardInTheField) {
    TypeIntoField("tomorrow");
    AdvanceTime(CNaturalEdit::kPreviewDelayMs);
    ASSERT_NE(Preview(), nullptr);
    ClickAt(RectOf(*Preview()).CenterPoint());
    EXPECT_EQ(::GetFocus(), Field().GetSafeHwnd());
    EXPECT_EQ(::GetActiveWindow(), m_host->GetSafeHwnd());
    EXPECT_EQ(FieldText(), "tomorrow");
}

TEST_F(PreviewTest, NearTheBottomOfTheWorkAreaItShowsAboveTheField) {
    CRect field = RectOf(Field());
    Display().SetWorkArea(CRect(0, 0, 800, field.bottom + 5));
    TypeIntoField("today");
    AdvanceTime(CNaturalEdit::kPreviewDelayMs);
    ASSERT_NE(Preview(), nullptr);
    EXPECT_EQ(RectOf(*Preview()).bottom, field.top);
}

TEST_F(PreviewTest, TurnedOffThereIsNone) {
    Field().EnablePreview(FALSE);
    EXPECT_FALSE(Field().IsPreviewEnabled());
    TypeIntoField("christmas");
    AdvanceTime(2000);
    EXPECT_EQ(Preview(), nullptr);
    // Turning it off while it shows takes it away.
    Field().EnablePreview(TRUE);
    Display().TypeText(" eve");
    Idle();
    AdvanceTime(CNaturalEdit::kPreviewDelayMs);
    ASSERT_NE(Preview(), nullptr);
    Field().EnablePreview(FALSE);
    EXPECT_EQ(Preview(), nullptr);
}

TEST_F(PreviewTest, BlankTextShowsNothingAndAnUnfocusedFieldNeverPreviews) {
    TypeIntoField("   ");
    AdvanceTime(1000);
    EXPECT_EQ(Preview(), nullptr);
    // Written by the program while another control has the keyboard.
    ClickAt(CentreOf(*Other()));
    Field().SetWindowText("christmas");
    Idle();
    AdvanceTime(1000);
    EXPECT_EQ(Preview(), nullptr);
    EXPECT_EQ(FieldText(), "12/25/2003");
}

TEST_F(PreviewTest, PreviewTextFollowsTheModeAndTheFormat) {
    struct Case {
        int mode;
        const char* format;
        const char* text;
        const char* expected;
        BOOL understood;
    };
    const Case cases[] = {
        {2, "%m/%d/%Y", "christmas", "Thu 12/25/2003", TRUE},
        {2, "%m/%d/%Y", "2 weeks from now", "Fri 03/28/2003", TRUE},
        {2, "%A %d %B", "tomorrow", "Saturday 15 March", TRUE},  // the format names the day
        {2, "%m/%d/%Y", "blue moon", "not understood", FALSE},
        {1, "%I:%M %p", "noon", "12:00 PM", TRUE},
        {1, "%I:%M %p", "half past 7", "07:30 AM", TRUE},
        {1, "%I:%M %p", "christmas", "not understood", FALSE},
    };
    for (const Case& c : cases) {
        Field().SetParseMode(c.mode);
        Field().SetFormat(c.format);
        BOOL understood = !c.understood;
        EXPECT_EQ(Field().PreviewText(c.text, &understood), c.expected) << c.text;
        EXPECT_EQ(understood, c.understood) << c.text;
    }
}
