/*
 * Runs the demonstration dialog modally on the headless display and checks how it starts, takes
 * input, closes, opens its About box and paints when minimised. Input is mostly scripted in
 * onInit, before the modal loop runs, and onWatch looks at the live windows on timer ticks. The
 * lambdas store what they see in locals of the test, which are checked once DoModal has returned.
 * Each script therefore has to end by closing the dialog, or DoModal would not come back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "DemoFixture.h"
#include "app/DemoApp.h"
#include "platform/controls/DialogResources.h"
#include "platform/drawing/Png.h"
#include "platform/text/StringTable.h"

namespace vantrell::test {
namespace {

TEST_F(DemoTest, InitialisationPreparesMenuIconAndBothFields) {
    ScriptedMainDialog dlg;
    dlg.onInit = [&](ScriptedMainDialog& d) {
        CMenu* menu = d.GetSystemMenu(FALSE);
        ASSERT_NE(menu, nullptr);
        const int n = menu->GetMenuItemCount();
        // Two items at least, so that the positions n - 2 and n - 1 used below exist: the
        // separator, then the About item.
        ASSERT_GE(n, 2);
        EXPECT_TRUE(menu->GetMenuState(static_cast<UINT>(n - 2), MF_BYPOSITION) & MF_SEPARATOR);
        EXPECT_EQ(menu->GetMenuItemID(n - 1), IDM_ABOUTBOX);
        CString item;
        menu->GetMenuString(static_cast<UINT>(n - 1), item, MF_BYPOSITION);
        EXPECT_EQ(item, "&About Vantrell...");

        EXPECT_NE(d.GetIcon(TRUE), nullptr);
        // One icon handle serves as both the large and the small icon.
        EXPECT_EQ(d.GetIcon(TRUE), d.GetIcon(FALSE));

        // Equal handles show that the member object is attached to the control made from the
        // template, not to a window of its own.
        EXPECT_EQ(d.DateField().GetSafeHwnd(),
                  d.GetDlgItem(static_cast<int>(IDC_DATE))->GetSafeHwnd());
        EXPECT_EQ(d.TimeField().GetSafeHwnd(),
                  d.GetDlgItem(static_cast<int>(IDC_TIME))->GetSafeHwnd());
        EXPECT_EQ(d.DateField().GetFormat(), "%m/%d/%Y");
        EXPECT_EQ(d.TimeField().GetFormat(), "%I:%M %p");
        EXPECT_EQ(d.DateField().GetParseMode(), 2);
        EXPECT_EQ(d.TimeField().GetParseMode(), 1);
        // Leaves time for a watch tick, which comes every 100 ms, before Escape ends the dialog;
        // the focus check below depends on one.
        Display().Sleep(300);
        Display().KeyPress(VK_ESCAPE);
    };
    // Limits the focus check to the first tick, and proves at the end that a tick came at all.
    bool watched = false;
    dlg.onWatch = [&](ScriptedMainDialog& d) {
        // The focus starts in the date field.
        if (!watched) {
            EXPECT_EQ(::GetFocus(), d.DateField().GetSafeHwnd());
        }
        watched = true;
    };
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(watched);
}

// The expected values rest on the fixture's clock, set to 22 December 2026, 9:30: "tomorrow" is
// then 12/23/2026. "half past 7" names no half of the day and comes out as AM.
TEST_F(DemoTest, TypedPhrasesBecomeADateAndATimeWhenTabbingOut) {
    ScriptedMainDialog dlg;
    dlg.onInit = [&](ScriptedMainDialog&) {
        Display().TypeText("tomorrow");
        Tab();
        Display().TypeText("half past 7");
        Tab();  // to OK, the next tab stop
        Display().Sleep(200);
        Display().KeyPress(VK_RETURN);
    };
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // ScriptedMainDialog reads both fields in OnOK or OnCancel, while the controls still exist;
    // after DoModal they could no longer be asked.
    EXPECT_EQ(dlg.dateAtEnd, "12/23/2026");
    EXPECT_EQ(dlg.timeAtEnd, "07:30 AM");
}

TEST_F(DemoTest, UnderstoodAndNotUnderstoodTextSideBySide) {
    ScriptedMainDialog dlg;
    dlg.onInit = [&](ScriptedMainDialog& d) {
        // Misspelt on purpose, with stray spaces, so that the date field has text it cannot turn
        // into a date.
        Display().TypeText(" next  tuesdy ");
        Tab();
        Display().TypeText("noon");
        // Clicking out into the date field reformats the time field.
        CPoint p = CenterOf(d.DateField());
        Display().Sleep(600);
        Display().Click(p.x, p.y);
        Display().Sleep(200);
        Display().KeyPress(VK_ESCAPE);
    };
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // Text that was not understood stays exactly as typed, spaces included, while the time field
    // beside it is still reformatted.
    EXPECT_EQ(dlg.dateAtEnd, " next  tuesdy ");
    EXPECT_EQ(dlg.timeAtEnd, "12:00 PM");
}

// Each way a person closes the dialog ends DoModal with the matching result.
TEST_F(DemoTest, OkCancelAndTheCloseBoxEachEndTheDialog) {
    enum class How { Enter, Escape, ClickOk, ClickCancel, CloseBox };
    struct Case {
        How how;
        int result;
    };
    const Case cases[] = {
        {How::Enter, IDOK},           {How::Escape, IDCANCEL},   {How::ClickOk, IDOK},
        {How::ClickCancel, IDCANCEL}, {How::CloseBox, IDCANCEL},
    };
    for (const Case& c : cases) {
        // A failure shows the enum's number: 0 is Enter, 4 is CloseBox.
        SCOPED_TRACE(static_cast<int>(c.how));
        // A new dialog for each case, so both counters start at 0.
        ScriptedMainDialog dlg;
        dlg.onInit = [&](ScriptedMainDialog& d) {
            Display().Sleep(600);
            switch (c.how) {
                case How::Enter:
                    Display().KeyPress(VK_RETURN);
                    break;
                case How::Escape:
                    Display().KeyPress(VK_ESCAPE);
                    break;
                case How::ClickOk: {
                    CPoint p = CenterOf(*d.GetDlgItem(IDOK));
                    Display().Click(p.x, p.y);
                    break;
                }
                case How::ClickCancel: {
                    CPoint p = CenterOf(*d.GetDlgItem(IDCANCEL));
                    Display().Click(p.x, p.y);
                    break;
                }
                case How::CloseBox: {
                    // CloseBoxOf finds the point by hit-testing the live window, so the test holds
                    // no frame measurements of its own.
                    CPoint p = CloseBoxOf(d);
                    Display().Click(p.x, p.y);
                    break;
                }
            }
        };
        EXPECT_EQ(dlg.DoModal(), c.result);
        // Exactly one of OnOK and OnCancel may run, and only once; a close handled twice would
        // give 2.
        EXPECT_EQ(dlg.okCount + dlg.cancelCount, 1);
        EXPECT_FALSE(::IsWindow(dlg.GetSafeHwnd()));
        EXPECT_TRUE(VisibleTitles().empty());
    }
}

TEST_F(DemoTest, TheSystemMenusAboutItemOpensTheAboutBoxModally) {
    ScriptedMainDialog dlg;
    std::vector<std::string> seenWithAbout;
    bool mainDisabledMeanwhile = false;
    dlg.onInit = [&](ScriptedMainDialog&) {
        AltSpace();
        Display().Sleep(200);
        Display().KeyPress('A', 'a');  // the item's access key
        // Keeps the About box up for several 100 ms watch ticks, so that onWatch can catch it on
        // the screen.
        Display().Sleep(500);
        Display().KeyPress(VK_RETURN);  // OK of the About box
        Display().Sleep(300);
        Display().KeyPress(VK_ESCAPE);
    };
    // The watch timer belongs to the main dialog but goes on ticking while the About box runs its
    // own modal loop over it. That is what lets this lambda see both windows at once.
    dlg.onWatch = [&](ScriptedMainDialog& d) {
        std::vector<std::string> titles = VisibleTitles();
        if (std::find(titles.begin(), titles.end(), "About Vantrell") != titles.end()) {
            seenWithAbout = titles;
            // A modal box disables its owner, so this is sampled only while the About box is
            // listed.
            mainDisabledMeanwhile = !d.IsWindowEnabled();
        }
    };
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // The size has to be right before the two titles are indexed. They come top first, so the
    // About box is expected at 0.
    ASSERT_EQ(seenWithAbout.size(), 2u);
    EXPECT_EQ(seenWithAbout[0], "About Vantrell");
    EXPECT_EQ(seenWithAbout[1], "Vantrell: Demonstration");
    EXPECT_TRUE(mainDisabledMeanwhile);
    // The About box's OK closed the About box only; the main dialog ended with Escape.
    EXPECT_EQ(dlg.cancelCount, 1);
    EXPECT_EQ(dlg.okCount, 0);
}

TEST_F(DemoTest, OtherSystemCommandsKeepTheirUsualMeaning) {
    ScriptedMainDialog dlg;
    dlg.onInit = [&](ScriptedMainDialog& d) {
        Display().Sleep(300);
        // Posted rather than sent, so that the close is handled by the modal loop after
        // OnInitDialog has returned.
        d.PostMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    };
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(DemoTest, TheApplicationRunsTheDialogAndEndsWhenItCloses) {
    {
        // CDemoApp creates its own dialog, which has no onInit hook, so the input is scripted
        // before the dialog exists.
        Display().Sleep(500);
        Display().TypeText("today");
        Display().KeyPress(VK_ESCAPE);
        CDemoApp app;
        EXPECT_EQ(app.InitInstance(), FALSE);
        EXPECT_EQ(app.m_pMainWnd, nullptr) << "left pointing at a dialog that is gone";
        EXPECT_TRUE(VisibleTitles().empty());
    }
    {
        // As the program runs it: the dialog ends, InitInstance returns FALSE, no loop follows.
        HeadlessDisplay display(CSize(800, 600));
        display.Sleep(500);
        display.KeyPress(VK_ESCAPE);
        CDemoApp app;
        // This run gets a display of its own, with its own script, because RunApplication takes
        // the display as an argument.
        EXPECT_EQ(RunApplication(app, display), 0);
        EXPECT_TRUE(display.VisibleWindows().empty());
    }
}

}  // namespace
}  // namespace vantrell::test

namespace vantrell::test {
namespace {

TEST_F(DemoTest, AMinimisedDialogShowsItsIconCentredInTheClientArea) {
    ScriptedMainDialog dlg;
    std::uint32_t band = 0, dayMark = 0, corner = 0;
    bool iconic = false, done = false;
    dlg.onWatch = [&](ScriptedMainDialog& d) {
        if (done)
            return;
        // Set before the work starts: RunUntilIdle below handles messages, and another watch tick
        // among them would otherwise enter this code again.
        done = true;
        // The controls would cover the picture; a minimised window shows none of them.
        for (CWnd* child = d.GetWindow(GW_CHILD); child != nullptr; child = child->GetNextWindow())
            child->ShowWindow(SW_HIDE);
        d.ShowWindow(SW_MINIMIZE);
        iconic = d.IsIconic() != FALSE;
        // RDW_UPDATENOW paints before the call returns, so the screenshot below shows the
        // minimised state.
        d.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        RunUntilIdle();
        CRect client;
        d.GetClientRect(&client);
        CPoint origin(0, 0);
        // The screenshot covers the whole display, so the client area's corner is needed in screen
        // coordinates.
        d.ClientToScreen(&origin);
        // Centres the icon, rounding an odd remainder up: with a 32-pixel icon, a client width of
        // 160 gives (160 - 32 + 1) / 2 = 64, and 161 gives 65.
        const int x = origin.x + (client.Width() - GetSystemMetrics(SM_CXICON) + 1) / 2;
        const int y = origin.y + (client.Height() - GetSystemMetrics(SM_CYICON) + 1) / 2;
        PixelBuffer screen = Display().Screenshot();
        band = screen.At(x + 5, y + 7) & 0xFFFFFF;       // the red band of the calendar page
        dayMark = screen.At(x + 16, y + 22) & 0xFFFFFF;  // the blue marked day
        corner = screen.At(x + 3, y + 14) & 0xFFFFFF;    // the page's black edge
        // Ends the loop directly, without going through OnOK or OnCancel, so the counters and the
        // captured texts stay unset here.
        d.EndDialog(IDCANCEL);
    };
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(done);
    EXPECT_TRUE(iconic);
    EXPECT_EQ(band, 0xFF0000u);
    EXPECT_EQ(dayMark, 0x0000FFu);
    EXPECT_EQ(corner, 0x000000u);
}

TEST_F(DemoTest, TheDragIconIsTheApplicationIcon) {
    ScriptedMainDialog dlg;
    LRESULT dragIcon = 0;
    bool done = false;
    dlg.onWatch = [&](ScriptedMainDialog& d) {
        if (done)
            return;
        done = true;
        // The message's return value is the icon handle itself, carried as an LRESULT.
        dragIcon = d.SendMessage(WM_QUERYDRAGICON);
        d.EndDialog(IDOK);
    };
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_NE(dragIcon, 0);
    // Compares handles, not pixels: the dialog must answer with the same handle that loading
    // IDI_MAIN gives.
    EXPECT_EQ(reinterpret_cast<HICON>(dragIcon), LoadIconResource(IDI_MAIN));
}

}  // namespace
}  // namespace vantrell::test

namespace vantrell::test {
namespace {

// Without string 101 there is no About item; without control 1001 the time field stays
// unattached. Either way the rest of the initialisation runs and the date field works.
TEST_F(DemoTest, InitialisationGoesOnWithoutTheAboutTextOrWithoutAField) {
    struct Case {
        const char* what;
        bool dropAboutText;
        bool dropTimeControl;
    };
    const Case cases[] = {{"no About text", true, false}, {"no time control", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the full set back before each case, so that what the previous case took out does
        // not carry over.
        RegisterAppResources();
        if (c.dropAboutText)
            StringTable::Register(IDS_ABOUTBOX, "");
        if (c.dropTimeControl) {
            DialogTemplate layout = MainDialogTemplate();
            // Index 1 is the time edit, control 1001, by the order of the template. Moving the
            // controls there would make this remove another one.
            layout.items.erase(layout.items.begin() + 1);
            DialogResources::Register(IDD_MAIN, layout);
        }
        ScriptedMainDialog dlg;
        int menuItems = -1;
        UINT lastId = 0;
        // The three results start at values a working onInit replaces; true here would fail the
        // second case if the lambda never got this far.
        bool timeAttached = true;
        dlg.onInit = [&](ScriptedMainDialog& d) {
            CMenu* menu = d.GetSystemMenu(FALSE);
            ASSERT_NE(menu, nullptr);
            menuItems = menu->GetMenuItemCount();
            // An empty menu has no last position to ask for, so the id stays 0.
            lastId = menuItems > 0 ? menu->GetMenuItemID(menuItems - 1) : 0;
            timeAttached = d.TimeField().GetSafeHwnd() != nullptr;
            EXPECT_NE(d.GetIcon(TRUE), nullptr);
            Display().TypeText("tomorrow");
            Tab();
            Display().Sleep(300);
            Display().KeyPress(VK_ESCAPE);
        };
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(dlg.dateAtEnd, "12/23/2026");
        // Both sides are booleans: the last item is the About item exactly when its text was kept.
        // In the first case this reads false == false, in the second true == true.
        EXPECT_EQ(lastId == IDM_ABOUTBOX, !c.dropAboutText);
        EXPECT_EQ(timeAttached, !c.dropTimeControl);
    }
    // The registrations are shared by the whole test program, so the shortened layout must not be
    // left for tests that run later.
    RegisterAppResources();
}

}  // namespace
}  // namespace vantrell::test
