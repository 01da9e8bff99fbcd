// Buttons and statics as they look and click, a subclassed edit, popup menus by mouse, and the
// application object.

#include "ControlsFixture.h"
#include "platform/controls/CButton.h"
#include "platform/controls/CEdit.h"
#include "platform/controls/CStatic.h"
#include "platform/controls/CWinApp.h"
#include "platform/controls/DialogManager.h"
#include "platform/controls/DialogResources.h"
#include "platform/controls/PopupMenu.h"
#include "platform/controls/WindowChrome.h"
#include "platform/drawing/CBitmap.h"
#include "platform/drawing/CDC.h"
#include "platform/drawing/Gdi.h"
#include "platform/drawing/Icon.h"
#include "platform/drawing/Png.h"
#include "platform/drawing/Resources.h"
#include "platform/text/StringTable.h"
#include "tests/support/TestFolder.h"

namespace vantrell::testing {
namespace {

using ButtonStaticTest = FormDialogTest;

TEST_F(ButtonStaticTest, BitmapButtonShowsItsPictureCentredAndClicks) {
    // The picture: a 7x4 arrow, black in the middle, grey at the edges.
    const PixelBuffer arrow = Resources::PixelsFromRows(
        {"KKKKKKK", "GKKKKKG", "SGKKKGS", "SSSKSSS"},
        {{'K', RGB(0, 0, 0)}, {'G', RGB(128, 128, 128)}, {'S', RGB(192, 192, 192)}});
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(arrow.Width(), arrow.Height(), 1, 32, arrow.Data()));

    CButton button;
    ASSERT_TRUE(button.Create(nullptr, WS_CHILD | WS_VISIBLE | BS_BITMAP, CRect(150, 80, 166, 98),
                              Dlg(), 9191));
    EXPECT_EQ(button.SetBitmap(bitmap), nullptr);
    EXPECT_EQ(button.GetBitmap(), static_cast<HBITMAP>(bitmap));
    RunUntilIdle();

    CRect client;
    button.GetClientRect(&client);  // 16 x 18: the face inside a 2-pixel frame is 12 x 14
    const CPoint origin = ScreenOf(button, CPoint(0, 0));
    const int x0 = origin.x + 2 + (12 - 7) / 2;
    const int y0 = origin.y + 2 + (14 - 4) / 2;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 7; ++x) {
            EXPECT_EQ(display.ScreenPixel(x0 + x, y0 + y), arrow.At(x, y)) << x << "," << y;
        }
    }
    // The frame is the raised edge of a push button.
    EXPECT_EQ(display.ScreenPixel(origin.x, origin.y), 0xFFFFFFU);
    EXPECT_EQ(display.ScreenPixel(origin.x + 15, origin.y + 17), 0x000000U);

    // A click gives the button the focus and sends BN_CLICKED; the button is not a tab stop.
    Click(button);
    RunUntilIdle();
    EXPECT_EQ(::GetFocus(), button.GetSafeHwnd());
    const std::vector<std::string> expected = {"1000:killfocus", "9191:clicked"};
    EXPECT_EQ(dialog->notifications, expected);
    EXPECT_NE(GetNextDlgTabItem(dialog->GetSafeHwnd(), GetDlgItem(dialog->GetSafeHwnd(), IDCANCEL),
                                FALSE),
              button.GetSafeHwnd());

    // The button never owns its picture: destroying it leaves the bitmap usable.
    button.DestroyWindow();
    BITMAP info;
    EXPECT_TRUE(bitmap.GetBitmap(&info));
    EXPECT_EQ(info.bmWidth, 7);
}

