// The edit control driven as a person drives it: keys, the mouse and the clipboard, with the
// notifications its parent receives.

#include "ControlsFixture.h"
#include "platform/controls/CEdit.h"
#include "platform/controls/ControlPaint.h"
#include "platform/controls/EditControl.h"
#include "platform/controls/EditModel.h"

namespace vantrell::testing {
namespace {

constexpr unsigned kShift = InputEvent::kShift;
constexpr unsigned kCtrl = InputEvent::kControl;

// Adds the focused first edit to the form dialog fixture. Tests feed input through `display`, let
// Run() process it, then compare the text, the model's caret and anchor, and the notifications the
// dialog recorded.
class EditControlTest : public FormDialogTest {
protected:
    void SetUp() override {
        FormDialogTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the lines below would go on to use a dialog that may not exist.
        if (HasFatalFailure())
            return;
        edit = GetDlgItem(dialog->GetSafeHwnd(), kFirstEdit);
        ASSERT_NE(edit, nullptr);
        // Keys sent through the display name no window. The tests rely on this edit having the
        // focus from the start.
        ASSERT_EQ(GetFocus(), edit);
    }

    // The text with '[' at the anchor and '|' at the caret, as in the model's tests.
    std::string Shown() const {
        const EditModel* m = EditModelOf(edit);
        std::string out;
        // The loop runs one past the last character so that a caret or anchor at the end is
        // printed too. When both are at the same index only '|' appears: anchor 6 and caret 9 in
        // "alpha beta" give "alpha [bet|a", a bare caret at 9 gives "alpha bet|a".
        for (int i = 0; i <= m->Length(); ++i) {
            if (i == m->Caret()) {
                out += '|';
            } else if (i == m->Anchor()) {
                out += '[';
            }
            if (i < m->Length())
                out += m->Text()[i];
        }
        return out;
    }
    // The character argument is 0, so the press acts as a key and carries no text to insert.
    void Key(unsigned vk, unsigned mods = 0) { display.KeyPress(vk, 0, mods); }
    // The letter must be upper case, because the virtual key codes of letters equal their
    // upper-case ASCII values.
    void Ctrl(char letter) { display.KeyPress(static_cast<unsigned>(letter), 0, kCtrl); }
    void Run() { RunUntilIdle(); }
    // Where the character at `index` starts on the screen, half way down the control, from
    // the control itself.
    static CPoint CharacterOnScreen(HWND control, int index) {
        // EM_POSFROMCHAR packs x into the low word and y into the high word. The low word is read
        // back as a signed 16-bit value, since a character scrolled off to the left has a negative
        // x.
        const auto packed = static_cast<std::uintptr_t>(
            SendMessage(control, EM_POSFROMCHAR, static_cast<WPARAM>(index), 0));
        CRect client;
        GetClientRect(control, &client);
        return ScreenOf(control,
                        CPoint(static_cast<std::int16_t>(LOWORD(packed)), client.Height() / 2));
    }

