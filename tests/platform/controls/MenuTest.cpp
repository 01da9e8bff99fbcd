/*
 * Tests the access key of a label, then a CMenu through its calls, then keyboard navigation on a
 * bare vantrell::MenuData. In the CMenu test the order counts: CreatePopupMenu comes first, and
 * each check relies on the items and states that earlier calls left behind. The navigation
 * functions take and return item positions, with -1 for none.
 */
#include "platform/controls/CMenu.h"
#include "platform/controls/Mnemonic.h"

#include <gtest/gtest.h>

#include <vector>

using vantrell::MnemonicOf;

TEST(Mnemonic, AccessKeyIsTheCharacterAfterASingleAmpersand) {
    struct Case {
        const char* label;
        char key;
    };
    // The label is read in order, and "&&" is used up as a pair: in "&&&b" the first two are a
    // literal ampersand and the third marks the b. Keys come back in upper case, 0 means none.
    const std::vector<Case> cases = {
        {"&About Vantrell...", 'A'}, {"E&xit", 'X'}, {"Fish && &chips", 'C'}, {"Fish && chips", 0},
        {"trailing &", 0},           {"", 0},        {"&1st", '1'},           {"&&&b", 'B'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MnemonicOf(c.label), c.key) << c.label;
    EXPECT_TRUE(vantrell::MatchesMnemonic("&Move", 'm'));
    EXPECT_FALSE(vantrell::MatchesMnemonic("Move", 'm'));
}

TEST(Menu, AppendFindModifyAndRemove) {
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 0xF010, "&Move");
    menu.AppendMenu(MF_STRING, 0xF060, "&Close");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, 16, "&About Vantrell...");
    EXPECT_EQ(menu.GetMenuItemCount(), 4);
    EXPECT_EQ(menu.GetMenuItemID(2), 0U);  // the separator
    EXPECT_EQ(menu.GetMenuItemID(3), 16U);
    EXPECT_EQ(menu.GetMenuItemID(9), static_cast<UINT>(-1));
    CString text;
    // The length counts the ampersand too, since the text is stored as given.
    EXPECT_EQ(menu.GetMenuString(16, text, MF_BYCOMMAND), 18);
    EXPECT_EQ(text, "&About Vantrell...");
    EXPECT_EQ(menu.GetMenuString(1, text, MF_BYPOSITION), 6);
    EXPECT_EQ(text, "&Close");

    // The return value is the state before the call, so the second call reports the grey set by
    // the first.
    EXPECT_EQ(menu.EnableMenuItem(0xF010, MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(menu.EnableMenuItem(0xF010, MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(menu.EnableMenuItem(12345, MF_GRAYED), static_cast<UINT>(-1));
    EXPECT_TRUE(menu.InsertMenu(0, MF_BYPOSITION | MF_STRING, 0xF120, "&Restore"));
    EXPECT_EQ(menu.GetMenuItemID(0), 0xF120U);
    EXPECT_TRUE(menu.DeleteMenu(0xF060, MF_BYCOMMAND));
    EXPECT_FALSE(menu.DeleteMenu(0xF060, MF_BYCOMMAND));
    EXPECT_EQ(menu.GetMenuItemCount(), 4);

    EXPECT_EQ(CMenu::FromHandle(menu.m_hMenu)->GetMenuItemCount(), 4);
    EXPECT_TRUE(menu.DestroyMenu());
    EXPECT_EQ(menu.GetMenuItemCount(), -1);
}

TEST(Menu, KeyboardNavigationSkipsWhatCannotBeChosen) {
    vantrell::MenuData m;
    auto add = [&](UINT flags, const char* text) {
        vantrell::MenuData::Item item;
        item.flags = flags;
        item.text = text;
        item.id = static_cast<UINT>(m.items.size() + 1);
        m.items.push_back(item);
    };
    add(MF_STRING, "&Restore");   // 0
    add(MF_SEPARATOR, "");        // 1
    add(MF_GRAYED, "&Size");      // 2
    add(MF_STRING, "&Move");      // 3
    add(MF_STRING, "&Maximize");  // 4
    add(MF_STRING, "&Close");     // 5

    struct Case {
        int from, direction, next;
    };
    // From -1, nothing chosen, the search enters at the end it moves away from. From 0 downwards
    // it passes the separator and the grey item to reach 3; past either end it wraps.
    const std::vector<Case> cases = {
        {-1, +1, 0}, {-1, -1, 5}, {0, +1, 3}, {3, -1, 0}, {5, +1, 0}, {0, -1, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m.NextSelectable(c.from, c.direction), c.next) << c.from;

    EXPECT_EQ(m.NextWithMnemonic(-1, 'm'), 3);
    EXPECT_EQ(m.NextWithMnemonic(3, 'M'), 4);  // a shared key cycles through its items
    EXPECT_EQ(m.NextWithMnemonic(4, 'm'), 3);
    EXPECT_EQ(m.CountWithMnemonic('m'), 2);
    EXPECT_EQ(m.NextWithMnemonic(-1, 's'), -1);  // greyed items have no access key
    EXPECT_EQ(m.CountWithMnemonic('c'), 1);

    vantrell::MenuData empty;
    EXPECT_EQ(empty.NextSelectable(-1, 1), -1);
    EXPECT_EQ(empty.NextWithMnemonic(-1, 'a'), -1);
}
