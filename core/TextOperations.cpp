#include <climits>
#include <cstring>
#include <string>

#include "core/NaturalDateTime.h"

namespace {

bool IsWhiteSpace(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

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

}  // namespace

CString CNaturalDateTime::TrimText(LPCTSTR lpszText, BOOL bUpper) const {
    CString text(lpszText);
    text.TrimRight();
    text.TrimLeft();
    if (bUpper) text.MakeUpper();
    return text;
}

CString CNaturalDateTime::CollapseBlanks(LPCTSTR lpszText) const {
    CString out;
    char previous = '\0';
    for (const char* p = lpszText ? lpszText : ""; *p; ++p) {
        if (!(*p == ' ' && previous == ' ')) out += *p;
        previous = *p;
    }
    return out;
}

CString CNaturalDateTime::NormalizeAmPm(const CString& strText) const {
    CString upper = strText;
    upper.MakeUpper();
    for (const AmPmForm& f : kAmPmForms) {
        const int at = upper.Find(f.form);
        if (at < 1) continue;  // absent, or at the very start where it cannot follow a time
        CString before = upper.Left(at);
        before.TrimRight();
        CString after = upper.Mid(at + static_cast<int>(std::strlen(f.form)));
        after.TrimLeft();
        return before + f.replacement + after;
    }
    return strText;
}

BOOL CNaturalDateTime::EqualNoCase(LPCTSTR lpszA, LPCTSTR lpszB) const {
    CString a(lpszA);
    CString b(lpszB);
    a.TrimRight();
    b.TrimRight();
    return a.CompareNoCase(b) == 0 ? TRUE : FALSE;
}

BOOL CNaturalDateTime::StartsWith(const CString& strText, LPCTSTR lpszPrefix) const {
    const int length = static_cast<int>(std::strlen(lpszPrefix ? lpszPrefix : ""));
    return EqualNoCase(strText.Left(length), lpszPrefix);
}

BOOL CNaturalDateTime::EndsWith(const CString& strText, LPCTSTR lpszSuffix) const {
    const int length = static_cast<int>(std::strlen(lpszSuffix ? lpszSuffix : ""));
    return EqualNoCase(strText.Right(length), lpszSuffix);
}

CString CNaturalDateTime::IntToText(long nValue) const { return CString(std::to_string(nValue)); }

BOOL CNaturalDateTime::IsNumeric(LPCTSTR lpszText) const {
    if (!lpszText || !*lpszText) return FALSE;
    for (const char* p = lpszText; *p; ++p) {
        if (!((*p >= '0' && *p <= '9') || *p == '-')) return FALSE;
    }
    return TRUE;
}

int CNaturalDateTime::TextToInt(LPCTSTR lpszText) const {
    const char* p = lpszText ? lpszText : "";
    while (IsWhiteSpace(*p)) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    // Accumulate towards the sign's limit and stop there: a count typed far beyond the range
    // of int reads as the nearest representable one.
    long long value = 0;
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        if (value >= limit) {
            value = limit;
            break;
        }
    }
    return static_cast<int>(negative ? -value : value);
}
