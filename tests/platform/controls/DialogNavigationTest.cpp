#include "platform/controls/DialogNavigation.h"

#include <gtest/gtest.h>

#include <vector>

using vantrell::ControlForMnemonic;
using vantrell::DialogControlInfo;
using vantrell::NextTabStop;

namespace {

DialogControlInfo Edit() {
    return {.tabStop = true, .text = "&typed text"};
}
DialogControlInfo Button(const char* text, bool usable = true) {
    return {.tabStop = true, .usable = usable, .isButton = true, .text = text};
}
DialogControlInfo Label(const char* text, bool noPrefix = false) {
    return {.group = true, .isStatic = true, .noPrefix = noPrefix, .text = text};
}

// The layout of a small form: two labelled fields and two buttons, one of them disabled.
const std::vector<DialogControlInfo> kForm = {
    Edit(),                  // 0
    Edit(),                  // 1
    Button("OK"),            // 2
    Button("&Cancel"),       // 3
    Button("&Help", false),  // 4 disabled
    Label("&Date:"),         // 5 -> wraps round to 0
    Label("T&ime:"),         // 6 -> 0 as well (first tab stop after it)
    Label("&Raw & text", true),
};

}  // namespace

TEST(DialogNavigation, TabAndShiftTabWrapOverUsableTabStops) {
    struct Case {
        int from;
        bool backward;
        int next;
    };
    const std::vector<Case> cases = {
        {-1, false, 0}, {0, false, 1}, {1, false, 2}, {2, false, 3},
        {3, false, 0},  // the disabled button and the labels are skipped
        {0, true, 3},   {3, true, 2},  {-1, true, 3}, {5, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextTabStop(kForm, c.from, c.backward), c.next) << c.from;

    const std::vector<DialogControlInfo> single = {Label("x"), Edit()};
    EXPECT_EQ(NextTabStop(single, 1, false), 1);
    EXPECT_EQ(NextTabStop(single, 1, true), 1);
    EXPECT_EQ(NextTabStop({Label("x")}, -1, false), -1);
    EXPECT_EQ(NextTabStop({}, -1, false), -1);
}

TEST(DialogNavigation, AccessKeysFindButtonsAndLabelledControls) {
    struct Case {
        int from;
        char key;
        int target;
    };
    const std::vector<Case> cases = {
        {0, 'c', 3},                 // a button's own key
        {0, 'C', 3},  {0, 'h', -1},  // disabled button
        {0, 'd', 0},                 // a label hands its key to the next tab stop
        {2, 'i', 0},  {0, 't', -1},  // an edit's text is data, not a label
        {0, 'r', -1},                // SS_NOPREFIX label
        {0, 'o', -1},                // no ampersand, no key
        {0, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ControlForMnemonic(kForm, c.from, c.key), c.target) << c.key;
}

TEST(DialogNavigation, ArrowsMoveWithinTheGroupAndSkipLabels) {
    // Group 1: edit, button, button; group 2: label, edit, disabled button.
    const std::vector<DialogControlInfo> controls = {
        Edit(), Button("OK"), Button("Cancel"), Label("&Name:"), Edit(), Button("&Help", false),
    };
    struct Case {
        int from;
        bool backward;
        int next;
    };
    const std::vector<Case> cases = {
        {1, false, 2},
        {2, false, 0},
        {0, true, 2},
        {1, true, 0},
        {4, false, 4},  // the label and the disabled button leave the edit alone in
                        // its group
        {4, true, 4},
        {-1, false, -1},
        {9, false, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vantrell::NextInGroup(controls, c.from, c.backward), c.next) << c.from;
    }
}
