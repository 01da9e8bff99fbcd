#include "core/NaturalDateTime.h"
#include "core/Shortcuts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

struct Shortcut {
    const char* code;
    const char* phrase;
};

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

// A code of one to three characters as one number, for a binary search over the sorted codes.
constexpr std::uint32_t PackCode(std::string_view code) {
    std::uint32_t packed = 0;
    for (const char c : code)
        packed = (packed << 8) | static_cast<unsigned char>(c);
    return packed | static_cast<std::uint32_t>(code.size()) << 24;
}

struct PackedShortcut {
    std::uint32_t code;
    const char* phrase;
};

constexpr auto kSortedShortcuts = [] {
    std::array<PackedShortcut, std::size(kShortcuts)> sorted{};
    for (std::size_t i = 0; i < sorted.size(); ++i)
        sorted[i] = {PackCode(kShortcuts[i].code), kShortcuts[i].phrase};
    std::sort(sorted.begin(), sorted.end(),
              [](const PackedShortcut& a, const PackedShortcut& b) { return a.code < b.code; });
    return sorted;
}();

}  // namespace

std::string_view vantrell::core::ShortcutPhrase(std::string_view code) {
    // Every code has one to three characters.
    if (code.empty() || code.size() > 3)
        return {};
    const std::uint32_t packed = PackCode(code);
    const auto* found = std::lower_bound(
        kSortedShortcuts.begin(), kSortedShortcuts.end(), packed,
        [](const PackedShortcut& s, std::uint32_t value) { return s.code < value; });
    if (found == kSortedShortcuts.end() || found->code != packed)
        return {};
    return found->phrase;
}
