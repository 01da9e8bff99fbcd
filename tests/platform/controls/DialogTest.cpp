// Dialogs driven from the keyboard and the mouse: the tab order, Enter and Escape, access
// keys, the close box, the caption, the system menu and a modal dialog over another.

#include "ControlsFixture.h"
#include "platform/controls/CWinApp.h"
#include "platform/controls/DialogManager.h"
#include "platform/controls/PopupMenu.h"
#include "platform/controls/WindowChrome.h"
#include "platform/drawing/Icon.h"
#include "platform/drawing/Png.h"
#include "platform/drawing/Resources.h"
#include "platform/text/StringTable.h"
#include "tests/support/TestFolder.h"

namespace vantrell::testing {
namespace {

constexpr unsigned kShift = InputEvent::kShift;
constexpr unsigned kAlt = InputEvent::kAlt;
// System commands keep their low four bits for the system, so this one is a multiple of 16 and
// OnSysCommand masks with 0xFFF0 before comparing. In the event lists it appears as "syscommand
// 16".
constexpr UINT kAboutCommand = 0x0010;

class DialogTest : public ControlsTest {
protected:
    // Runs the dialog modally with the input scripted beforehand.
    int RunModal(CDialog& dlg) { return static_cast<int>(dlg.DoModal()); }
    // Chrome rectangles count from the window's own corner, so the window's screen origin is
    // added. The default of 60 pixels lands right of the icon; the point is halfway down the
    // caption.
    CPoint CaptionPoint(HWND hDlg, int fromLeft = 60) {
        const ChromeLayout l = ChromeLayoutOf(hDlg);
        CRect window;
        GetWindowRect(hDlg, &window);
        return window.TopLeft() +
               CPoint(l.caption.left + fromLeft, l.caption.top + l.caption.Height() / 2);
    }
};

// Records where the focus is each time a key has been handled, then ends with Escape.
struct FocusTrail : RecordingDialog {
    using RecordingDialog::RecordingDialog;
    std::vector<int> trail;
    std::vector<std::pair<int, int>> selections;
    // The base call has to come first: it handles the Tab, so the focus read afterwards is the new
    // one. The key's answer is passed on unchanged.
    BOOL PreTranslateMessage(MSG* pMsg) override {
        const BOOL taken = RecordingDialog::PreTranslateMessage(pMsg);
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB) {
            HWND focus = ::GetFocus();
            trail.push_back(focus ? ::GetDlgCtrlID(focus) : 0);
            // Zero for a control that does not fill them in. An entry is added either way, so
            // selections and trail share their indexes.
            DWORD start = 0, end = 0;
            ::SendMessage(focus, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                          reinterpret_cast<LPARAM>(&end));
            selections.emplace_back(static_cast<int>(start), static_cast<int>(end));
        }
        return taken;
    }
};

TEST_F(DialogTest, TabAndShiftTabFollowTheTemplateOrderAndSelectEditText) {
    DialogTemplate layout = FormTemplate();
    layout.items[3].text = "second";  // the second edit holds text that Tab selects
    FocusTrail dlg(layout);
    // The whole script is queued before the modal loop starts. The final Escape ends the dialog;
    // without it RunModal would have nothing to make it return.
    for (int i = 0; i < 4; ++i)
        display.KeyPress(VK_TAB, '\t');
    display.KeyPress(VK_TAB, '\t', kShift);
    display.KeyPress(VK_TAB, '\t', kShift);
    display.KeyPress(VK_ESCAPE, 0x1B);
    EXPECT_EQ(RunModal(dlg), IDCANCEL);
    // The starting focus, the first edit, is not recorded. Four Tabs give second edit, OK, Cancel
    // and round to the first edit; two Shift+Tabs then go back to Cancel and OK.
    const std::vector<int> expected = {kSecondEdit, IDOK, IDCANCEL, kFirstEdit, IDCANCEL, IDOK};
    EXPECT_EQ(dlg.trail, expected);
    EXPECT_EQ(dlg.selections[0], std::make_pair(0, 6));  // the whole of "second"
}

TEST_F(DialogTest, EnterEscapeAndTheCloseBoxEndTheDialog) {
    struct Case {
        const char* what;
        std::function<void(DialogTest&, HeadlessDisplay&)> script;
        int result;
    };
    const std::vector<Case> cases = {
        {"Enter in an edit runs the default button",
         [](DialogTest&, HeadlessDisplay& d) { d.KeyPress(VK_RETURN, '\r'); }, IDOK},
        {"Escape cancels", [](DialogTest&, HeadlessDisplay& d) { d.KeyPress(VK_ESCAPE, 0x1B); },
         IDCANCEL},
        {"Enter on a focused button runs that button",
         [](DialogTest&, HeadlessDisplay& d) {
             d.KeyPress(VK_TAB, '\t', kShift);  // from the first edit back round to Cancel
             d.KeyPress(VK_RETURN, '\r');
         },
         IDCANCEL},
        {"Space on a focused button clicks it",
         [](DialogTest&, HeadlessDisplay& d) {
             d.KeyPress(VK_TAB, '\t');
             d.KeyPress(VK_TAB, '\t');
             d.KeyPress(VK_SPACE, ' ');
         },
         IDOK},
        {"an arrow moves from OK to Cancel within their group",
         [](DialogTest&, HeadlessDisplay& d) {
             // Two Tabs reach OK. The last WS_GROUP in the template is on the "&Time:" label, so
             // OK and Cancel belong to the same group and Down moves from one to the other.
             d.KeyPress(VK_TAB, '\t');
             d.KeyPress(VK_TAB, '\t');
             d.KeyPress(VK_DOWN);
             d.KeyPress(VK_RETURN, '\r');
         },
         IDCANCEL},
        {"Alt+F4 closes like the close box",
         [](DialogTest&, HeadlessDisplay& d) { d.KeyPress(VK_F4, 0, kAlt); }, IDCANCEL},
    };
    for (const Case& c : cases) {
        const DialogTemplate layout = FormTemplate();
        RecordingDialog dlg(layout);
        c.script(*this, display);
        EXPECT_EQ(RunModal(dlg), c.result) << c.what;
        // Input left over would be read by the next case's dialog and spoil its result.
        EXPECT_FALSE(display.HasPendingInput()) << c.what;
    }
}

TEST_F(DialogTest, MouseOnButtonsCloseBoxAndCaption) {
    const DialogTemplate layout = FormTemplate();
    // A press on OK dragged off it and released outside does nothing; the next click counts.
    {
        RecordingDialog dlg(layout);
        // Created without a modal loop so that the test can look at the dialog between inputs.
        // Ending it leaves the window in place, so the result can still be read and DestroyWindow
        // is called by hand.
        ASSERT_TRUE(dlg.CreateIndirect(layout));
        RunUntilIdle();
        HWND ok = GetDlgItem(dlg.GetSafeHwnd(), IDOK);
        const CPoint c = CentreOf(ok);
        display.PressButtonAt(c.x, c.y);
        display.MoveMouse(c.x, c.y + 40);
        display.ReleaseButtonAt(c.x, c.y + 40);
        RunUntilIdle();
        EXPECT_FALSE(DialogHasEnded(dlg.GetSafeHwnd()));
        EXPECT_EQ(GetFocus(), ok);  // pressing took the focus
        display.Click(c.x, c.y);
        RunUntilIdle();
        EXPECT_TRUE(DialogHasEnded(dlg.GetSafeHwnd()));
        EXPECT_EQ(DialogResult(dlg.GetSafeHwnd()), IDOK);
        dlg.DestroyWindow();
    }
    // The close box cancels, and only when released over it.
    {
        RecordingDialog dlg(layout);
        ASSERT_TRUE(dlg.CreateIndirect(layout));
        RunUntilIdle();
        const HWND h = dlg.GetSafeHwnd();
        CRect window;
        GetWindowRect(h, &window);
        const ChromeLayout l = ChromeLayoutOf(h);
        const CPoint box = window.TopLeft() + l.closeBox.CenterPoint();
        display.PressButtonAt(box.x, box.y);
        display.ReleaseButtonAt(box.x - 30, box.y);
        RunUntilIdle();
        EXPECT_FALSE(DialogHasEnded(h));
        // The next press lands on the same spot, so virtual time is moved on a second to keep the
        // two from counting as a double click.
        AdvanceTime(1000);
        display.Click(box.x, box.y);
        RunUntilIdle();
        EXPECT_EQ(DialogResult(h), IDCANCEL);
        dlg.DestroyWindow();
    }
    // Dragging the caption moves the window by the distance dragged.
    {
        RecordingDialog dlg(layout);
        ASSERT_TRUE(dlg.CreateIndirect(layout));
        RunUntilIdle();
        const HWND h = dlg.GetSafeHwnd();
        CRect before;
        GetWindowRect(h, &before);
        const CPoint grip = CaptionPoint(h);
        display.PressButtonAt(grip.x, grip.y);
        // Both moves are measured from the grip, so they do not add up: the window ends 100 right
        // and 30 down, not 150 and 50.
        display.MoveMouse(grip.x + 50, grip.y + 20);
        display.MoveMouse(grip.x + 100, grip.y + 30);
        display.ReleaseButtonAt(grip.x + 100, grip.y + 30);
        RunUntilIdle();
        CRect after;
        GetWindowRect(h, &after);
        EXPECT_EQ(after.TopLeft(), before.TopLeft() + CPoint(100, 30));
        EXPECT_EQ(after.Size(), before.Size());
        EXPECT_EQ(GetCapture(), nullptr);
        dlg.DestroyWindow();
    }
}

TEST_F(DialogTest, AccessKeysMoveTheFocusToTheLabelledControl) {
    DialogTemplate layout = FormTemplate();
    layout.items[3].text = "12:00";
    RecordingDialog dlg(layout);
    ASSERT_TRUE(dlg.CreateIndirect(layout));
    RunUntilIdle();
    HWND second = GetDlgItem(dlg.GetSafeHwnd(), kSecondEdit);
    display.KeyPress('T', 't', kAlt);
    RunUntilIdle();
    EXPECT_EQ(GetFocus(), second);
    // Neither expected value is 9, so a message that wrote nothing back could not pass.
    DWORD start = 9, end = 9;
    SendMessage(second, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0U);
    EXPECT_EQ(end, 5U);
    // Without Alt the letter is text for the edit.
    display.KeyPress('D', 'd');
    RunUntilIdle();
    EXPECT_EQ(GetFocus(), second);
    // The whole text was selected, so the typed letter replaced it; with a bare caret at the end
    // it would read "12:00d".
    EXPECT_EQ(TextOf(second), "d");
    display.KeyPress('D', 'd', kAlt);
    RunUntilIdle();
    EXPECT_EQ(GetFocus(), GetDlgItem(dlg.GetSafeHwnd(), kFirstEdit));
}

TEST_F(DialogTest, TheDefaultButtonLookFollowsTheFocus) {
    const DialogTemplate layout = FormTemplate();
    RecordingDialog dlg(layout);
    ASSERT_TRUE(dlg.CreateIndirect(layout));
    RunUntilIdle();
    // Button types are numbers held in the low style bits, not separate flags, so those bits are
    // masked and compared as a whole.
    auto isDefault = [&](int id) {
        return (GetWindowLongPtr(GetDlgItem(dlg.GetSafeHwnd(), id), GWL_STYLE) & BS_TYPEMASK) ==
               BS_DEFPUSHBUTTON;
    };
    EXPECT_TRUE(isDefault(IDOK));
    display.KeyPress(VK_TAB, '\t', kShift);  // to Cancel
    RunUntilIdle();
    // A focused button takes the default look, because Enter would now press it. Once an edit has
    // the focus again the look returns to OK, the template's default.
    EXPECT_TRUE(isDefault(IDCANCEL));
    EXPECT_FALSE(isDefault(IDOK));
    display.KeyPress(VK_TAB, '\t');  // back to the first edit
    RunUntilIdle();
    EXPECT_TRUE(isDefault(IDOK));
    EXPECT_FALSE(isDefault(IDCANCEL));
}

// A main dialog whose system menu has an About item that opens a second dialog modally.
struct MainWithAbout : RecordingDialog {
    using RecordingDialog::RecordingDialog;
    DialogTemplate aboutLayout = FormTemplate("About");
    std::vector<std::string> events;
    bool ownerDisabledDuringAbout = false;
    BOOL OnInitDialog() override {
        RecordingDialog::OnInitDialog();
        // FALSE asks for this window's own copy of the system menu, which can be added to; TRUE
        // would throw the changes away.
        CMenu* menu = GetSystemMenu(FALSE);
        CString text;
        // The string has to be registered before LoadString looks for it. With no menu or no text
        // the About item is left out and the dialog opens as usual.
        StringTable::Register(101, "&About Form...");
        if (menu && text.LoadString(101) && !text.IsEmpty()) {
            menu->AppendMenu(MF_SEPARATOR);
            menu->AppendMenu(MF_STRING, kAboutCommand, text);
        }
        return TRUE;
    }
    void OnSysCommand(UINT nID, LPARAM lParam) override {
        // Recorded before it is handled, so a command stands ahead of the results it leads to.
        // Commands other than About go on to the base class, which opens the menu or closes the
        // dialog.
        events.push_back("syscommand " + std::to_string(nID));
        if ((nID & 0xFFF0) == kAboutCommand) {
            struct About : RecordingDialog {
                using RecordingDialog::RecordingDialog;
                MainWithAbout* main = nullptr;
                BOOL OnInitDialog() override {
                    // Taken while About is being set up: by then the owner must be disabled, or it
                    // could still get input behind the modal dialog.
                    main->ownerDisabledDuringAbout = !::IsWindowEnabled(main->GetSafeHwnd());
                    return RecordingDialog::OnInitDialog();
                }
            } about(aboutLayout);
            // Needed before DoModal, since About's OnInitDialog goes through this pointer.
            about.main = this;
            // DoModal runs while the string is being built, so the entry is added after About has
            // closed. It ends in 1 for IDOK or 2 for IDCANCEL.
            events.push_back("about " + std::to_string(about.DoModal()));
            return;
        }
        RecordingDialog::OnSysCommand(nID, lParam);
    }
};

TEST_F(DialogTest, SystemMenuFromTheKeyboardOpensAModalDialogOverTheMain) {
    const DialogTemplate layout = FormTemplate("Main");
    MainWithAbout dlg(layout);
    display.KeyPress(VK_SPACE, ' ', kAlt);  // the system menu, first item lit
    display.KeyPress(VK_END);               // the last item: About
    display.KeyPress(VK_RETURN, '\r');
    display.KeyPress(VK_ESCAPE, 0x1B);  // ends About
    display.KeyPress(VK_ESCAPE, 0x1B);  // ends Main
    EXPECT_EQ(RunModal(dlg), IDCANCEL);
    // The menu key itself arrives first, as a system command that default processing answers.
    const std::vector<std::string> expected = {"syscommand 61696", "syscommand 16", "about 2"};
    // 61696 is SC_KEYMENU (0xF100), 16 is kAboutCommand and "about 2" is the IDCANCEL from the
    // first Escape.
    EXPECT_EQ(dlg.events, expected);
    EXPECT_TRUE(dlg.ownerDisabledDuringAbout);
}

TEST_F(DialogTest, SystemMenuByMouseAndItsAccessKeys) {
    struct Case {
        const char* what;
        std::function<void(HeadlessDisplay&, CPoint caption, CPoint icon)> script;
        std::vector<std::string> events;
    };
    // 61536 is SC_CLOSE (0xF060). SC_KEYMENU, 61696, turns up in the Alt+Space case alone, as the
    // mouse opens the menu without it. A menu left by Escape sends no command, hence the empty
    // list.
    const std::vector<Case> cases = {
        {"right click on the caption, then c for Close",
         [](HeadlessDisplay& d, CPoint caption, CPoint) {
             d.Click(caption.x, caption.y, 3);
             d.KeyPress('C', 'c');
         },
         {"syscommand 61536"}},
        {"a press on the icon, then Escape leaves the menu and the dialog stays",
         [](HeadlessDisplay& d, CPoint, CPoint icon) {
             d.Click(icon.x, icon.y);
             d.KeyPress(VK_ESCAPE, 0x1B);
             d.KeyPress(VK_ESCAPE, 0x1B);  // now for the dialog
         },
         {}},
        {"Alt+Space, then a for About",
         [](HeadlessDisplay& d, CPoint, CPoint) {
             d.KeyPress(VK_SPACE, ' ', kAlt);
             d.KeyPress('A', 'a');
             d.KeyPress(VK_RETURN, '\r');  // OK of About
             d.KeyPress(VK_ESCAPE, 0x1B);
         },
         {"syscommand 61696", "syscommand 16", "about 1"}},
    };
    for (const Case& c : cases) {
        const DialogTemplate layout = FormTemplate("Main");
        MainWithAbout dlg(layout);
        // Make it once to learn where the caption and the icon are.
        CPoint caption, icon;
        {
            // Built from the same layout, so it stands where dlg will. The scripts need real
            // screen points before the modal loop starts, when dlg has no window yet.
            MainWithAbout probe(layout);
            ASSERT_TRUE(probe.CreateIndirect(layout));
            RunUntilIdle();
            caption = CaptionPoint(probe.GetSafeHwnd());
            CRect window;
            GetWindowRect(probe.GetSafeHwnd(), &window);
            icon = window.TopLeft() + ChromeLayoutOf(probe.GetSafeHwnd()).icon.CenterPoint();
            // Destroyed before the script queues anything, so the input can reach dlg alone.
            probe.DestroyWindow();
        }
        c.script(display, caption, icon);
        dlg.DoModal();
        EXPECT_EQ(dlg.events, c.events) << c.what;
        EXPECT_FALSE(display.HasPendingInput()) << c.what;
    }
}

TEST_F(DialogTest, DialogUnitsBecomePixelsWithTheFontsBaseUnits) {
    const DialogTemplate layout = FormTemplate();
    RecordingDialog dlg(layout);
    ASSERT_TRUE(dlg.CreateIndirect(layout));
    const HWND h = dlg.GetSafeHwnd();
    const DialogBaseUnits u = DialogBaseUnitsOf(h);
    EXPECT_GT(u.cx, 3);
    EXPECT_GT(u.cy, 8);
    CRect client;
    GetClientRect(h, &client);
    // A horizontal dialog unit is a quarter of the base width and a vertical one an eighth of the
    // base height. With base units of 6 and 13, 200 x 70 would give 300 x 114 pixels, 113.75 being
    // rounded.
    EXPECT_EQ(client.Width(), MulDivRounded(200, u.cx, 4));
    EXPECT_EQ(client.Height(), MulDivRounded(70, u.cy, 8));
    CRect edit;
    GetWindowRect(GetDlgItem(h, kFirstEdit), &edit);
    // A RECT is left, top, right, bottom in a row, so each corner can be converted in place as a
    // POINT.
    ScreenToClient(h, reinterpret_cast<LPPOINT>(&edit.left));
    ScreenToClient(h, reinterpret_cast<LPPOINT>(&edit.right));
    EXPECT_EQ(edit, u.MapRect(36, 8, 80, 12));
    // The same edit given by its edges: MapRect takes a width and height, MapDialogRect right = 36
    // + 80 and bottom = 8 + 12.
    RECT r{36, 8, 116, 20};
    ASSERT_TRUE(MapDialogRect(h, &r));
    EXPECT_EQ(CRect(r).TopLeft(), edit.TopLeft());
    EXPECT_EQ(dlg.initCount, 1);
}

TEST_F(DialogTest, ScreenshotOfASampleDialog) {
    DialogTemplate layout = FormTemplate("Sample: Form");
    // Centring leaves room around the window for the 10-pixel margin copied below; at the screen's
    // corner the reads would start at -10.
    layout.style |= DS_CENTER;
    layout.items[1].text = "christmas";
    layout.items[3].text = "half past 7";
    RecordingDialog dlg(layout);
    ASSERT_TRUE(dlg.CreateIndirect(layout));
    RunUntilIdle();
    const HWND h = dlg.GetSafeHwnd();
    CRect window;
    GetWindowRect(h, &window);
    const PixelBuffer screen = display.Screenshot();
    // The caption is active navy, the face light grey, the edit white.
    const ChromeLayout l = ChromeLayoutOf(h);
    EXPECT_EQ(screen.At(window.left + l.caption.right - 40, window.top + l.caption.top + 2),
              0x000080U);
    CRect client;
    GetClientRect(h, &client);
    const CPoint face = ScreenOf(h, CPoint(client.right - 3, client.bottom - 3));
    EXPECT_EQ(screen.At(face.x, face.y), 0xC0C0C0U);
    PixelBuffer shot(window.Width() + 20, window.Height() + 20);
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x)
            shot.Set(x, y, screen.At(window.left - 10 + x, window.top - 10 + y));
    EXPECT_TRUE(WritePng(test::ScreenshotPath("sample-dialog.png"), shot));
}

}  // namespace
}  // namespace vantrell::testing

