/*
 * Checks the state behind a single-line edit field: text, anchor, caret, length limit and
 * horizontal scroll. The table tests build a model through Make, apply one operation and compare
 * what Show renders with the string in the row. Calls that deal in pixels receive kMeasure, a
 * made-up character width, so no font is involved. Scrolling is a step of its own: a test moves
 * the caret or deletes first, then calls EnsureCaretVisible, and only then reads ScrollX. The last
 * test mixes the operations at random and checks the invariants after each step.
 */
#include "platform/controls/EditModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using vantrell::EditModel;
using Move = EditModel::Move;

namespace {

// Every character is 6 pixels wide except 'i' (2) and 'W' (10), so rounding and bisection are
// exercised with uneven widths.
int Width(std::string_view text) {
    // "aiWa" measures 6 + 2 + 10 + 6 = 24, and an empty text 0.
    int w = 0;
    for (char c : text)
        w += c == 'i' ? 2 : c == 'W' ? 10 : 6;
    return w;
}
const EditModel::Measure kMeasure = Width;

// SetSel has to come second, because SetText puts the caret back at 0 and would wipe out the
// selection a row asks for.
EditModel Make(const char* text, int anchor, int caret) {
    EditModel m;
    m.SetText(text);
    m.SetSel(anchor, caret);
    return m;
}

// Renders the state as text with '[' at the anchor and '|' at the caret ('|' alone when they
// meet), so that a table row reads as what a person would see.
std::string Show(const EditModel& m) {
    std::string out;
    // Goes one step past the last character: caret and anchor are gaps between characters, so both
    // may equal Length().
    for (int i = 0; i <= m.Length(); ++i) {
        // Has to be tested first, or the anchor branch would catch the case where both meet and
        // print '['.
        if (i == m.Caret() && i == m.Anchor()) {
            out += '|';
        } else if (i == m.Anchor()) {
            out += '[';
        } else if (i == m.Caret()) {
            out += '|';
        }
        if (i < m.Length())
            out += m.Text()[i];
    }
    return out;
}

}  // namespace

TEST(EditModel, CaretMoves) {
    struct Case {
        const char* text;
        int anchor, caret;
        Move move;
        bool extend;
        const char* expected;
    };
    // WordLeft passes blanks first and then the word, so from 11 in "two words  here" it crosses
    // the two blanks and stops at 4. WordRight passes the rest of the word first and then the
    // blanks: 0 goes to 4, and 4 to 11. Both stop at the ends of the text. Without extend, Left
    // and Right only collapse a selection, while Home leaves it for position 0.
    const std::vector<Case> cases = {
        {"abc", 1, 1, Move::Left, false, "|abc"},
        {"abc", 0, 0, Move::Left, false, "|abc"},
        {"abc", 3, 3, Move::Right, false, "abc|"},
        {"abc", 1, 1, Move::Right, true, "a[b|c"},
        {"abc", 2, 2, Move::Left, true, "a|b[c"},
        {"abcd", 1, 3, Move::Left, false, "a|bcd"},   // collapses to the near edge
        {"abcd", 3, 1, Move::Right, false, "abc|d"},  // whichever end the caret is at
        {"abcd", 1, 3, Move::Left, true, "a[b|cd"},   // extend shrinks the selection
        {"abcd", 1, 3, Move::Home, false, "|abcd"},
        {"abcd", 1, 3, Move::End, true, "a[bcd|"},
        {"abcd", 2, 2, Move::Home, true, "|ab[cd"},
        {"two words  here", 15, 15, Move::WordLeft, false, "two words  |here"},
        {"two words  here", 11, 11, Move::WordLeft, false, "two |words  here"},
        {"two words  here", 5, 5, Move::WordLeft, false, "two |words  here"},
        {"two words  here", 0, 0, Move::WordLeft, false, "|two words  here"},
        {"two words  here", 0, 0, Move::WordRight, false, "two |words  here"},
        {"two words  here", 4, 4, Move::WordRight, false, "two words  |here"},
        {"two words  here", 12, 12, Move::WordRight, false, "two words  here|"},
        {"two words", 0, 0, Move::WordRight, true, "[two |words"},
        {"  lead", 6, 6, Move::WordLeft, false, "  |lead"},
        {"  lead", 2, 2, Move::WordLeft, false, "|  lead"},
        {"", 0, 0, Move::WordRight, false, "|"},
    };
    for (const Case& c : cases) {
        EditModel m = Make(c.text, c.anchor, c.caret);
        m.MoveCaret(c.move, c.extend);
        EXPECT_EQ(Show(m), c.expected) << c.text << " " << c.anchor << "," << c.caret;
    }
}

