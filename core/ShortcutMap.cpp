/*
 * Replaces shortcut codes with their phrases by two routes that share the kShortcuts table. The
 * member functions look words up in s_mapShortcuts, so BuildShortcutMap has to fill it before they
 * can expand these codes. ShortcutPhrase reads tables indexed by character and built at compile
 * time, so it needs no earlier call.
 */
#include "core/NaturalDateTime.h"
#include "core/Shortcuts.h"
#include "platform/text/AsciiText.h"

#include <array>
#include <string>
#include <string_view>

using vantrell::core::kShortcuts;
using vantrell::core::Shortcut;

void CNaturalDateTime::BuildShortcutMap() {
    for (const Shortcut& s : kShortcuts)
        s_mapShortcuts.SetAt(s.code, s.phrase);
}

CString CNaturalDateTime::ExpandShortcut(LPCTSTR lpszWord) const {
    const CString* phrase = s_mapShortcuts.PLookup(lpszWord ? lpszWord : "");
    return phrase ? *phrase : CString(lpszWord);
}

// Looks up each whole run of letters and digits, so TM is one code and never T followed by M. "N1,
// X" becomes "NEXT SUNDAY, CHRISTMAS"; a phrase put in is not scanned again.
CString CNaturalDateTime::ExpandShortcuts(LPCTSTR lpszText) const {
    const std::string_view text(lpszText ? lpszText : "");
    std::string out;
    out.reserve(text.size());  // no heap for a text that fits the string itself
    for (std::size_t i = 0; i < text.size();) {
        std::size_t end = i;
        while (end < text.size() && vantrell::IsAsciiLetterOrDigit(text[end]))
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
    // Letters give 0 to 25 and digits 26 to 35, so N1 lies at 13 * 36 + 27 = 495 in the
    // two-character table.
    return (c >= 'A' && c <= 'Z') ? c - 'A' : (c >= '0' && c <= '9') ? 26 + (c - '0') : -1;
}

struct ShortcutTables {
    std::array<std::string_view, 26> one{};
    std::array<std::string_view, 26 * 36> two{};
    std::string_view threeCode;  // the one code of three characters
    std::string_view threePhrase;
};

constexpr ShortcutTables kShortcutTables = [] {
    ShortcutTables tables;
    for (const Shortcut& s : kShortcuts) {
        const std::string_view code = s.code;
        if (code.size() == 1)
            tables.one[static_cast<std::size_t>(code[0] - 'A')] = s.phrase;
        if (code.size() == 2)
            tables.two[static_cast<std::size_t>((code[0] - 'A') * 36 + SecondIndex(code[1]))] =
                s.phrase;
        // There is room for one code of this length: a second in kShortcuts would overwrite the
        // first.
        if (code.size() == 3) {
            tables.threeCode = code;
            tables.threePhrase = s.phrase;
        }
    }
    return tables;
}();

}  // namespace

std::string_view vantrell::core::ShortcutPhrase(std::string_view code) {
    // The range check on the first character keeps the index below within 0 to 25.
    if (code.empty() || code.size() > 3 || code[0] < 'A' || code[0] > 'Z')
        return {};
    const auto first = static_cast<std::size_t>(code[0] - 'A');
    if (code.size() == 1)
        return kShortcutTables.one[first];
    if (code.size() == 2) {
        const int second = SecondIndex(code[1]);
        // A negative index is turned down before the cast; an unused slot holds an empty view,
        // which also means no code.
        return second < 0 ? std::string_view()
                          : kShortcutTables.two[first * 36 + static_cast<std::size_t>(second)];
    }
    return code == kShortcutTables.threeCode ? kShortcutTables.threePhrase : std::string_view();
}