namespace vantrell::testing {
namespace {

// A dialog laid out like the program's own, photographed with its system menu open and with
// a second dialog over it (the owner's caption then turns grey).
struct Photographed : MainWithAbout {
    using MainWithAbout::MainWithAbout;
    // Must be set before the dialog runs; OnTimer takes its pictures through it.
    HeadlessDisplay* display = nullptr;
    // Both pictures stay empty, with a width of 0, until their moment comes; OnTimer uses that to
    // keep the first of each kind.
    PixelBuffer withMenu;
    PixelBuffer withAbout;
    std::uint32_t ownerCaptionDuringAbout = 0;
    BOOL OnInitDialog() override {
        MainWithAbout::OnInitDialog();
        IconImages images;
        images.large = PixelBuffer(32, 32, 0xFF0000C0);
        images.small = Resources::PixelsFromRows(
            {"................", ".##############.", ".#............#.", ".#.####..####.#.",
             ".#............#.", ".#.##.##.##.#.#.", ".#............#.", ".#.##.##.##.#.#.",
             ".#............#.", ".#.##.##.##.#.#.", ".#............#.", ".##############.",
             "................", "................", "................", "................"},
            {{'.', RGB(192, 192, 192)}, {'#', RGB(0, 0, 160)}});
        // Icon pixels carry alpha in the top byte, as the 0xFF of the large picture shows, so it
        // is set to opaque for all 16 x 16 pixels.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                images.small.Set(x, y, images.small.At(x, y) | 0xFF000000U);
        icon = CreateIconFromImages(images);
        SetIcon(icon, TRUE);
        SetIcon(icon, FALSE);
        // The timer goes on firing while the menu or About waits for input, so pictures can be
        // taken with the test itself blocked in DoModal. The script's pauses of 200 and 100 ms are
        // longer than its 50 ms period.
        SetTimer(1, 50);
        return TRUE;
    }
    void OnTimer(UINT_PTR) override {
        if (CurrentPopupMenuWindow() && withMenu.Width() == 0)
            withMenu = display->Screenshot();
        const HWND active = ::GetActiveWindow();
        // Another active window with no menu open means that About is up. Leaving out the menu
        // case keeps its window from being taken for About.
        if (active && active != m_hWnd && !CurrentPopupMenuWindow() && withAbout.Width() == 0) {
            withAbout = display->Screenshot();
            CRect window;
            GetWindowRect(&window);
            const ChromeLayout l = ChromeLayoutOf(m_hWnd);
            ownerCaptionDuringAbout =
                withAbout.At(window.left + l.caption.right - 40, window.top + l.caption.top + 2);
        }
    }
    // The icon is made in OnInitDialog and owned here; it is still null if the dialog was never
    // created.
    ~Photographed() override {
        if (icon)
            DestroyIcon(icon);
    }
    HICON icon = nullptr;
};

TEST_F(DialogTest, ScreenshotsOfTheSystemMenuAndANestedDialog) {
    DialogTemplate layout = FormTemplate("Vantrell: Sample");
    layout.cx = 268;
    layout.cy = 100;
    const DWORD label = WS_CHILD | WS_VISIBLE | WS_GROUP;
    layout.items.push_back({"Static", "Enter a date in the field below and tab out or click out.",
                            -1, label, 0, 7, 45, 183, 8});
    layout.items.push_back(
        {"Static",
         "\"Christmas\", \"easter\", \"presidents day\", \"new years\", \"thanksgiving\", \"2 "
         "weeks "
         "from now\", \"2 days ago\", \"last sunday\", \"2 tuesdays from now\", \"tomorrow\", "
         "\"yesterday\" and much more.",
         -1, label, 0, 7, 58, 254, 27});
    // The dialog is 268 units wide instead of 200, so the buttons move right: 211 + 50 = 261 keeps
    // the template's margin of 7.
    for (auto& item : layout.items) {
        if (item.id == IDOK || item.id == IDCANCEL)
            item.x = 211;
    }
    layout.style |= DS_CENTER;
    Photographed dlg(layout);
    dlg.display = &display;
    dlg.aboutLayout = FormTemplate("About Sample");
    dlg.aboutLayout.style &= ~WS_VISIBLE;  // shown by DoModal and centred over its owner
    display.TypeText("christmas");
    display.KeyPress(VK_SPACE, ' ', kAlt);
    // Holds the script back for several timer ticks with the menu open, so that OnTimer gets its
    // picture before End and Enter open About.
    display.Sleep(200);
    display.KeyPress(VK_END);
    display.KeyPress(VK_RETURN, '\r');
    display.Sleep(100);
    display.KeyPress(VK_ESCAPE, 0x1B);
    display.KeyPress(VK_ESCAPE, 0x1B);

    EXPECT_EQ(RunModal(dlg), IDCANCEL);
    ASSERT_GT(dlg.withMenu.Width(), 0);
    ASSERT_GT(dlg.withAbout.Width(), 0);
    EXPECT_EQ(dlg.ownerCaptionDuringAbout, 0x808080U);  // the inactive caption
    EXPECT_TRUE(WritePng(test::ScreenshotPath("system-menu.png"), dlg.withMenu));
    EXPECT_TRUE(WritePng(test::ScreenshotPath("nested-dialog.png"), dlg.withAbout));
}

}  // namespace
}  // namespace vantrell::testing