TEST_F(ButtonStaticTest, PressedButtonLooksPushedUntilReleased) {
    HWND cancel = GetDlgItem(dialog->GetSafeHwnd(), IDCANCEL);
    const CPoint c = CentreOf(cancel);
    const CPoint corner = ScreenOf(cancel, CPoint(1, 1));
    const std::uint32_t raised = display.ScreenPixel(corner.x, corner.y);
    display.PressButtonAt(c.x, c.y);
    RunUntilIdle();
    EXPECT_EQ(SendMessage(cancel, BM_GETSTATE, 0, 0) & BST_PUSHED, BST_PUSHED);
    EXPECT_NE(display.ScreenPixel(corner.x, corner.y), raised);
    display.MoveMouse(c.x + 200, c.y);  // off the button: it pops out while still held
    RunUntilIdle();
    EXPECT_EQ(SendMessage(cancel, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
    display.MoveMouse(c.x, c.y);
    display.ReleaseButtonAt(c.x, c.y);
    RunUntilIdle();
    EXPECT_EQ(SendMessage(cancel, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
    EXPECT_TRUE(DialogHasEnded(dialog->GetSafeHwnd()));
    EXPECT_EQ(DialogResult(dialog->GetSafeHwnd()), IDCANCEL);
}

TEST_F(ButtonStaticTest, StaticTextWrapsAndUnderlinesItsAccessKey) {
    // Same text, once with the access key shown and once plain.
    CStatic keyed, plain, wrapped;
    ASSERT_TRUE(
        keyed.Create("&Hello", WS_CHILD | WS_VISIBLE | SS_LEFT, CRect(10, 60, 110, 76), Dlg()));
    ASSERT_TRUE(plain.Create("&Hello", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                             CRect(120, 60, 220, 76), Dlg()));
    ASSERT_TRUE(wrapped.Create("one two three four five six", WS_CHILD | WS_VISIBLE | SS_LEFT,
                               CRect(10, 80, 60, 130), Dlg()));
    HFONT font = reinterpret_cast<HFONT>(dialog->SendMessage(WM_GETFONT));
    for (CStatic* s : {&keyed, &plain, &wrapped})
        s->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    RunUntilIdle();

    auto darkRows = [&](CWnd& w, int x0, int x1) {
        CRect r;
        w.GetClientRect(&r);
        std::vector<int> rows;
        for (int y = 0; y < r.Height(); ++y) {
            for (int x = x0; x < std::min(x1, static_cast<int>(r.Width())); ++x) {
                const CPoint p = ScreenOf(w, CPoint(x, y));
                const std::uint32_t px = display.ScreenPixel(p.x, p.y);
                const unsigned sum = ((px >> 16) & 0xFF) + ((px >> 8) & 0xFF) + (px & 0xFF);
                if (sum < 3 * 0x60) {
                    rows.push_back(y);
                    break;
                }
            }
        }
        return rows;
    };
    // The underline sits below the letters: the keyed label has ink lower down than any of
    // "Hello" alone, and the plain one shows the ampersand itself, so it is wider.
    const auto keyedRows = darkRows(keyed, 0, 6);
    const auto unkeyedRows = darkRows(plain, 0, 100);
    ASSERT_FALSE(keyedRows.empty());
    ASSERT_FALSE(unkeyedRows.empty());
    const std::vector<int> lettersOnly = darkRows(keyed, 12, 100);
    EXPECT_GT(keyedRows.back(), lettersOnly.back())
        << ::testing::PrintToString(keyedRows) << ::testing::PrintToString(lettersOnly);
    CString text;
    plain.GetWindowText(text);
    EXPECT_EQ(text, "&Hello");

    EXPECT_TRUE(WritePng(test::ScreenshotPath("statics.png"), display.Screenshot()));
    // Word wrap: the long label's ink spans several lines.
    const auto wrappedRows = darkRows(wrapped, 0, 50);
    ASSERT_FALSE(wrappedRows.empty());
    EXPECT_GT(wrappedRows.back() - wrappedRows.front(), 25);
}

TEST_F(ButtonStaticTest, IconStaticShowsTheIconFromTheTemplate) {
    IconImages images;
    images.large = PixelBuffer(32, 32, 0xFF00AA00);  // opaque green
    images.small = PixelBuffer(16, 16, 0xFF00AA00);
    Resources::RegisterIcon(128, images);
    DialogTemplate about = FormTemplate("About");
    about.items = {{"Static", "", -1, WS_CHILD | WS_VISIBLE | SS_ICON, 0, 11, 17, 20, 20, 128}};
    RecordingDialog dlg(about);
    ASSERT_TRUE(dlg.CreateIndirect(about));
    RunUntilIdle();
    HWND icon = ::GetWindow(dlg.GetSafeHwnd(), GW_CHILD);
    ASSERT_NE(icon, nullptr);
    CRect r;
    GetClientRect(icon, &r);
    EXPECT_EQ(r.Size(), CSize(32, 32));  // an icon static takes the icon's size
    const CPoint p = ScreenOf(icon, CPoint(16, 16));
    EXPECT_EQ(display.ScreenPixel(p.x, p.y), 0x00AA00U);

    // WM_SETICON puts the small picture into the caption.
    dlg.SetIcon(LoadIconResource(128), TRUE);
    dlg.SetIcon(LoadIconResource(128), FALSE);
    RunUntilIdle();
    CRect window;
    dlg.GetWindowRect(&window);
    const CRect iconRect = ChromeLayoutOf(dlg.GetSafeHwnd()).icon;
    ASSERT_FALSE(iconRect.IsRectEmpty());
    const CPoint c = window.TopLeft() + iconRect.CenterPoint();
    EXPECT_EQ(display.ScreenPixel(c.x, c.y), 0x00AA00U);
}

// An edit subclassed after creation: its object sees messages before the edit does, its
// defaults reach the edit's own processing, and EN_UPDATE comes back to it.
struct Field : CEdit {
    std::vector<std::string> seen;
    int reflectedUpdates = 0;
    void OnKillFocus(CWnd* pNewWnd) override {
        CString text;
        GetWindowText(text);
        seen.push_back("killfocus with " + text.Str());
        SetWindowText("[" + text + "]");
        CEdit::OnKillFocus(pNewWnd);
    }
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override {
        // Upper-cases what is typed by handing a different character to the edit.
        if (nChar >= 'a' && nChar <= 'z') {
            SendMessage(WM_CHAR, nChar - 'a' + 'A', 0);
            return;
        }
        CEdit::OnChar(nChar, nRepCnt, nFlags);
    }
    BOOL OnCommandReflect(UINT code, LRESULT*) override {
        if (code == EN_UPDATE)
            ++reflectedUpdates;
        return code == EN_UPDATE;
    }
};

TEST_F(ButtonStaticTest, SubclassedEditSeesMessagesFirst) {
    Field field;
    ASSERT_TRUE(field.SubclassDlgItem(kFirstEdit, Dlg()));
    display.TypeText("ab");
    display.KeyPress(VK_TAB, '\t');
    RunUntilIdle();
    EXPECT_EQ(field.seen, std::vector<std::string>{"killfocus with AB"});
    CString text;
    field.GetWindowText(text);
    EXPECT_EQ(text, "[AB]");
    // Two typed characters and the rewrite: each EN_UPDATE went to the field, not the dialog.
    EXPECT_EQ(field.reflectedUpdates, 3);
    EXPECT_EQ(std::count(dialog->notifications.begin(), dialog->notifications.end(), "1000:update"),
              0);
    EXPECT_EQ(std::count(dialog->notifications.begin(), dialog->notifications.end(), "1000:change"),
              3);
    field.UnsubclassWindow();
}

TEST_F(ButtonStaticTest, PopupMenuByMouse) {
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 100, "&First");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING | MF_GRAYED, 101, "&Greyed");
    menu.AppendMenu(MF_STRING, 102, "&Last\tCtrl+L");

    // Where the items will be: the layout is known before the menu opens.
    const CPoint at(300, 300);
    auto itemCentre = [&](int index) {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        ::SelectObject(dc.GetSafeHdc(), GetStockObject(DEFAULT_GUI_FONT));
        TEXTMETRIC tm;
        dc.GetTextMetrics(&tm);
        const PopupMenuLayout l = PopupMenuLayout::Compute(
            *menu.GetSafeHmenu(),
            [&](std::string_view t) {
                return static_cast<int>(dc.GetTextExtent(t.data(), static_cast<int>(t.size())).cx);
            },
            tm.tmHeight);
        return at + l.items[static_cast<std::size_t>(index)].CenterPoint();
    };
    struct Case {
        const char* what;
        std::function<void()> script;
        int result;
    };
    const std::vector<Case> cases = {
        {"release on an item chooses it",
         [&] {
             const CPoint p = itemCentre(3);
             display.MoveMouse(p.x, p.y);
             display.Click(p.x, p.y);
         },
         102},
        {"greyed items and separators cannot be chosen; a press outside cancels",
         [&] {
             const CPoint g = itemCentre(2);
             const CPoint s = itemCentre(1);
             display.Click(g.x, g.y);
             display.Click(s.x, s.y);
             display.Click(10, 10);
         },
         0},
        {"keyboard: Down skips what cannot be chosen",
         [&] {
             display.KeyPress(VK_DOWN);
             display.KeyPress(VK_DOWN);
             display.KeyPress(VK_RETURN, '\r');
         },
         102},
        {"an access key chooses at once", [&] { display.KeyPress('F', 'f'); }, 100},
    };
    for (const Case& c : cases) {
        c.script();
        const BOOL chosen = menu.TrackPopupMenu(TPM_RETURNCMD, at.x, at.y, Dlg());
        EXPECT_EQ(chosen, c.result) << c.what;
        EXPECT_EQ(CurrentPopupMenuWindow(), nullptr);
        EXPECT_FALSE(display.HasPendingInput()) << c.what;
        AdvanceTime(1000);
    }
    // Without TPM_RETURNCMD the choice arrives as WM_COMMAND.
    display.KeyPress('L', 'l');
    EXPECT_TRUE(menu.TrackPopupMenu(0, at.x, at.y, Dlg()));
    RunUntilIdle();
    EXPECT_EQ(dialog->notifications, std::vector<std::string>{"102:clicked"});
}

TEST_F(ButtonStaticTest, OwnerIgnoresTheMouseWhileAModalDialogRunsOverIt) {
    HWND main = dialog->GetSafeHwnd();
    HWND ok = GetDlgItem(main, IDOK);
    DialogTemplate second = FormTemplate("Second");
    second.x = 10;  // placed, not centred, so that it leaves the owner's OK uncovered
    second.y = 200;
    RecordingDialog over(second, Dlg());
    Click(ok);  // refused: the owner is disabled
    display.KeyPress(VK_ESCAPE, 0x1B);
    EXPECT_EQ(over.DoModal(), IDCANCEL);
    EXPECT_TRUE(IsWindowEnabled(main));
    EXPECT_FALSE(DialogHasEnded(main));
    EXPECT_EQ(GetActiveWindow(), main);
}

struct TestApp : CWinApp {
    DialogTemplate layout = FormTemplate("App");
    int result = 0;
    std::vector<std::string> order;
    BOOL InitInstance() override {
        AfxEnableControlContainer();
        Enable3dControls();
        order.push_back(AfxGetApp() == this ? "app" : "no app");
        RecordingDialog dlg(layout);
        m_pMainWnd = &dlg;
        result = dlg.DoModal();
        order.push_back(AfxGetMainWnd() == &dlg ? "main" : "no main");
        m_pMainWnd = nullptr;
        return FALSE;
    }
};

TEST(Application, RunsInitInstanceAndEndsWhenItsDialogCloses) {
    FontResolver::PinForTests();
    ScopedClock clock(LocalDateTime{2026, 12, 22, 9, 0, 0, 0}, true);
    HeadlessDisplay display;
    TestApp app;
    display.KeyPress(VK_RETURN, '\r');
    EXPECT_EQ(RunApplication(app, display), 0);
    EXPECT_EQ(app.result, IDOK);
    EXPECT_EQ(app.order, (std::vector<std::string>{"app", "main"}));
    EXPECT_EQ(WindowManager::Current(), nullptr);

    StringTable::Register(101, "&About Vantrell...");
    CString text;
    EXPECT_TRUE(text.LoadString(101));
    EXPECT_EQ(text, "&About Vantrell...");
    EXPECT_FALSE(text.LoadString(999));
    EXPECT_TRUE(text.IsEmpty());
}

TEST(Application, DialogByTemplateNumber) {
    FontResolver::PinForTests();
    ScopedClock clock(LocalDateTime{2026, 12, 22, 9, 0, 0, 0}, true);
    HeadlessDisplay display;
    WindowManager::Install(display);
    DialogResources::Register(102, FormTemplate("Registered"));
    CDialog dlg(102);
    display.KeyPress(VK_ESCAPE, 0x1B);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    CDialog missing(4242);
    EXPECT_EQ(missing.DoModal(), -1);
    WindowManager::Uninstall();
}

}  // namespace
}  // namespace vantrell::testing