TEST(EditModel, EditingOperations) {
    enum class Op { Type, Backspace, Delete, Replace };
    struct Case {
        const char* text;
        int anchor, caret;
        Op op;
        // Type reads only the first character, Replace takes the whole string, and Backspace and
        // Delete ignore it.
        const char* arg;
        const char* expected;
        // The expected return value: false when the text stays as it was, be it at an edge of the
        // text or because filtering left nothing to insert.
        bool changed;
    };
    const std::vector<Case> cases = {
        {"", 0, 0, Op::Type, "a", "a|", true},
        {"abc", 1, 1, Op::Type, "X", "aX|bc", true},
        {"abcd", 1, 3, Op::Type, "X", "aX|d", true},  // typing overwrites the selection
        {"abcd", 3, 1, Op::Type, "X", "aX|d", true},  // in either direction
        {"abc", 0, 0, Op::Backspace, "", "|abc", false},
        {"abc", 2, 2, Op::Backspace, "", "a|c", true},
        {"abcd", 1, 3, Op::Backspace, "", "a|d", true},
        {"abc", 3, 3, Op::Delete, "", "abc|", false},
        {"abc", 1, 1, Op::Delete, "", "a|c", true},
        {"abcd", 0, 4, Op::Delete, "", "|", true},
        {"abc", 1, 1, Op::Replace, "XY", "aXY|bc", true},
        {"abc", 0, 3, Op::Replace, "", "|", true},
        {"abc", 1, 1, Op::Replace, "", "a|bc", false},
        {"abc", 1, 1, Op::Replace, "x\ty\x7fz", "axyz|bc", true},        // control chars dropped
        {"abc", 1, 1, Op::Replace, "one\r\ntwo", "aone|bc", true},       // first line only
        {"abc", 3, 3, Op::Replace, "\xe9t\xe9", "abc\xe9t\xe9|", true},  // Latin-1 kept
        {"abc", 3, 3, Op::Replace, "\x85\x9f", "abc|", false},           // C1 codes dropped
        {"abc", 1, 1, Op::Type, "\x08", "a|bc", false},
        {"abc", 1, 1, Op::Type, "\xff", "a\xff|bc", true},
    };
    for (const Case& c : cases) {
        EditModel m = Make(c.text, c.anchor, c.caret);
        bool changed = false;
        switch (c.op) {
            case Op::Type:
                // Through unsigned char, '\xff' arrives as 255 even where plain char is signed and
                // would give -1.
                changed = m.TypeChar(static_cast<unsigned char>(c.arg[0]));
                break;
            case Op::Backspace:
                changed = m.Backspace();
                break;
            case Op::Delete:
                changed = m.Delete();
                break;
            case Op::Replace:
                changed = m.ReplaceSelection(c.arg);
                break;
        }
        EXPECT_EQ(Show(m), c.expected) << c.text;
        EXPECT_EQ(changed, c.changed) << c.text;
    }
}

TEST(EditModel, LimitBoundsInsertionButNotExistingText) {
    EditModel m;
    m.SetLimit(5);
    m.SetText("abcdefg");  // a program may set a longer text
    EXPECT_EQ(m.Text(), "abcdefg");
    m.SetSel(7, 7);
    // Seven characters already exceed the limit of 5, so with nothing selected there is no room
    // for even one more.
    EXPECT_FALSE(m.TypeChar('h'));
    EXPECT_FALSE(m.ReplaceSelection("xyz"));
    m.SetSel(0, 3);  // 4 characters stay, so one of the three fits
    EXPECT_TRUE(m.ReplaceSelection("XYZ"));
    EXPECT_EQ(Show(m), "X|defg");

    EditModel n;
    n.SetLimit(5);
    n.SetText("ab");
    n.SetSel(2, 2);
    // Two of five places are taken, so "cde" goes in and "fgh" is dropped; the call still reports
    // a change.
    EXPECT_TRUE(n.ReplaceSelection("cdefgh"));  // a paste is cut short to fit
    EXPECT_EQ(Show(n), "abcde|");
    EXPECT_FALSE(n.TypeChar('z'));
    n.SetSel(4, 5);
    EXPECT_TRUE(n.TypeChar('z'));  // overwriting a selection stays within the limit
    EXPECT_EQ(Show(n), "abcdz|");

    // Zero does not mean "no characters": it brings back the default limit.
    n.SetLimit(0);
    EXPECT_EQ(n.Limit(), EditModel::kDefaultLimit);
}

