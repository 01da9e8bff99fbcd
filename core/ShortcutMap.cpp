#include "core/NaturalDateTime.h"

#include <string>
#include <string_view>

#include "core/ShortcutTable.h"

namespace {

bool IsWordChar(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
}

}  // namespace

// The map is kept for callers that look codes up by name; the parse reads the table itself.
void CNaturalDateTime::BuildShortcutMap() {
    for (const vantrell::Shortcut& s : vantrell::kShortcuts)
        s_mapShortcuts.SetAt(CString(s.code), CString(s.phrase));
}

CString CNaturalDateTime::ExpandShortcut(LPCTSTR lpszWord) const {
    const auto phrase = vantrell::FindShortcut(lpszWord ? lpszWord : "");
    return phrase ? CString(*phrase) : CString(lpszWord);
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
        out.append(vantrell::FindShortcut(word).value_or(word));
        i = end;
    }
    return CString(std::move(out));
}
