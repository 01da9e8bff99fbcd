#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "core/AmPmForms.h"
#include "core/NaturalDateTime.h"
#include "platform/text/AsciiText.h"

namespace {

struct AmPmForm {
    const char* form;
    const char* replacement;
};

// Each four-character form comes before the three-character forms that begin it, so that a
// trailing period goes with the letters.
constexpr AmPmForm kAmPmForms[] = {
    {"A.M.", " AM "}, {"A M.", " AM "}, {"A M", " AM "}, {"A.M", " AM "}, {"AM.", " AM "},
    {"P.M.", " PM "}, {"P M.", " PM "}, {"P M", " PM "}, {"P.M", " PM "}, {"PM.", " PM "},
};

// The search tries only the half of the table that begins with the letter it found.
constexpr bool AFormsThenPForms() {
    constexpr std::size_t half = std::size(kAmPmForms) / 2;
    for (std::size_t f = 0; f < std::size(kAmPmForms); ++f) {
        if (kAmPmForms[f].form[0] != (f < half ? 'A' : 'P'))
            return false;
    }
    return std::size(kAmPmForms) % 2 == 0;
}
static_assert(AFormsThenPForms(), "the A forms fill the first half of the table");

// Three characters as one number.
constexpr std::uint32_t ThreeOf(const char* at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(at[0])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(at[1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(at[2])) << 16;
}

// Every form begins with an A or a P: one table look-up per character of the text finds the
// places where one may begin.
constexpr auto kFormStarts = [] {
    std::array<bool, 256> starts{};
    for (const char c : {'A', 'a', 'P', 'p'})
        starts[static_cast<unsigned char>(c)] = true;
    return starts;
}();

// Where the text in front of position i ends once the white space right before i is left out.
std::size_t TrimmedEndBefore(std::string_view text, std::size_t i) {
    // The run may be as long as the text: it is passed in bulk.
    return vantrell::TrimmedEnd(text.substr(0, i));
}

// The upper-case form occurs at position i of the text, ignoring the case of the text.
bool MatchesAt(std::string_view text, std::size_t i, std::string_view form) {
    if (text.size() - i < form.size())
        return false;
    for (std::size_t k = 0; k < form.size(); ++k) {
        if (vantrell::AsciiToUpper(text[i + k]) != form[k])
            return false;
    }
    return true;
}

}  // namespace

CString CNaturalDateTime::TrimText(LPCTSTR lpszText, BOOL bUpper) const {
    const std::string_view view(lpszText ? lpszText : "");
    // Cut both ends off the view, so that the text is copied once and only what it keeps.
    std::size_t last = view.size();
    while (last > 0 && vantrell::IsAsciiWhiteSpace(view[last - 1]))
        --last;
    const std::size_t first = std::min(vantrell::SkipWhiteSpace(view), last);
    std::string text(view.substr(first, last - first));
    if (bUpper) {
        for (char& c : text)
            c = vantrell::AsciiToUpper(c);
    }
    return CString(std::move(text));
}

CString CNaturalDateTime::CollapseBlanks(LPCTSTR lpszText) const {
    std::string out;
    for (const char* p = lpszText ? lpszText : ""; *p;) {
        // Copy up to and including the next blank, then pass over the blanks that follow it.
        const std::size_t run = std::strcspn(p, " ");
        out.append(p, run);
        p += run;
        if (*p == ' ') {
            out += ' ';
            p += std::strspn(p, " ");
        }
    }
    return CString(std::move(out));
}

std::optional<CString> vantrell::RewriteFirstAmPmForm(std::string_view text, bool afterWhiteSpace) {
    const int earliest = afterWhiteSpace ? 0 : 1;
    // One pass finds the first occurrence of every form, comparing ASCII letters without regard
    // to case, so that a long text costs one scan and no copy unless a form is found.
    constexpr int kForms = static_cast<int>(std::size(kAmPmForms));
    int first[kForms];
    std::size_t beforeEnd[kForms] = {};  // where the text before each form ends, trimmed
    for (int& at : first)
        at = -1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!kFormStarts[static_cast<unsigned char>(text[i])]) {
            // A long text is mostly white space: its runs are passed in bulk.
            if (IsAsciiWhiteSpace(text[i]))
                i = SkipWhiteSpace(text, i) - 1;
            continue;
        }
        // Every form goes on with a period, a blank or an M.
        const char next = i + 1 < text.size() ? AsciiToUpper(text[i + 1]) : '\0';
        if (next != '.' && next != ' ' && next != 'M')
            continue;
        // The A forms come first in the table, the P forms after them.
        const int letterForms = AsciiToUpper(text[i]) == 'A' ? 0 : kForms / 2;
        for (int f = letterForms; f < letterForms + kForms / 2; ++f) {
            if (first[f] < 0 && MatchesAt(text, i, kAmPmForms[f].form)) {
                first[f] = static_cast<int>(i);
                beforeEnd[f] = TrimmedEndBefore(text, i);
            }
        }
        // Nothing can come before the first form once it is found after the first character.
        if (first[0] >= earliest)
            break;
    }
    for (int f = 0; f < kForms; ++f) {
        const int at = first[f];
        if (at < earliest)
            continue;  // absent, or at the very start where it cannot follow a time
        const std::size_t afterStart =
            SkipWhiteSpace(text, static_cast<std::size_t>(at) + std::strlen(kAmPmForms[f].form));
        std::string out;
        out.reserve(beforeEnd[f] + 4 + (text.size() - afterStart));
        out.append(text.substr(0, beforeEnd[f]));
        out.append(kAmPmForms[f].replacement);
        out.append(text.substr(afterStart));
        CString result(std::move(out));
        result.MakeUpper();
        return result;
    }
    return std::nullopt;
}