    HWND edit = nullptr;
};

TEST_F(EditControlTest, TypingNotifiesUpdateBeforeChangeForEveryCharacter) {
    display.TypeText("ab");
    Run();
    EXPECT_EQ(TextOf(edit), "ab");
    // 1000 stands for the first edit and 1001, in later tests, for the second. Two characters must
    // give two full pairs, so merging the notifications of quick typing would fail here.
    const std::vector<std::string> expected = {"1000:update", "1000:change", "1000:update",
                                               "1000:change"};
    EXPECT_EQ(dialog->notifications, expected);
}

TEST_F(EditControlTest, FocusNotificationsAndProgramTextArriveInOrder) {
    // Tab moves the focus and is not inserted: the list below holds no update or change for 1000,
    // and the old edit reports its loss before the new one reports its gain.
    display.KeyPress(VK_TAB, '\t');
    Run();
    std::vector<std::string> expected = {"1000:killfocus", "1001:setfocus"};
    EXPECT_EQ(dialog->notifications, expected);

    // A program's write is announced synchronously, before SetWindowText returns.
    dialog->notifications.clear();
    // There is no Run() between this call and the check, which is what proves the notifications
    // are sent synchronously.
    SetWindowText(edit, "set by the program");
    expected = {"1000:update", "1000:change"};
    EXPECT_EQ(dialog->notifications, expected);
    EXPECT_EQ(TextOf(edit), "set by the program");
}

TEST_F(EditControlTest, UpdateArrivesBeforeTheNewTextIsPainted) {
    // The handler of EN_UPDATE sees the new text but the screen still shows the old one.
    struct Probe : RecordingDialog {
        using RecordingDialog::RecordingDialog;
        HeadlessDisplay* display = nullptr;
        // Stays -1 if EN_UPDATE never arrives, which no real present count can match.
        int presentsAtUpdate = -1;
        CString textAtUpdate;
        BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
            // For a control's notification the high word of wParam is the code and lParam is the
            // control's window handle.
            if (HIWORD(wParam) == EN_UPDATE) {
                presentsAtUpdate = display->PresentCount();
                textAtUpdate = TextOf(reinterpret_cast<HWND>(lParam));
            }
            return RecordingDialog::OnCommand(wParam, lParam);
        }
    };
    // The fixture's dialog goes first so that the typed key reaches the probe's edit. `edit`
    // belonged to that dialog and must not be used after this, which is why the probe reads the
    // text through the handle in lParam.
    dialog.reset();
    Probe probe(layout);
    probe.display = &display;
    ASSERT_TRUE(probe.CreateIndirect(layout));
    Run();
    // Taken after Run() so that the painting caused by creating the dialog is already counted. An
    // equal count at the update means no frame came in between, and the larger count at the end
    // shows that the new text was painted afterwards.
    const int before = display.PresentCount();
    display.TypeText("x");
    Run();
    EXPECT_EQ(probe.textAtUpdate, "x");
    EXPECT_EQ(probe.presentsAtUpdate, before);
    EXPECT_GT(display.PresentCount(), before);
}

TEST_F(EditControlTest, KeyboardEditingAndSelection) {
    struct Step {
        const char* keys;  // typed text, then special keys below
        std::vector<std::pair<unsigned, unsigned>> presses;
        const char* expected;
    };
    display.TypeText("hello big world");
    Run();
    EXPECT_EQ(Shown(), "hello big world|");
    // The steps build on each other, so a row's starting state is the row above and reordering
    // them breaks the test. Typing "X" replaces the selected "big ". A plain Left with "orld"
    // selected collapses to the selection's left edge, index 6, instead of moving one back from
    // the caret. The two Ctrl+Left presses end at 0 and do not run past the start.
    const std::vector<Step> steps = {
        {"", {{VK_HOME, 0}}, "|hello big world"},
        {"", {{VK_RIGHT, kCtrl}}, "hello |big world"},
        {"", {{VK_RIGHT, kCtrl | kShift}}, "hello [big |world"},
        {"X", {}, "hello X|world"},
        {"", {{VK_LEFT, kShift}}, "hello |X[world"},
        {"", {{VK_BACK, 0}}, "hello |world"},
        {"", {{VK_DELETE, 0}}, "hello |orld"},
        {"", {{VK_END, kShift}}, "hello [orld|"},
        {"", {{VK_LEFT, 0}}, "hello |orld"},
        {"", {{VK_LEFT, kCtrl}, {VK_LEFT, kCtrl}}, "|hello orld"},
        {"", {{'A', kCtrl}}, "[hello orld|"},
        {"", {{VK_BACK, 0}}, "|"},
    };
    for (const Step& s : steps) {
        display.TypeText(s.keys);
        for (auto [vk, mods] : s.presses)
            Key(vk, mods);
        Run();
        EXPECT_EQ(Shown(), s.expected) << "after " << s.keys;
    }
}

TEST_F(EditControlTest, ClipboardRoundTrip) {
    display.TypeText("copy me");
    Ctrl('A');
    Ctrl('C');
    // End drops the selection that Ctrl+A made. Without it the paste would replace "copy me" with
    // itself and the text would not double.
    Key(VK_END);
    Ctrl('V');
    Run();
    EXPECT_EQ(TextOf(edit), "copy mecopy me");
    CString clip;
    ASSERT_TRUE(display.GetClipboardText(clip));
    EXPECT_EQ(clip, "copy me");

    // The other key set: Shift+Delete cuts, Ctrl+Insert copies, Shift+Insert pastes.
    Key(VK_HOME);
    Key(VK_RIGHT, kCtrl | kShift);  // "copy "
    // Cutting "copy " from "copy mecopy me" leaves "mecopy me", and the paste at the end below
    // puts those five characters back after it.
    Key(VK_DELETE, kShift);
    Run();
    EXPECT_EQ(TextOf(edit), "mecopy me");
    ASSERT_TRUE(display.GetClipboardText(clip));
    EXPECT_EQ(clip, "copy ");
    Key(VK_END);
    Key(VK_INSERT, kShift);
    Run();
    EXPECT_EQ(TextOf(edit), "mecopy mecopy ");

    // Pasted text is single-line Latin-1: control characters go, the first line stays.
    display.SetClipboardText("one\ttwo\r\nthree");
    // Selecting everything first makes the paste replace the old text, so the result shows just
    // what survived: the tab is dropped, joining "one" and "two", and "three" lies beyond the line
    // break.
    Ctrl('A');
    Ctrl('V');
    Run();
    EXPECT_EQ(TextOf(edit), "onetwo");
}

TEST_F(EditControlTest, UndoTakesBackAWholeRunOfTyping) {
    display.TypeText("one");
    // Left then Right brings the caret back to where it was, yet the movement ends the typing run.
    // The first undo therefore removes " two" and keeps "one".
    Key(VK_LEFT);
    Key(VK_RIGHT);
    display.TypeText(" two");
    Ctrl('Z');
    Run();
    EXPECT_EQ(TextOf(edit), "one");
    Ctrl('Z');  // undoing the undo brings the run back
    Run();
    EXPECT_EQ(TextOf(edit), "one two");
    // Backspace becomes the new undoable edit, so the next Ctrl+Z restores the deleted "o" and not
    // an earlier state.
    Key(VK_BACK);
    Ctrl('Z');
    Run();
    EXPECT_EQ(TextOf(edit), "one two");
    EXPECT_TRUE(SendMessage(edit, EM_CANUNDO, 0, 0));
    // Text set by the program discards the undo state, so the person cannot undo back into text
    // that was there before.
    SetWindowText(edit, "fresh");
    EXPECT_FALSE(SendMessage(edit, EM_CANUNDO, 0, 0));
}

TEST_F(EditControlTest, LimitRefusesInputAndReportsIt) {
    SendMessage(edit, EM_LIMITTEXT, 4, 0);
    EXPECT_EQ(SendMessage(edit, EM_GETLIMITTEXT, 0, 0), 4);
    // With a limit of 4, "abcd" goes in with one change apiece, while "e" and "f" are refused with
    // one maxtext apiece and no change.
    display.TypeText("abcdef");
    Run();
    EXPECT_EQ(TextOf(edit), "abcd");
    EXPECT_EQ(
        std::count(dialog->notifications.begin(), dialog->notifications.end(), "1000:maxtext"), 2);
    EXPECT_EQ(std::count(dialog->notifications.begin(), dialog->notifications.end(), "1000:change"),
              4);
}

TEST_F(EditControlTest, OnlyLatin1CharactersAreTaken) {
    display.KeyPress('E', 0xE9);  // e acute, typed through a layout
    display.KeyPress('X', 0x85);  // a C1 control code: dropped
    display.KeyPress('Z', 0x1A);  // Ctrl+Z's character is a key, not text
    display.KeyPress('A', 'a');
    Run();
    // The literal is split because a hex escape takes as many hex digits as follow: "\xe9a" would
    // be read as a single escape.
    EXPECT_EQ(TextOf(edit),
              "\xe9"
              "a");
}

TEST_F(EditControlTest, SelectionMessagesAndReplace) {
    SetWindowText(edit, "0123456789");
    SendMessage(edit, EM_SETSEL, 2, 5);
    DWORD start = 0, end = 0;
    // EM_GETSEL reports the range twice, through the two pointers and packed into the return
    // value, and both forms have to agree.
    const auto packed = static_cast<DWORD>(SendMessage(
        edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end)));
    EXPECT_EQ(start, 2U);
    EXPECT_EQ(end, 5U);
    EXPECT_EQ(packed, MAKELONG(2, 5));
    // SetWindowText above has already recorded an update and a change. Clearing them leaves just
    // the pair caused by the replacement.
    dialog->notifications.clear();
    SendMessage(edit, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("abc"));
    EXPECT_EQ(TextOf(edit), "01abc56789");
    const std::vector<std::string> expected = {"1000:update", "1000:change"};
    EXPECT_EQ(dialog->notifications, expected);