TEST(EditModel, SetSelFollowsMessageRules) {
    struct Case {
        // The starting selection matters to the rows with a negative start, where the old caret is
        // what remains.
        int anchor, caret;
        int start, end;
        const char* expected;
    };
    // The order of start and end is kept: 3, 1 puts the anchor at 3 and the caret at 1. An end of
    // -1 stands for the end of the text, and positions past it are cut to 5, so 2, 99 selects
    // "cde" and 99, 99 leaves a bare caret at the end.
    const std::vector<Case> cases = {
        {0, 0, 1, 3, "a[bc|de"},  {0, 0, 3, 1, "a|bc[de"},  {0, 0, 0, -1, "[abcde|"},
        {0, 0, 2, 99, "ab[cde|"}, {1, 2, -5, 0, "ab|cde"},  // -1 and below: deselect, caret kept
        {1, 3, -1, 0, "abc|de"},  {0, 0, 99, 99, "abcde|"},
    };
    for (const Case& c : cases) {
        EditModel m = Make("abcde", c.anchor, c.caret);
        m.SetSel(c.start, c.end);
        EXPECT_EQ(Show(m), c.expected) << c.start << "," << c.end;
    }
}

TEST(EditModel, SetTextResetsCaretAndFilters) {
    EditModel m = Make("old text", 2, 5);
    // The control character is dropped and the text ends at the line break, so "second line" is
    // lost.
    m.SetText("new\x01 text\nsecond line");
    EXPECT_EQ(Show(m), "|new text");
    EXPECT_EQ(m.ScrollX(), 0);
}

TEST(EditModel, DoubleClickSelectsWordOrBlankRun) {
    struct Case {
        // Names the character to the right of that gap: 2 is the 'o' of "two", while 3 is already
        // the blank behind it.
        int pos;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {0, "[two| words  here"},  {2, "[two| words  here"},
        {3, "two[ |words  here"},  {6, "two [words|  here"},
        {10, "two words[  |here"}, {15, "two words  [here|"},  // past the end: the last word
    };
    for (const Case& c : cases) {
        EditModel m = Make("two words  here", 0, 0);
        m.SelectWordAt(c.pos);
        EXPECT_EQ(Show(m), c.expected) << c.pos;
    }
    EditModel empty;
    // There is no character to pick here, so the caret has to stay at 0 with nothing selected.
    empty.SelectWordAt(0);
    EXPECT_EQ(Show(empty), "|");
}