namespace {

// The letters a form begins with, and what may stand between that letter and its M.
constexpr bool IsFormLetter(char c) {
    return c == 'A' || c == 'P';
}
constexpr bool IsFormGap(char c) {
    return c == '.' || c == ' ';
}

// The first three characters of the forms, said as a rule on the places around their M: the
// letter, M and a period ("AM."), or the letter, a period or a blank, and M ("A.M", "A M").
constexpr bool IsFormThree(const char* three) {
    return (IsFormLetter(three[0]) && three[1] == 'M' && three[2] == '.') ||
           (IsFormLetter(three[0]) && IsFormGap(three[1]) && three[2] == 'M');
}

constexpr bool RuleIsTheTable() {
    for (const AmPmForm& f : kAmPmForms) {
        if (!IsFormThree(f.form))
            return false;
    }
    // And every three the rule allows begins some form.
    for (const char letter : {'A', 'P'}) {
        for (const char second : {'M', '.', ' '}) {
            for (const char third : {'.', 'M'}) {
                const char three[3] = {letter, second, third};
                if (!IsFormThree(three))
                    continue;
                bool found = false;
                for (const AmPmForm& f : kAmPmForms)
                    found = found || ThreeOf(f.form) == ThreeOf(three);
                if (!found)
                    return false;
            }
        }
    }
    return true;
}
static_assert(RuleIsTheTable(), "the rule of the first three characters is the table's");

}  // namespace

bool vantrell::MayHoldAmPmForm(std::string_view canonical) {
    // Every form holds an M as its second or third character: only the places around each M
    // are compared with the starts of the forms, by the rule above rather than the table.
    const char* const text = canonical.data();
    for (std::size_t m = canonical.find('M', 1); m != std::string_view::npos;
         m = canonical.find('M', m + 1)) {
        const char before = text[m - 1];
        if (IsFormLetter(before) && m + 1 < canonical.size() && text[m + 1] == '.')
            return true;
        if (m >= 2 && IsFormGap(before) && IsFormLetter(text[m - 2]))
            return true;
    }
    return false;
}

CString CNaturalDateTime::NormalizeAmPm(const CString& strText) const {
    std::optional<CString> rewritten = vantrell::RewriteFirstAmPmForm(strText.View());
    return rewritten ? std::move(*rewritten) : strText;
}

// The text tests compare views and copy nothing.
BOOL CNaturalDateTime::EqualNoCase(LPCTSTR lpszA, LPCTSTR lpszB) const {
    return vantrell::EqualNoCase(lpszA ? lpszA : "", lpszB ? lpszB : "") ? TRUE : FALSE;
}

BOOL CNaturalDateTime::StartsWith(const CString& strText, LPCTSTR lpszPrefix) const {
    return vantrell::StartsWithNoCase(strText.View(), lpszPrefix ? lpszPrefix : "") ? TRUE : FALSE;
}

BOOL CNaturalDateTime::EndsWith(const CString& strText, LPCTSTR lpszSuffix) const {
    return vantrell::EndsWithNoCase(strText.View(), lpszSuffix ? lpszSuffix : "") ? TRUE : FALSE;
}

CString CNaturalDateTime::IntToText(long nValue) const {
    return CString(std::to_string(nValue));
}

BOOL CNaturalDateTime::IsNumeric(LPCTSTR lpszText) const {
    return vantrell::IsNumericText(lpszText ? lpszText : "") ? TRUE : FALSE;
}

int CNaturalDateTime::TextToInt(LPCTSTR lpszText) const {
    return vantrell::TextToInt(lpszText ? lpszText : "");
}