    CEdit wrapper;
    wrapper.Attach(edit);
    int s = 0, e = 0;
    // An end of -1 means the end of the text, so GetSel reports 10, the length, and not -1.
    wrapper.SetSel(0, -1);
    wrapper.GetSel(s, e);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(e, 10);
    // The wrapper only borrowed the window, which belongs to the dialog, so it lets go before
    // leaving scope.
    wrapper.Detach();
}

TEST_F(EditControlTest, MouseSelectsByClickDragAndDoubleClick) {
    SetWindowText(edit, "alpha beta");
    Run();
    auto at = [&](int index) { return CharacterOnScreen(edit, index); };
    // Both points are measured before any input. They stay valid because this short text does not
    // scroll between the steps.
    const CPoint p6 = at(6);
    const CPoint p9 = at(9);
    display.PressButtonAt(p6.x, p6.y);
    display.MoveMouse(p9.x, p9.y);
    display.ReleaseButtonAt(p9.x, p9.y);
    Run();
    EXPECT_EQ(Shown(), "alpha [bet|a");

    AdvanceTime(1000);  // far apart from the last click
    const CPoint p2 = at(2);
    // at(2) is the boundary in front of character 2, and one pixel further right is inside it. The
    // word is selected without the space after it.
    display.DoubleClick(p2.x + 1, p2.y);
    Run();
    EXPECT_EQ(Shown(), "[alpha| beta");

    AdvanceTime(1000);
    display.Click(p9.x, p9.y);
    Run();
    EXPECT_EQ(Shown(), "alpha bet|a");
}

