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
    const std::string_view phrase = vantrell::core::ShortcutPhrase(lpszWord ? lpszWord : "");
    return phrase.empty() ? CString(lpszWord) : CString(phrase);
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
        const std::string_view phrase = vantrell::core::ShortcutPhrase(word);
        out.append(phrase.empty() ? word : phrase);
        i = end;
    }
    return CString(std::move(out));
}

namespace {

// A code of one to three bytes as one number, its length above its bytes, so that no two words
// share a key; the codes sorted by key, for a binary search of six steps at most.
constexpr std::uint32_t CodeKey(std::string_view word) {
    auto key = static_cast<std::uint32_t>(word.size());
    for (const char c : word)
        key = key << 8 | static_cast<unsigned char>(c);
    return key;
}

struct KeyedShortcut {
    std::uint32_t key;
    std::string_view phrase;
};

constexpr auto kShortcutsByKey = [] {
    std::array<KeyedShortcut, std::size(kShortcuts)> keyed{};
    for (std::size_t i = 0; i < keyed.size(); ++i)
        keyed[i] = {CodeKey(kShortcuts[i].code), kShortcuts[i].phrase};
    std::sort(keyed.begin(), keyed.end(),
              [](const KeyedShortcut& a, const KeyedShortcut& b) { return a.key < b.key; });
    return keyed;
}();

constexpr bool CodesAreShortAndDistinct() {
    for (std::size_t i = 0; i < std::size(kShortcuts); ++i) {
        const std::string_view code = kShortcuts[i].code;
        if (code.empty() || code.size() > 3)
            return false;
        if (i > 0 && kShortcutsByKey[i - 1].key == kShortcutsByKey[i].key)
            return false;
    }
    return true;
}
static_assert(CodesAreShortAndDistinct());

}  // namespace

std::string_view vantrell::core::ShortcutPhrase(std::string_view code) {
    if (code.empty() || code.size() > 3)
        return {};
    const std::uint32_t key = CodeKey(code);
    const auto* it =
        std::lower_bound(kShortcutsByKey.begin(), kShortcutsByKey.end(), key,
                         [](const KeyedShortcut& entry, std::uint32_t k) { return entry.key < k; });
    return it != kShortcutsByKey.end() && it->key == key ? it->phrase : std::string_view();
}