namespace vantrell::testing {
namespace {

// Every look at once, for a person to check: pressed, disabled, focused and picture buttons,
// disabled and read-only edits, a selection, wrapped and greyed labels.
TEST_F(ButtonStaticTest, GalleryOfLooks) {
    CWnd* d = Dlg();
    HFONT font = reinterpret_cast<HFONT>(d->SendMessage(WM_GETFONT));
    auto withFont = [&](CWnd& w) {
        w.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    };
    CButton pressed, disabled;
    CEdit greyed, readOnly;
    CStatic greyLabel;
    ASSERT_TRUE(pressed.Create("&Pressed", WS_CHILD | WS_VISIBLE, CRect(10, 80, 80, 103), d, 50));
    ASSERT_TRUE(disabled.Create("&Disabled", WS_CHILD | WS_VISIBLE | WS_DISABLED,
                                CRect(90, 80, 160, 103), d, 51));
    ASSERT_TRUE(greyed.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_DISABLED,
                              CRect(170, 80, 240, 100), d, 52));
    ASSERT_TRUE(readOnly.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_READONLY,
                                CRect(250, 80, 320, 100), d, 53));
    ASSERT_TRUE(greyLabel.Create("&Greyed label", WS_CHILD | WS_VISIBLE | WS_DISABLED,
                                 CRect(10, 108, 120, 124), d));
    for (CWnd* w :
         std::initializer_list<CWnd*>{&pressed, &disabled, &greyed, &readOnly, &greyLabel})
        withFont(*w);
    greyed.SetWindowText("disabled");
    readOnly.SetWindowText("read only");
    // Grow the dialog so that the gallery fits.
    CRect window;
    d->GetWindowRect(&window);
    d->SetWindowPos(nullptr, window.left, window.top, window.Width(), window.Height() + 40,
                    SWP_NOZORDER);
    HWND first = GetDlgItem(d->GetSafeHwnd(), kFirstEdit);
    SetWindowText(first, "selected text");
    SendMessage(first, EM_SETSEL, 0, 8);
    pressed.SetState(TRUE);
    RunUntilIdle();
    // The pushed button is drawn sunken: its top-left pixel is no longer the white highlight.
    const CPoint corner = ScreenOf(pressed, CPoint(0, 0));
    EXPECT_NE(display.ScreenPixel(corner.x, corner.y), 0xFFFFFFU);
    // A disabled edit shows the face colour, not the window colour.
    const CPoint inside = ScreenOf(greyed, CPoint(60, 3));
    EXPECT_EQ(display.ScreenPixel(inside.x, inside.y), 0xC0C0C0U);
    d->GetWindowRect(&window);
    const PixelBuffer screen = display.Screenshot();
    PixelBuffer shot(window.Width(), window.Height());
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x)
            shot.Set(x, y, screen.At(window.left + x, window.top + y));
    EXPECT_TRUE(WritePng(test::ScreenshotPath("gallery.png"), shot));
}

}  // namespace
}  // namespace vantrell::testing