TEST_F(EditControlTest, LongTextScrollsToKeepTheCaretInView) {
    const std::string text(200, 'w');
    display.TypeText(text);
    Run();
    CRect client;
    GetClientRect(edit, &client);
    // Index 200 is the position behind the last character, where the caret stands after typing.
    // The signed cast matters here: read as unsigned, a caret lost to the left would look like a
    // large positive x.
    const auto packed = static_cast<std::uintptr_t>(SendMessage(edit, EM_POSFROMCHAR, 200, 0));
    const int caretX = static_cast<std::int16_t>(LOWORD(packed));
    EXPECT_GE(caretX, 0);
    EXPECT_LT(caretX, client.Width());
    Key(VK_HOME);
    Run();
    // The first character sits exactly at the margin again only if Home has scrolled the text
    // fully back.
    EXPECT_EQ(static_cast<std::int16_t>(
                  LOWORD(static_cast<std::uintptr_t>(SendMessage(edit, EM_POSFROMCHAR, 0, 0)))),
              kEditMargin);
}

TEST_F(EditControlTest, CaretBlinksOnItsTimerWhileFocused) {
    display.TypeText("a");
    Run();
    // After "a" the caret stands where character 1 would begin, so this pixel is the caret when
    // shown and the white background when hidden.
    const auto caretColumn = [&] {
        const CPoint p = CharacterOnScreen(edit, 1);
        return display.ScreenPixel(p.x, p.y);
    };
    const std::uint32_t on = caretColumn();
    // One interval flips the caret once. The first two readings are stored because the screen has
    // moved on by the time they are compared.
    AdvanceTime(kCaretBlinkMs);
    const std::uint32_t off = caretColumn();
    AdvanceTime(kCaretBlinkMs);
    EXPECT_EQ(on, 0x000000U);
    EXPECT_EQ(off, 0xFFFFFFU);
    EXPECT_EQ(caretColumn(), on);
}

}  // namespace
}  // namespace vantrell::testing

namespace vantrell::testing {
namespace {

TEST_F(EditControlTest, RightClickMenuOffersTheClipboardCommands) {
    SetWindowText(edit, "menu text");
    const CPoint c = CentreOf(edit);
    // The last argument is the mouse button: 3 opens the menu, and 2 is the middle button in a
    // later test.
    display.Click(c.x, c.y, 3);
    // The letter has to be taken by the open menu. If it reached the edit it would be typed over
    // the text, and the copy below would not yield "menu text".
    display.KeyPress('A', 'a');  // Select All
    display.Click(c.x, c.y, 3);
    display.KeyPress('C', 'c');  // Copy
    display.Click(c.x, c.y, 3);
    display.KeyPress('D', 'd');  // Delete
    Run();
    EXPECT_EQ(TextOf(edit), "");
    CString clip;
    ASSERT_TRUE(display.GetClipboardText(clip));
    EXPECT_EQ(clip, "menu text");
    AdvanceTime(1000);
    display.Click(c.x, c.y, 3);
    display.KeyPress('P', 'p');  // Paste
    display.Click(c.x, c.y, 3);
    display.KeyPress('U', 'u');  // Undo takes the paste back
    Run();
    EXPECT_EQ(TextOf(edit), "");
    // Several menus were opened and answered from input sent ahead of a single Run(), so this
    // checks that no click or key was left unread.
    EXPECT_FALSE(display.HasPendingInput());

    // The menu key opens the same menu from the keyboard.
    SetWindowText(edit, "keys");
    Key(VK_APPS);
    display.KeyPress('A', 'a');
    Run();
    EXPECT_EQ(Shown(), "[keys|");
}

}  // namespace
}  // namespace vantrell::testing