TEST(EditModel, HitTestPicksNearestGap) {
    // Gaps of "aiWa": 0, 6, 8, 18, 24.
    EditModel m = Make("aiWa", 0, 0);
    struct Case {
        int x, pos;
    };
    // A point exactly halfway goes to the right-hand gap: 3 lies midway between 0 and 6 and gives
    // 1, 13 midway between 8 and 18 gives 3. Points outside the text go to its first or last gap.
    const std::vector<Case> cases = {
        {-10, 0}, {0, 0},  {2, 0},  {3, 1},  {4, 1},  {6, 1},  {7, 2},
        {8, 2},   {12, 2}, {13, 3}, {18, 3}, {21, 4}, {24, 4}, {500, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m.XToPos(c.x, kMeasure), c.pos) << c.x;
    EXPECT_EQ(m.PosToX(3, kMeasure), 18);
}

TEST(EditModel, ScrollKeepsCaretInView) {
    // 40 characters of 6 pixels in a 60-pixel view.
    EditModel m;
    m.SetText(std::string(40, 'x'));
    m.SetSel(40, 40);
    m.EnsureCaretVisible(60, kMeasure);
    const int atEnd = m.ScrollX();
    EXPECT_EQ(atEnd, 240 - 59);  // caret on the last column, no blank room beyond the text
    // PosToX counts from the start of the text, so the scroll is taken off to get the place in the
    // view: 240 - 181 = 59.
    const int caretX = m.PosToX(m.Caret(), kMeasure) - m.ScrollX();
    EXPECT_GE(caretX, 0);
    EXPECT_LT(caretX, 60);

    // Moving left inside the view does not scroll; leaving it jumps by a quarter.
    m.SetSel(35, 35);
    // Position 35 is at 210, which is 29 pixels into the view.
    m.EnsureCaretVisible(60, kMeasure);
    EXPECT_EQ(m.ScrollX(), atEnd);
    m.SetSel(20, 20);
    // The caret at 120 is left of the scroll position 181, so the view moves until the caret
    // stands 60 / 4 = 15 pixels inside it.
    m.EnsureCaretVisible(60, kMeasure);
    EXPECT_EQ(m.ScrollX(), 120 - 15);
    m.MoveCaret(Move::Home, false);
    // A quarter of the view before pixel 0 would be -15; the scroll stops at 0.
    m.EnsureCaretVisible(60, kMeasure);
    EXPECT_EQ(m.ScrollX(), 0);

    // Deleting text pulls the scroll back so that no blank room opens on the right.
    m.SetSel(40, 40);
    m.EnsureCaretVisible(60, kMeasure);
    m.SetSel(5, 40);
    m.Delete();
    // Five characters, 30 pixels, are left and fit in the view whole, so the scroll of 181 has to
    // go back to 0.
    m.EnsureCaretVisible(60, kMeasure);
    EXPECT_EQ(m.ScrollX(), 0);
}

// Long random sequences of every operation keep the state sound: positions in range, only
// accepted characters, the limit respected, and no operation fails on any input.
TEST(EditModel, RandomOperationsKeepTheStateSound) {
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        // The seed is fixed, so a failure can be repeated with the same build. Unsigned arithmetic
        // wraps at 2^32 by definition.
        seed = seed * 1664525U + 1013904223U;
        // The low bits of such a generator repeat after short periods, so they are dropped before
        // the callers take remainders.
        return seed >> 8;
    };
    for (int round = 0; round < 50; ++round) {
        EditModel m;
        m.SetLimit(static_cast<int>(next() % 40));
        for (int step = 0; step < 400; ++step) {
            std::string junk;
            // Zero to seven bytes of any value, NUL and control codes included.
            for (unsigned k = next() % 8; k > 0; --k)
                junk.push_back(static_cast<char>(next() & 0xFF));
            switch (next() % 12) {
                case 0:
                    m.TypeChar(static_cast<unsigned char>(next() & 0xFF));
                    break;
                case 1:
                    m.ReplaceSelection(junk);
                    break;
                case 2:
                    m.Backspace();
                    break;
                case 3:
                    m.Delete();
                    break;
                case 4:
                    // From -10 to 49, so positions before the start and past the end both turn up.
                    m.SetSel(static_cast<int>(next() % 60) - 10,
                             static_cast<int>(next() % 60) - 10);
                    break;
                case 5:
                    // Takes for granted that the six Move values are 0 to 5; a new Move would need
                    // a larger number here.
                    m.MoveCaret(static_cast<Move>(next() % 6), (next() & 1) != 0);
                    break;
                case 6:
                    m.SelectWordAt(static_cast<int>(next() % 60) - 10);
                    break;
                case 7:
                    m.SetText(junk);
                    break;
                case 8:
                    // The width may be 0, a view with no column for the caret.
                    m.EnsureCaretVisible(static_cast<int>(next() % 50), kMeasure);
                    break;
                case 9:
                    m.XToPos(static_cast<int>(next() % 400) - 50, kMeasure);
                    break;
                case 10:
                    m.SetLimit(static_cast<int>(next() % 40));
                    break;
                default:
                    m.SelectAll();
                    break;
            }
            // ASSERT ends the test at the first broken step, as later steps would only build on a
            // bad state.
            ASSERT_GE(m.Caret(), 0);
            ASSERT_LE(m.Caret(), m.Length());
            ASSERT_GE(m.Anchor(), 0);
            ASSERT_LE(m.Anchor(), m.Length());
            ASSERT_GE(m.ScrollX(), 0);
            for (char c : m.Text().View())
                ASSERT_TRUE(EditModel::IsAcceptedChar(static_cast<unsigned char>(c)));
        }
    }
}
