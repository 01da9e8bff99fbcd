#pragma once
// The grammar's text tests on string views, so that trying a phrase family against the working
// text copies nothing. Each test keeps the exact meaning of its CNaturalDateTime counterpart:
// prefix and suffix tests compare the leading or trailing part as long as the literal,
// ignoring ASCII case and trailing white space on both sides; whole-text matches compare the
// complete texts ignoring case.

#include <climits>
#include <cstddef>
#include <string_view>

namespace vantrell::phrase {

constexpr bool IsWhiteSpace(char ch) {
    // A blank, or tab to carriage return (9 to 13): two comparisons in place of six.
    return ch == ' ' || static_cast<unsigned char>(ch - '\t') <= '\r' - '\t';
}

constexpr char UpperAscii(char ch) {
    return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
}

constexpr std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && IsWhiteSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

constexpr std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsWhiteSpace(s.front()))
        s.remove_prefix(1);
    return TrimRight(s);
}

// Whole-text match: same length, equal ignoring ASCII case.
constexpr bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (UpperAscii(a[i]) != UpperAscii(b[i]))
            return false;
    }
    return true;
}

constexpr bool EqualNoCase(std::string_view a, std::string_view b) {
    return SameNoCase(TrimRight(a), TrimRight(b));
}

constexpr bool StartsWith(std::string_view text, std::string_view prefix) {
    return EqualNoCase(text.substr(0, prefix.size()), prefix);
}

constexpr bool EndsWith(std::string_view text, std::string_view suffix) {
    const std::size_t n = suffix.size() < text.size() ? suffix.size() : text.size();
    return EqualNoCase(text.substr(text.size() - n), suffix);
}

// Not empty, and digits and minus signs only.
constexpr bool IsNumeric(std::string_view s) {
    if (s.empty())
        return false;
    for (char ch : s) {
        if (!((ch >= '0' && ch <= '9') || ch == '-'))
            return false;
    }
    return true;
}

// Leading white space, an optional sign, then the digits up to the first non-digit; saturates
// at the limits of int.
constexpr int TextToInt(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && IsWhiteSpace(s[i]))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long value = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        value = value * 10 + (s[i] - '0');
        if (value >= limit) {
            value = limit;
            break;
        }
    }
    return static_cast<int>(negative ? -value : value);
}

// The text in front of the first blank; empty (and hasBlank false) when there is none.
struct Split {
    std::string_view before;
    std::string_view after;
    bool hasBlank = false;
};

constexpr Split AtFirstBlank(std::string_view s) {
    const std::size_t at = s.find(' ');
    if (at == std::string_view::npos)
        return {};
    return {s.substr(0, at), s.substr(at + 1), true};
}

constexpr Split AtLastBlank(std::string_view s) {
    const std::size_t at = s.rfind(' ');
    if (at == std::string_view::npos)
        return {};
    return {s.substr(0, at), s.substr(at + 1), true};
}

constexpr bool FirstWordIsNumeric(std::string_view s) {
    const Split split = AtFirstBlank(s);
    return split.hasBlank && IsNumeric(Trim(split.before));
}

constexpr bool LastWordIsNumeric(std::string_view s) {
    const Split split = AtLastBlank(s);
    return split.hasBlank && IsNumeric(Trim(split.after));
}

// The count word: the value of the text in front of the first blank, 0 without a blank.
constexpr int CountWord(std::string_view s) {
    const Split split = AtFirstBlank(s);
    return split.hasBlank ? TextToInt(split.before) : 0;
}

}  // namespace vantrell::phrase