namespace vantrell::testing {
namespace {

// A parent that destroys the edit from inside its change notification: the edit must not touch
// itself afterwards (the sanitizers watch this).
TEST_F(EditControlTest, ParentMayDestroyTheEditFromItsNotification) {
    // Destroys the sending edit in the middle of its own SendMessage, so the edit's code resumes
    // after its window has gone. Only notifications with a control handle in lParam qualify.
    struct Destroyer : RecordingDialog {
        using RecordingDialog::RecordingDialog;
        UINT destroyOn = EN_CHANGE;
        BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
            if (HIWORD(wParam) == destroyOn && lParam)
                ::DestroyWindow(reinterpret_cast<HWND>(lParam));
            return RecordingDialog::OnCommand(wParam, lParam);
        }
    };
    // Two codes and four ways of changing the text give eight runs: typing, SetWindowText,
    // EM_REPLACESEL and a paste. EN_UPDATE comes before EN_CHANGE, so destroying on it hits the
    // edit with a notification still to come.
    for (UINT code : {EN_UPDATE, EN_CHANGE}) {
        for (int how = 0; how < 4; ++how) {
            dialog.reset();
            Destroyer d(layout);
            d.destroyOn = code;
            ASSERT_TRUE(d.CreateIndirect(layout));
            RunUntilIdle();
            HWND e = GetDlgItem(d.GetSafeHwnd(), kFirstEdit);
            switch (how) {
                case 0:
                    display.TypeText("x");
                    break;
                case 1:
                    SetWindowText(e, "x");
                    break;
                case 2:
                    SendMessage(e, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("y"));
                    break;
                default:
                    d.notifications.clear();
                    display.SetClipboardText("z");
                    display.KeyPress('V', 0, kCtrl);
                    break;
            }
            RunUntilIdle();
            // Proves that the notification arrived and the window was destroyed. Without this a
            // run in which nothing happened would pass as well.
            EXPECT_FALSE(IsWindow(e)) << code << " " << how;
            d.DestroyWindow();
        }
    }
}

}  // namespace
}  // namespace vantrell::testing

