/*
 * Drives a date field and a time field the way a person and a program would, and checks the text
 * they end up showing. Typed text is left alone until the focus goes; text written to an unfocused
 * field is replaced only when the message queue runs, so those tests call Idle() between writing
 * and checking. Other tests use a field without a window for the parse settings, attach one to a
 * second dialog's control, let a field go while messages are queued for it, and compare screen
 * pixels. Expected values take today as 12/22/2026.
 */
#include <gtest/gtest.h>

#include "FieldFixture.h"

namespace vantrell::test {
namespace {

// ---- Focus loss: what a person sees after typing and leaving the field ------------------------

struct TypedCase {
    const char* typed;
    const char* shown;  // after Tab
};

TEST_F(FieldTest, DateFieldRewritesParsedPhrasesAsMonthDayYear) {
    // Relative phrases count from 12/22/2026, so next week is 22 + 7 = 29. Blanks around a phrase
    // and capitals do not stop it from parsing, and a date already in figures is padded: 1/5/2003
    // becomes 01/05/2003.
    const TypedCase cases[] = {
        {"tomorrow", "12/23/2026"},  {"yesterday", "12/21/2026"},     {"today", "12/22/2026"},
        {"next week", "12/29/2026"}, {"   Tomorrow  ", "12/23/2026"}, {"3/14/2002", "03/14/2002"},
        {"1/5/2003", "01/05/2003"},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // The field still holds the previous case's result here, so TypeInto has to replace the
        // contents and not add to them.
        TypeInto(*m_date, c.typed);
        EXPECT_EQ(TextOf(*m_date), c.typed) << "rewritten while the field had the focus";
        PressTab();
        EXPECT_TRUE(HasFocus(*m_time));
        EXPECT_EQ(TextOf(*m_date), c.shown);
    }
}

TEST_F(FieldTest, TimeFieldRewritesParsedPhrasesAsTwelveHourClock) {
    // A bare 6 lands in the afternoon while half past 7 stays in the morning, because hours below
    // 7 are read as PM. 14:30 needs no such rule: 14 - 12 gives 02:30 PM.
    const TypedCase cases[] = {
        {"noon", "12:00 PM"},        {"midnight", "12:00 AM"},   {"6", "06:00 PM"},
        {"half past 7", "07:30 AM"}, {"15 after 8", "08:15 AM"}, {"14:30", "02:30 PM"},
        {"7 p.m.", "07:00 PM"},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.typed);
        TypeInto(*m_time, c.typed);
        PressTab();
        EXPECT_FALSE(HasFocus(*m_time));
        EXPECT_EQ(TextOf(*m_time), c.shown);
    }
}

// The focus leaves through the mouse here, so the rewrite must depend on losing the focus and not
// on the Tab key.
TEST_F(FieldTest, ClickingOutReformatsLikeTabbingOut) {
    TypeInto(*m_date, "tomorrow");
    ClickOn(*m_host->GetDlgItem(kButtonId));
    EXPECT_EQ(TextOf(*m_date), "12/23/2026");
}

TEST_F(FieldTest, TextThatDoesNotParseStaysCharacterForCharacter) {
    // Blanks are kept where they were typed; empty and blank-only texts stay as they are.
    const char* kept[] = {"not a date", "  two  blanks  ", "32/13/2026", "tomorow", "", "   "};
    for (const char* text : kept) {
        SCOPED_TRACE(std::string("'") + text + "'");
        TypeInto(*m_date, text);
        PressTab();
        EXPECT_EQ(TextOf(*m_date), text);
        TypeInto(*m_time, text);
        PressTab();
        EXPECT_EQ(TextOf(*m_time), text);
    }
}

// Both phrases parse in the other field, as the tests above show. What is refused is the kind of
// value, and a refused phrase stays as typed.
TEST_F(FieldTest, ATimeIsNoDateForTheDateField) {
    TypeInto(*m_date, "noon");
    PressTab();
    EXPECT_EQ(TextOf(*m_date), "noon");
    TypeInto(*m_time, "tomorrow");
    PressTab();
    EXPECT_EQ(TextOf(*m_time), "tomorrow");
}

// ---- Text written from outside -----------------------------------------------------------

TEST_F(FieldTest, TextSetWhileUnfocusedIsNormalisedOneQueuePassLater) {
    // Takes the focus off the date field first, because a focused field leaves outside text alone
    // until the focus goes.
    ClickOn(*m_time);
    m_date->SetWindowText("tomorrow");
    EXPECT_EQ(TextOf(*m_date), "tomorrow") << "replaced inside its own change notification";
    // Handles the queued WM_APPLYTEXT, which brings the rewritten text after SetWindowText has
    // returned.
    Idle();
    EXPECT_EQ(TextOf(*m_date), "12/23/2026");
    // The field's own write is not normalised again: nothing more is queued for it.
    MSG msg;
    EXPECT_FALSE(
        ::PeekMessage(&msg, m_date->GetSafeHwnd(), WM_APPLYTEXT, WM_APPLYTEXT, PM_NOREMOVE));
    Idle();
    EXPECT_EQ(TextOf(*m_date), "12/23/2026");
}

// Text must not change under the caret, even after the queue has run. The pending rewrite is made
// up for when Tab takes the focus away.
TEST_F(FieldTest, TextSetWhileFocusedIsLeftUntilTheFocusGoes) {
    ClickOn(*m_date);
    ASSERT_TRUE(HasFocus(*m_date));
    m_date->SetWindowText("tomorrow");
    Idle();
    EXPECT_EQ(TextOf(*m_date), "tomorrow");
    PressTab();
    EXPECT_EQ(TextOf(*m_date), "12/23/2026");
}

TEST_F(FieldTest, UnparseableTextSetFromOutsideStaysAsWritten) {
    ClickOn(*m_time);
    m_date->SetWindowText("  some day  ");
    // Without this the check would prove nothing, since no rewrite can happen before the queue
    // runs.
    Idle();
    EXPECT_EQ(TextOf(*m_date), "  some day  ");
}

// ---- SetDate and GetDate ---------------------------------------------------------------------

TEST_F(FieldTest, SetDateWritesTheValueInTheDisplayFormat) {
    ClickOn(*m_time);
    // SetDate formats the value itself, so the text is complete before the queue runs; the second
    // check shows that a later pass leaves it alone.
    m_date->SetDate(COleDateTime(2003, 1, 5, 0, 0, 0));
    EXPECT_EQ(TextOf(*m_date), "01/05/2003");
    Idle();
    EXPECT_EQ(TextOf(*m_date), "01/05/2003");
    ClickOn(*m_date);
    // 12/30/1899 is day zero of COleDateTime, so this value is a time of day alone, noon being
    // 0.5.
    m_time->SetDate(COleDateTime(1899, 12, 30, 12, 0, 0));
    Idle();
    EXPECT_EQ(TextOf(*m_time), "12:00 PM");
}

TEST_F(FieldTest, SetDateWithAValueThatIsNotValidEmptiesTheField) {
    ClickOn(*m_time);
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    COleDateTime null;
    null.SetStatus(COleDateTime::null);
    for (const COleDateTime& value : {invalid, null}) {
        // Fills the field again in each round, so that the empty text below comes from this
        // SetDate and not from the round before.
        m_date->SetWindowText("12/23/2026");
        Idle();
        m_date->SetDate(value);
        EXPECT_EQ(TextOf(*m_date), "");
        Idle();
        EXPECT_EQ(TextOf(*m_date), "");
    }
}

TEST_F(FieldTest, GetDateParsesTheTextWithoutChangingIt) {
    ClickOn(*m_time);
    m_date->SetWindowText("");
    Idle();
    // With the focus in the field the phrase stays as written, so GetDate has the raw text to
    // parse and the last check can tell whether it was touched.
    ClickOn(*m_date);
    m_date->SetWindowText("tomorrow");
    CNaturalDateTime date = m_date->GetDate();
    EXPECT_EQ(date.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(date.GetYear(), 2026);
    EXPECT_EQ(date.GetMonth(), 12);
    EXPECT_EQ(date.GetDay(), 23);
    EXPECT_EQ(date.GetHourRule(), 0);
    EXPECT_EQ(date.GetMorningStartHour(), 7);
    EXPECT_EQ(TextOf(*m_date), "tomorrow");

    // Empty and blank texts give the status invalid, not null, just like words that do not parse.
    for (const char* text : {"no such day", "", "   "}) {
        m_date->SetWindowText(text);
        EXPECT_EQ(m_date->GetDate().GetStatus(), COleDateTime::invalid) << text;
        EXPECT_EQ(TextOf(*m_date), text);
    }
}

TEST_F(FieldTest, ReformatTextFollowsFormatAndParseMode) {
    CNaturalEdit field;  // needs no window
    EXPECT_EQ(field.GetFormat(), "%m/%d/%Y");
    EXPECT_EQ(field.GetParseMode(), 0);
    struct Case {
        int mode;
        const char* format;
        const char* text;
        const char* result;
    };
    // Mode 2 reads dates, so noon comes back unchanged; mode 1 reads times; mode 0 takes either,
    // and the format decides what is shown. The text comes back unchanged both when nothing parses
    // and when the parsed value is not valid.
    const Case cases[] = {
        {2, "%m/%d/%Y", "tomorrow", "12/23/2026"},
        {2, "%Y-%m-%d", "tomorrow", "2026-12-23"},
        {2, "%m/%d/%Y", "noon", "noon"},
        {1, "%I:%M %p", "noon", "12:00 PM"},
        {1, "%I:%M %p", "799", "799"},  // parses, but to a value that is not valid
        {0, "%m/%d/%Y", "tomorrow", "12/23/2026"},
        {0, "%I:%M %p", "half past 7", "07:30 AM"},
        {7, "%m/%d/%Y", "tomorrow", "12/23/2026"},  // stored without a range test
        {2, "%m/%d/%Y", "", ""},
    };
    for (const Case& c : cases) {
        field.SetParseMode(c.mode);
        field.SetFormat(c.format);
        EXPECT_EQ(field.GetParseMode(), c.mode);
        EXPECT_EQ(field.GetFormat(), c.format);
        EXPECT_EQ(field.ReformatText(c.text), c.result) << c.mode << " " << c.text;
    }
}

TEST_F(FieldTest, TheFieldParsesWithItsGrammarSeedUnlessToldOtherwise) {
    CNaturalEdit field;
    field.SetParseMode(2);
    EXPECT_EQ(field.GetGrammar(), vantrell::core::Grammar::Seed);
    // The exact grammar reads the count word A as 0, and knows no "end of next month".
    EXPECT_EQ(field.ReformatText("a week ago"), "12/22/2026");
    EXPECT_EQ(field.ReformatText("end of next month"), "end of next month");

    field.SetGrammar(vantrell::core::Grammar::Extended);
    EXPECT_EQ(field.GetGrammar(), vantrell::core::Grammar::Extended);
    // Here A counts as 1, so 12/22 less 7 days is 12/15. The month after December lies in the next
    // year, hence 01/31/2027.
    EXPECT_EQ(field.ReformatText("a week ago"), "12/15/2026");
    EXPECT_EQ(field.ReformatText("end of next month"), "01/31/2027");
    field.SetParseMode(1);
    field.SetFormat("%I:%M %p");
    // The 3 is below 7 and so means 15:00; a quarter less is 14:45. The phrase after it names no
    // definite count and stays as it is, even in the extended grammar.
    EXPECT_EQ(field.ReformatText("quarter to 3"), "02:45 PM");
    EXPECT_EQ(field.ReformatText("few minutes from now"), "few minutes from now");

}

TEST_F(FieldTest, GetDateParsesWithTheFieldsGrammar) {
    // The grammar has to reach GetDate as well as ReformatText. In a week from 12/22 is 22 + 7 =
    // 29.
    m_date->SetGrammar(vantrell::core::Grammar::Extended);
    m_date->SetWindowText("in a week");
    const CNaturalDateTime date = m_date->GetDate();
    ASSERT_EQ(date.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(date.GetDay(), 29);
}

// ---- Attachment ---------------------------------------------------------------------------

TEST_F(FieldTest, AttachToDlgItemRefusesMissingOrDeadWindows) {
    // One field makes every attempt, and a refused one must leave it without a window.
    CNaturalEdit field;
    EXPECT_FALSE(field.AttachToDlgItem(nullptr, kDateId));
    EXPECT_FALSE(field.AttachToDlgItem(m_host.get(), 4242));  // no such control
    EXPECT_EQ(field.GetSafeHwnd(), nullptr);

    CDialog other;
    DialogTemplate layout = FieldHostTemplate();
    ASSERT_TRUE(other.CreateIndirect(layout, nullptr));
    CWnd* child = other.GetDlgItem(kButtonId);
    ASSERT_NE(child, nullptr);
    child->DestroyWindow();
    EXPECT_FALSE(field.AttachToDlgItem(&other, kButtonId));  // the control is gone
    // This ends the window but not the C++ object, so &other is still a usable pointer to a dialog
    // without a window.
    other.DestroyWindow();
    EXPECT_FALSE(field.AttachToDlgItem(&other, kDateId));  // the parent is gone
    EXPECT_EQ(field.GetSafeHwnd(), nullptr);
}

TEST_F(FieldTest, AnAttachedFieldSeesItsControlsMessagesFirst) {
    CDialog other;
    DialogTemplate layout = FieldHostTemplate();
    ASSERT_TRUE(other.CreateIndirect(layout, nullptr));
    CNaturalEdit field;
    field.SetParseMode(2);
    ASSERT_TRUE(field.AttachToDlgItem(&other, kDateId));
    EXPECT_EQ(field.GetSafeHwnd(), other.GetDlgItem(kDateId)->GetSafeHwnd());
    ClickOn(field);
    Display().TypeText("today");
    PressTab();
    EXPECT_EQ(TextOf(field), "12/22/2026");
    // Locals are destroyed in reverse order, so field would go before other. Destroying the dialog
    // here makes the window go while both objects are still alive.
    other.DestroyWindow();
}

// ---- Lifetime: a normalisation still queued when the field goes away ------------------------

TEST_F(FieldTest, AFieldDestroyedWithANormalisationQueuedLeaksNothingAndIsNotTouched) {
    ClickOn(*m_time);
    m_date->SetWindowText("tomorrow");
    m_date->SetWindowText("yesterday");
    // Read before the reset, because the handle is then all that is left to check that the window
    // went with its object.
    HWND hwnd = m_date->GetSafeHwnd();
    m_date.reset();  // two heap strings were queued for it
    EXPECT_FALSE(::IsWindow(hwnd));
    Idle();  // the queued messages find no window; the sanitizer build checks for leaks
    SUCCEED();
}

TEST_F(FieldTest, ADetachedWindowKeepsItsTextWhenTheQueuedStringArrives) {
    ClickOn(*m_time);
    m_date->SetWindowText("tomorrow");
    // Gives the window back to its former procedure, so it outlives the field object. The queued
    // message then reaches a plain control that does nothing with it.
    HWND hwnd = m_date->UnsubclassWindow();
    ASSERT_NE(hwnd, nullptr);
    m_date.reset();
    Idle();
    ASSERT_TRUE(::IsWindow(hwnd));
    char text[64] = {};
    ::GetWindowText(hwnd, text, 64);
    EXPECT_STREQ(text, "tomorrow");
}

TEST_F(FieldTest, ApplyTextTakesOnlyStringsTheFieldItselfPosted) {
    CString foreign("01/01/2001");
    m_date->SetWindowText("kept");
    Idle();
    // A null string and a string the field never posted are both ignored; neither is freed.
    m_date->SendMessage(WM_APPLYTEXT, 0, 0);
    // The message carries the address of a CString in its WPARAM. This one lives on the stack, so
    // a field that took it for its own would delete memory that never came from the heap.
    m_date->SendMessage(WM_APPLYTEXT, reinterpret_cast<WPARAM>(&foreign), 0);
    EXPECT_EQ(TextOf(*m_date), "kept");
    EXPECT_EQ(foreign, "01/01/2001");
}

}  // namespace
}  // namespace vantrell::test

namespace vantrell::test {
namespace {

// Cuts the window's rectangle out of a screenshot of the whole display. Pixel (0, 0) is then the
// window's own top left corner, so windows at different places can be compared point by point.
PixelBuffer Pixels(HeadlessDisplay& display, const CWnd& wnd) {
    CRect r;
    wnd.GetWindowRect(&r);
    PixelBuffer screen = display.Screenshot();
    PixelBuffer out(r.Width(), r.Height());
    for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x)
            out.Set(x, y, screen.At(r.left + x, r.top + y));
    return out;
}

// What the screen shows after the rewrite is what a field holding that text from the start shows.
TEST_F(FieldTest, TheRewrittenTextIsWhatTheScreenShows) {
    TypeInto(*m_date, "tomorrow");
    PixelBuffer typed = Pixels(Display(), *m_date);
    // Moving the focus to the button triggers the rewrite and leaves neither field with the focus
    // in the two pictures compared below.
    ClickOn(*m_host->GetDlgItem(kButtonId));
    // Turns the time field into a second date field, to serve as the reference.
    m_time->SetParseMode(2);
    m_time->SetFormat("%m/%d/%Y");
    m_time->SetWindowText("12/23/2026");
    Idle();
    ASSERT_EQ(TextOf(*m_date), "12/23/2026");
    ASSERT_EQ(TextOf(*m_time), "12/23/2026");
    PixelBuffer rewritten = Pixels(Display(), *m_date);
    PixelBuffer reference = Pixels(Display(), *m_time);
    // Equal sizes keep the loops below inside both pictures.
    ASSERT_EQ(rewritten.Width(), reference.Width());
    ASSERT_EQ(rewritten.Height(), reference.Height());
    int differing = 0, differingFromTyped = 0;
    for (int y = 0; y < rewritten.Height(); ++y) {
        for (int x = 0; x < rewritten.Width(); ++x) {
            differing += rewritten.At(x, y) != reference.At(x, y);
            differingFromTyped += rewritten.At(x, y) != typed.At(x, y);
        }
    }
    EXPECT_EQ(differing, 0);
    // If nothing were drawn at all, the count above would be zero too; a clear difference from the
    // typed picture rules that out.
    EXPECT_GT(differingFromTyped, 20);
}

}  // namespace
}  // namespace vantrell::test