namespace vantrell::testing {
namespace {

TEST_F(DialogTest, MoveFromTheSystemMenuTakesArrowKeys) {
    struct Case {
        const char* what;
        unsigned finish;
        CPoint moved;
    };
    // Two Rights and one Down make (16, 8), so an arrow key moves the window by 8 pixels.
    const std::vector<Case> cases = {
        {"Enter keeps the new place", VK_RETURN, CPoint(16, 8)},
        {"Escape goes back", VK_ESCAPE, CPoint(0, 0)},
    };
    for (const Case& c : cases) {
        const DialogTemplate layout = FormTemplate();
        struct Watch : RecordingDialog {
            using RecordingDialog::RecordingDialog;
            CRect start, end;
            void OnCancel() override {
                // Read before the base class ends the dialog, while the window still exists.
                GetWindowRect(&end);
                RecordingDialog::OnCancel();
            }
        } dlg(layout);
        display.KeyPress(VK_SPACE, ' ', kAlt);
        display.KeyPress('M', 'm');
        display.KeyPress(VK_RIGHT);
        display.KeyPress(VK_RIGHT);
        display.KeyPress(VK_DOWN);
        display.KeyPress(c.finish, c.finish == VK_RETURN ? '\r' : 0x1B);
        display.KeyPress(VK_ESCAPE, 0x1B);  // then the dialog is cancelled
        // Where it starts.
        {
            // The keys are already queued for dlg, so no messages may be run while this probe
            // exists, or it would take them.
            RecordingDialog probe(layout);
            ASSERT_TRUE(probe.CreateIndirect(layout));
            probe.GetWindowRect(&dlg.start);
            probe.DestroyWindow();
        }
        EXPECT_EQ(RunModal(dlg), IDCANCEL) << c.what;
        EXPECT_EQ(dlg.end.TopLeft(), dlg.start.TopLeft() + c.moved) << c.what;
        EXPECT_FALSE(display.HasPendingInput()) << c.what;
    }
}

}  // namespace
}  // namespace vantrell::testing