namespace vantrell::testing {
namespace {

TEST_F(EditControlTest, DragHeldBeyondTheEdgeKeepsSelecting) {
    SetWindowText(edit, std::string(100, 'm').c_str());
    Run();
    CRect client;
    GetClientRect(edit, &client);
    // Three pixels from the left edge puts the anchor at 0, which the end of the test checks.
    const CPoint start = ScreenOf(edit, CPoint(3, client.Height() / 2));
    const CPoint beyond = ScreenOf(edit, CPoint(client.right + 20, client.Height() / 2));
    display.PressButtonAt(start.x, start.y);
    display.MoveMouse(beyond.x, beyond.y);
    Run();
    const int reached = EditModelOf(edit)->Caret();
    AdvanceTime(1000);  // ten ticks with the button held still
    Run();
    const int later = EditModelOf(edit)->Caret();
    // Scrolling has to go on by timer, since no mouse move arrives while the button is held still.
    // Ten ticks should add at least one character each, and asking for 9 leaves one tick of slack.
    EXPECT_GE(later, reached + 9);
    display.ReleaseButtonAt(beyond.x, beyond.y);
    Run();
    const int released = EditModelOf(edit)->Caret();  // the release's own move may add a little
    EXPECT_GE(released, later);
    // The same wait as before, now with the button up: a timer still running after the release
    // would move the caret again.
    AdvanceTime(1000);
    EXPECT_EQ(EditModelOf(edit)->Caret(), released);  // released: no more scrolling
    EXPECT_EQ(EditModelOf(edit)->Anchor(), 0);
    // The caret stays in view while the text scrolls under it.
    const auto packed = static_cast<std::uintptr_t>(
        SendMessage(edit, EM_POSFROMCHAR, static_cast<WPARAM>(later), 0));
    EXPECT_LT(static_cast<std::int16_t>(LOWORD(packed)), client.Width());
}

// ---- The primary selection: what a person selects, a middle click pastes ----------------------

TEST_F(EditControlTest, SelectionsThePersonMakesBecomeThePrimarySelection) {
    SetWindowText(edit, "alpha beta");
    Run();
    CString primary;
    auto offered = [&]() {
        // Emptied first so that text from an earlier call cannot be taken for a new answer. "-"
        // stands for no primary selection at all, as distinct from an empty one.
        primary.Empty();
        return display.GetPrimaryText(primary) ? std::string(primary.Str()) : std::string("-");
    };
    // A program's selection (as when tabbing in) is not the person's.
    SendMessage(edit, EM_SETSEL, 0, -1);
    Run();
    EXPECT_EQ(offered(), "-");

    const auto at = [&](int index) { return CharacterOnScreen(edit, index); };
    const CPoint p6 = at(6), p9 = at(9);
    display.PressButtonAt(p6.x, p6.y);
    display.MoveMouse(p9.x, p9.y);
    display.ReleaseButtonAt(p9.x, p9.y);
    Run();
    EXPECT_EQ(offered(), "bet");

    AdvanceTime(1000);
    display.DoubleClick(at(2).x + 1, at(2).y);
    Run();
    EXPECT_EQ(offered(), "alpha");

    // End drops the word selection, so the two Shift+Left presses start a new one from the end of
    // the text and select "ta".
    Key(VK_END);
    Key(VK_LEFT, kShift);
    Key(VK_LEFT, kShift);
    Run();
    EXPECT_EQ(offered(), "ta");
    Ctrl('A');
    Run();
    EXPECT_EQ(offered(), "alpha beta");
    CString clip;
    // The primary selection and the clipboard are separate stores: the selections above filled the
    // first and must leave the second empty.
    EXPECT_FALSE(display.GetClipboardText(clip)) << "selecting is not copying";

    // Hidden text stays hidden.
    SetWindowLongPtr(edit, GWL_STYLE, GetWindowLongPtr(edit, GWL_STYLE) | ES_PASSWORD);
    display.SetPrimaryText("other program");
    Key(VK_HOME, kShift);
    Run();
    EXPECT_EQ(offered(), "other program");
}

TEST_F(EditControlTest, AMiddleClickPastesThePrimarySelectionWhereItLands) {
    const HWND second = GetDlgItem(dialog->GetSafeHwnd(), kSecondEdit);
    SetWindowText(second, "0123456789");
    Run();
    // This selection lies away from the click on purpose. The paste must go in at index 7 and
    // leave "23" alone, not replace it.
    SendMessage(second, EM_SETSEL, 2, 4);
    display.SetPrimaryText("ab\ncd");
    const CPoint p7 = CharacterOnScreen(second, 7);
    dialog->notifications.clear();
    display.Click(p7.x, p7.y, 2);
    Run();
    EXPECT_EQ(TextOf(second), "0123456ab789") << "inserted at the click, up to the line break";
    EXPECT_EQ(GetFocus(), second);
    // Focus moves before the text changes, so the handlers for update and change already find the
    // clicked edit focused.
    const std::vector<std::string> expected = {"1000:killfocus", "1001:setfocus", "1001:update",
                                               "1001:change"};
    EXPECT_EQ(dialog->notifications, expected);
    CString clip;
    EXPECT_FALSE(display.GetClipboardText(clip));

    // Nothing selected anywhere, or a read-only edit: the click changes nothing.
    SendMessage(edit, EM_SETREADONLY, TRUE, 0);
    // Read-only stops the person's edits but not the program's, so this text still goes in. The
    // test has not replaced the primary text it set earlier, so the click below has something to
    // paste.
    SetWindowText(edit, "fixed");
    display.Click(ScreenOf(edit, CPoint(4, 4)).x, ScreenOf(edit, CPoint(4, 4)).y, 2);
    Run();
    EXPECT_EQ(TextOf(edit), "fixed");
}

}  // namespace
}  // namespace vantrell::testing
