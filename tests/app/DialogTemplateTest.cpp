/*
 * Checks the dialog layouts and the registered resources as plain data, without opening a window.
 * The two template tests compare the frame fields first and then hand a table of rows to
 * ExpectItems, which matches them to the controls by position. The last test registers everything
 * and looks it up again by number.
 */
#include <gtest/gtest.h>

#include "app/AppResources.h"
#include "app/Resource.h"
#include "app/VersionInfo.h"
#include "platform/controls/ControlStyles.h"
#include "platform/controls/DialogResources.h"
#include "platform/drawing/Resources.h"
#include "platform/text/StringTable.h"
#include "platform/windows/WinStyles.h"

namespace vantrell {
namespace {

// One row of a layout table. The rows are brace-initialised by position, so the order of these
// fields must match the tables below.
struct ExpectedItem {
    const char* windowClass;
    int id;
    int x, y, cx, cy;
    DWORD style;
    const char* text;
};

// Compares in order, so a control that has moved in the template fails even when its own fields
// are right.
void ExpectItems(const DialogTemplate& t, const std::vector<ExpectedItem>& expected) {
    // Stops here on a different count, since the loop indexes both lists by the same i.
    ASSERT_EQ(t.items.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const DialogItemTemplate& item = t.items[i];
        const ExpectedItem& e = expected[i];
        // Counted from 1: "control #3" in a failure is t.items[2].
        SCOPED_TRACE("control #" + std::to_string(i + 1));
        EXPECT_EQ(item.windowClass, e.windowClass);
        EXPECT_EQ(item.id, e.id);
        EXPECT_EQ(item.x, e.x);
        EXPECT_EQ(item.y, e.y);
        EXPECT_EQ(item.cx, e.cx);
        EXPECT_EQ(item.cy, e.cy);
        EXPECT_EQ(item.style, e.style);
        EXPECT_EQ(item.text, e.text);
    }
}

constexpr DWORD CV = WS_CHILD | WS_VISIBLE;
constexpr DWORD kEdit = CV | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kLabel = CV | WS_GROUP | SS_LEFT;

// The order of the rows is part of the contract: the two edits come first, then OK and Cancel, so
// Tab goes from date to time to OK. The labels carry id -1 and no WS_TABSTOP, so they can stand
// last without taking part.
TEST(MainDialogTemplate, LaysOutElevenControlsInTabOrder) {
    DialogTemplate t = MainDialogTemplate();
    EXPECT_EQ(t.style,
              WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT);
    EXPECT_EQ(t.exStyle, WS_EX_APPWINDOW);
    EXPECT_TRUE(t.extended);
    EXPECT_EQ(t.x, 0);
    EXPECT_EQ(t.y, 0);
    EXPECT_EQ(t.cx, 268);
    EXPECT_EQ(t.cy, 143);
    EXPECT_EQ(t.caption, "Vantrell: Demonstration");
    EXPECT_EQ(t.fontName, "MS Sans Serif");
    EXPECT_EQ(t.pointSize, 8);
    EXPECT_EQ(t.weight, 0);
    EXPECT_FALSE(t.italic);
    EXPECT_EQ(t.charset, 1);
    ExpectItems(
        t, {
               {"Edit", 1000, 36, 22, 80, 12, kEdit, ""},
               {"Edit", 1001, 36, 39, 80, 12, kEdit, ""},
               {"Button", IDOK, 211, 7, 50, 14, CV | WS_TABSTOP | BS_DEFPUSHBUTTON, "OK"},
               {"Button", IDCANCEL, 211, 23, 50, 14, CV | WS_TABSTOP, "Cancel"},
               {"Static", -1, 7, 7, 183, 8, kLabel,
                "Enter a date in the field below and tab out or click out."},
               {"Static", -1, 7, 22, 18, 8, kLabel, "Date:"},
               {"Static", -1, 7, 39, 18, 8, kLabel, "Time:"},
               {"Static", -1, 7, 60, 254, 8, kLabel, "DATE USAGE:"},
               {"Static", -1, 7, 73, 254, 27, kLabel,
                "\"Christmas\", \"easter\", \"presidents day\", \"new years\", \"thanksgiving\", "
                "\"2 weeks from now\", \"2 days ago\", \"last sunday\", \"2 tuesdays from now\", "
                "\"tomorrow\", \"yesterday\" and much more."},
               {"Static", -1, 7, 111, 254, 8, kLabel, "TIME USAGE:"},
               {"Static", -1, 7, 124, 254, 12, kLabel,
                "\"noon\", \"midnight\", \"6\", \"half past 7\", \"15 after 8\", and much more."},
           });
}

TEST(AboutDialogTemplate, ShowsIconNameNoticeAndOk) {
    DialogTemplate t = AboutDialogTemplate();
    // Unlike the main dialog, this style has no WS_VISIBLE, and the template is not an extended
    // one.
    EXPECT_EQ(t.style, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT);
    EXPECT_FALSE(t.extended);
    EXPECT_EQ(t.cx, 235);
    EXPECT_EQ(t.cy, 55);
    EXPECT_EQ(t.caption, "About Vantrell");
    EXPECT_EQ(t.fontName, "MS Sans Serif");
    EXPECT_EQ(t.pointSize, 8);
    ExpectItems(
        t,
        {
            {"Static", -1, 11, 17, 20, 20, CV | SS_ICON, ""},
            {"Static", -1, 40, 10, 119, 8, CV | WS_GROUP | SS_NOPREFIX, "Vantrell Version 1.0"},
            {"Static", -1, 40, 25, 119, 8, kLabel, CString(kLegalNotice).GetString()},
            {"Button", IDOK, 178, 7, 50, 14, CV | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, "OK"},
        });
    // The image number has no column in ExpectedItem, so the icon control's is checked apart.
    EXPECT_EQ(t.items[0].imageId, IDI_MAIN);
    // The row above compares the label with kLegalNotice itself and would also pass for an empty
    // notice; this rules that out.
    EXPECT_FALSE(std::string_view(kLegalNotice).empty());
}

TEST(AppResources, RegistersDialogsStringIconAndBitmapByNumber) {
    RegisterAppResources();
    // Both lookups must succeed before the captions are read through the returned pointers.
    ASSERT_NE(DialogResources::Find(IDD_MAIN), nullptr);
    ASSERT_NE(DialogResources::Find(IDD_ABOUTBOX), nullptr);
    // Literal numbers pin the ids themselves: a constant renumbered together with its registration
    // would still pass the named lookups above, but not these.
    EXPECT_EQ(DialogResources::Find(102)->caption, "Vantrell: Demonstration");
    EXPECT_EQ(DialogResources::Find(100)->caption, "About Vantrell");
    CString text;
    ASSERT_TRUE(StringTable::Load(101, text));
    EXPECT_EQ(text, "&About Vantrell...");
    const IconImages* icon = Resources::FindIcon(128);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->large.Width(), 32);
    EXPECT_EQ(icon->small.Width(), 16);
    // Transparent corner, opaque page.
    EXPECT_EQ(icon->large.At(0, 0) >> 24, 0u);
    // The top byte is the alpha, so the shift leaves 0xFF for an opaque pixel and 0 for a
    // transparent one.
    EXPECT_EQ(icon->large.At(16, 20) >> 24, 0xFFu);
    const PixelBuffer* arrow = Resources::FindBitmap(129);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->Width(), 7);
    EXPECT_EQ(arrow->Height(), 4);
}

}  // namespace
}  // namespace vantrell