namespace vantrell::testing {
namespace {

TEST_F(DialogTest, PlacementFollowsTheTemplate) {
    struct Case {
        const char* what;
        DWORD addStyle, removeStyle;
        int x, y;
        bool centred;
    };
    const std::vector<Case> cases = {
        {"a visible dialog stands where its template says", 0, 0, 0, 0, false},
        {"so does one placed away from the corner", 0, 0, 20, 10, false},
        {"DS_CENTER centres it", DS_CENTER, 0, 20, 10, true},
        {"a hidden modal dialog is centred", 0, WS_VISIBLE, 20, 10, true},
    };
    for (const Case& c : cases) {
        DialogTemplate layout = FormTemplate();
        layout.style = (layout.style | c.addStyle) & ~c.removeStyle;
        layout.x = c.x;
        layout.y = c.y;
        struct Where : RecordingDialog {
            using RecordingDialog::RecordingDialog;
            CRect rect;
            BOOL OnInitDialog() override {
                // The dialog must already be in its final place when it is initialised, and after
                // DoModal there is no window left to measure.
                GetWindowRect(&rect);
                return RecordingDialog::OnInitDialog();
            }
        } dlg(layout);
        display.KeyPress(VK_ESCAPE, 0x1B);
        dlg.DoModal();
        const CSize screen = display.ScreenSize();
        if (c.centred) {
            EXPECT_EQ(dlg.rect.left, (screen.cx - dlg.rect.Width()) / 2) << c.what;
            EXPECT_EQ(dlg.rect.top, (screen.cy - dlg.rect.Height()) / 2) << c.what;
        } else {
            RecordingDialog probe(layout);
            ASSERT_TRUE(probe.CreateIndirect(layout));
            const DialogBaseUnits u = DialogBaseUnitsOf(probe.GetSafeHwnd());
            probe.DestroyWindow();
            // With base units of 6 and 13, (20, 10) would become (30, 16): 20 * 6 / 4, and 10 * 13
            // / 8 = 16.25 without its fraction.
            EXPECT_EQ(dlg.rect.TopLeft(), CPoint(u.ToPixelsX(c.x), u.ToPixelsY(c.y))) << c.what;
        }
    }
}

}  // namespace
}  // namespace vantrell::testing
