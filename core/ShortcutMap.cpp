/*
 * Replaces short codes such as "TM" with the phrases they stand for, by two routes fed from one
 * table. BuildShortcutMap copies the table into a map at run time, and must run before the two
 * Expand methods can find these codes there. ShortcutPhrase needs no such step: it reads direct
 * tables filled at compile time and returns views of string literals.
 */
#include "core/NaturalDateTime.h"
#include "core/Shortcuts.h"

#include <array>
#include <string>
#include <string_view>

namespace {

struct Shortcut {
    const char* code;
    const char* phrase;
};

// Codes must be upper case and start with a letter, because the direct tables subtract 'A' from
// the first character.
constexpr Shortcut kShortcuts[] = {
    {"T", "TODAY"},
    {"N", "NOW"},
    {"Y", "YESTERDAY"},
    {"TM", "TOMORROW"},
    {"NW", "NEXT WEEK"},
    {"NM", "NEXT MONTH"},
    {"N1", "NEXT SUNDAY"},
    {"N2", "NEXT MONDAY"},
    {"N3", "NEXT TUESDAY"},
    {"N4", "NEXT WEDNESDAY"},
    {"N5", "NEXT THURSDAY"},
    {"N6", "NEXT FRIDAY"},
    {"N7", "NEXT SATURDAY"},
    {"LW", "LAST WEEK"},
    {"LM", "LAST MONTH"},
    {"L1", "LAST SUNDAY"},
    {"L2", "LAST MONDAY"},
    {"L3", "LAST TUESDAY"},
    {"L4", "LAST WEDNESDAY"},
    {"L5", "LAST THURSDAY"},
    {"L6", "LAST FRIDAY"},
    {"L7", "LAST SATURDAY"},
    {"DY", "DAY BEFORE YESTERDAY"},
    {"DT", "DAY AFTER TOMORROW"},
    {"X", "CHRISTMAS"},
    {"XE", "CHRISTMAS EVE"},
    {"E", "EASTER"},
    {"GF", "GOOD FRIDAY"},
    {"AW", "ASH WEDNESDAY"},
    {"H", "HALLOWEEN"},
    {"NY", "NEW YEARS"},
    {"NYE", "NEW YEARS EVE"},
    {"J4", "JULY 4TH"},
    {"MD", "MEMORIAL DAY"},
    {"LD", "LABOR DAY"},
    {"VD", "VETERANS DAY"},
    {"CD", "COLUMBUS DAY"},
    {"TH", "THANKSGIVING"},
    {"PD", "PRESIDENTS DAY"},
};

static_assert(std::size(kShortcuts) == 39);

bool IsWordChar(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
}

}  // namespace

void CNaturalDateTime::BuildShortcutMap() {
    for (const Shortcut& s : kShortcuts)
        s_mapShortcuts.SetAt(s.code, s.phrase);
}

CString CNaturalDateTime::ExpandShortcut(LPCTSTR lpszWord) const {
    const CString* phrase = s_mapShortcuts.PLookup(lpszWord ? lpszWord : "");
    return phrase ? *phrase : CString(lpszWord);
}

// Looks up whole runs of letters and digits, so a code inside a longer word is left alone. "N1+3"
// splits into "N1", "+" and "3" and becomes "NEXT SUNDAY+3". An expanded phrase is not scanned
// again, so its own words are never taken for codes.
CString CNaturalDateTime::ExpandShortcuts(LPCTSTR lpszText) const {
    const std::string_view text(lpszText ? lpszText : "");
    std::string out;
    out.reserve(text.size());  // no heap for a text that fits the string itself
    for (std::size_t i = 0; i < text.size();) {
        std::size_t end = i;
        while (end < text.size() && IsWordChar(text[end]))
            ++end;
        if (end == i) {  // a separator passes through
            out += text[i++];
            continue;
        }
        const std::string_view word = text.substr(i, end - i);
        const CString* phrase = s_mapShortcuts.PLookup(word);
        out.append(phrase ? phrase->View() : word);
        i = end;
    }
    return CString(std::move(out));
}

namespace {

// Every code is a letter, a letter and a letter or digit, or NYE: direct tables by character.
constexpr int SecondIndex(char c) {
    return (c >= 'A' && c <= 'Z') ? c - 'A' : (c >= '0' && c <= '9') ? 26 + (c - '0') : -1;
}

struct ShortcutTables {
    std::array<std::string_view, 26> one{};
    std::array<std::string_view, 26 * 36> two{};
    std::string_view threeCode;  // the one code of three characters
    std::string_view threePhrase;
};

// "N1" lands in slot 13 * 36 + 27 = 495. A second code of three characters would overwrite the
// first, and a longer one would be skipped here though the map still gets it.
constexpr ShortcutTables kShortcutTables = [] {
    ShortcutTables tables;
    for (const Shortcut& s : kShortcuts) {
        const std::string_view code = s.code;
        if (code.size() == 1)
            tables.one[static_cast<std::size_t>(code[0] - 'A')] = s.phrase;
        if (code.size() == 2)
            tables.two[static_cast<std::size_t>((code[0] - 'A') * 36 + SecondIndex(code[1]))] =
                s.phrase;
        if (code.size() == 3) {
            tables.threeCode = code;
            tables.threePhrase = s.phrase;
        }
    }
    return tables;
}();

}  // namespace

// Matches upper case only. An empty view means no such code, whether the shape is wrong or the
// slot was never filled.
std::string_view vantrell::core::ShortcutPhrase(std::string_view code) {
    if (code.empty() || code.size() > 3 || code[0] < 'A' || code[0] > 'Z')
        return {};
    const auto first = static_cast<std::size_t>(code[0] - 'A');
    if (code.size() == 1)
        return kShortcutTables.one[first];
    if (code.size() == 2) {
        // Must be tested before use: a -1 would point into the previous letter's row.
        const int second = SecondIndex(code[1]);
        return second < 0 ? std::string_view()
                          : kShortcutTables.two[first * 36 + static_cast<std::size_t>(second)];
    }
    return code == kShortcutTables.threeCode ? kShortcutTables.threePhrase : std::string_view();
}
