#pragma once
// Character classes of single-byte text, ASCII only, and the fast skips over runs of white
// space that keep every pass over a long text cheap.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vantrell {

constexpr bool IsAsciiWhiteSpace(char ch) {
    // A blank, or tab to carriage return (9 to 13): two comparisons in place of six.
    return ch == ' ' || static_cast<unsigned char>(ch - '\t') <= '\r' - '\t';
}
constexpr bool IsAsciiDigit(char ch) {
    return ch >= '0' && ch <= '9';
}
constexpr bool IsAsciiLetter(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}
constexpr char AsciiToUpper(char ch) {
    return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 32) : ch;
}
constexpr char AsciiToLower(char ch) {
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch + 32) : ch;
}
constexpr bool IsAsciiLetterOrDigit(char ch) {
    return IsAsciiLetter(ch) || IsAsciiDigit(ch);
}

// ---- Comparisons and conversions on views: nothing is copied -------------------------------

constexpr std::string_view TrimRightWhiteSpace(std::string_view s) {
    while (!s.empty() && IsAsciiWhiteSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

constexpr std::string_view TrimWhiteSpace(std::string_view s) {
    while (!s.empty() && IsAsciiWhiteSpace(s.front()))
        s.remove_prefix(1);
    return TrimRightWhiteSpace(s);
}

namespace detail {

// AsciiToUpper of every byte of a word at once: a byte from 'a' to 'z' loses its 0x20 bit,
// every other byte stays. No sum carries out of its byte, since only the low seven bits of
// each are added to.
template <typename Word>
constexpr Word UpperBytes(Word bytes) {
    constexpr Word kOnes = static_cast<Word>(~Word{0}) / 0xFF;
    constexpr Word kHigh = kOnes * 0x80;
    const Word low = bytes & ~kHigh;
    const Word fromA = low + kOnes * (0x80 - 'a');      // high bit from 'a' on
    const Word pastZ = low + kOnes * (0x80 - 'z' - 1);  // high bit from the one after 'z' on
    const Word lower = fromA & ~pastZ & ~bytes & kHigh;
    return bytes ^ (lower >> 2);
}

template <typename Word>
inline Word LoadBytes(const char* at) {
    Word word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// Two texts of the same size, at least sizeof(Word), compared with the text upper-cased (and
// the other one too when both are): whole words, the last one overlapping the one before it.
template <typename Word, bool kUpperBoth>
inline bool SameUpperWords(const char* text, const char* other, std::size_t size) {
    const auto same = [&](std::size_t at) {
        const Word theOther = LoadBytes<Word>(other + at);
        return UpperBytes(LoadBytes<Word>(text + at)) ==
               (kUpperBoth ? UpperBytes(theOther) : theOther);
    };
    for (std::size_t i = 0; i + sizeof(Word) < size; i += sizeof(Word)) {
        if (!same(i))
            return false;
    }
    return same(size - sizeof(Word));
}

// SameUpperWords for any size of four or more.
template <bool kUpperBoth>
inline bool SameUpper(const char* text, const char* other, std::size_t size) {
    return size >= sizeof(std::uint64_t)
               ? SameUpperWords<std::uint64_t, kUpperBoth>(text, other, size)
               : SameUpperWords<std::uint32_t, kUpperBoth>(text, other, size);
}

}  // namespace detail

namespace detail {

// Two texts of the same size compared with the first upper-cased (and the other one too when
// both are).
template <bool kUpperBoth>
constexpr bool SameUpperText(std::string_view text, std::string_view other) {
    if (!std::is_constant_evaluated() && text.size() >= sizeof(std::uint32_t))
        return SameUpper<kUpperBoth>(text.data(), other.data(), text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (AsciiToUpper(text[i]) != (kUpperBoth ? AsciiToUpper(other[i]) : other[i]))
            return false;
    }
    return true;
}

}  // namespace detail

// The text, upper-cased, equals the literal, which is upper case.
constexpr bool EqualsUpper(std::string_view text, std::string_view upperLiteral) {
    return text.size() == upperLiteral.size() && detail::SameUpperText<false>(text, upperLiteral);
}

// The same length and equal, ignoring ASCII case.
constexpr bool SameNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && detail::SameUpperText<true>(a, b);
}

// EndsWithNoCase for an upper-case suffix that does not end in white space: the text ends with
// it, ignoring the case of the text.
constexpr bool EndsWithUpper(std::string_view text, std::string_view upperSuffix) {
    return text.size() >= upperSuffix.size() &&
           EqualsUpper(text.substr(text.size() - upperSuffix.size()), upperSuffix);
}

// Equal after trailing white space is removed from both, ignoring ASCII case.
constexpr bool EqualNoCase(std::string_view a, std::string_view b) {
    return SameNoCase(TrimRightWhiteSpace(a), TrimRightWhiteSpace(b));
}

namespace detail {

// EqualNoCase kept out of line, so that the quick refusals in front of it stay small enough
// to be inlined.
[[gnu::noinline]] inline bool EqualNoCaseApart(std::string_view a, std::string_view b) {
    return EqualNoCase(a, b);
}

}  // namespace detail

// The leading (trailing) part of the text as long as the literal equals it by EqualNoCase: a
// literal that ends in a blank also matches a text that is the literal without it.
constexpr bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // A prefix that begins with a visible character matches only a text that begins with the
    // same letter: most texts are turned down there, before anything is trimmed.
    if (!prefix.empty() && !IsAsciiWhiteSpace(prefix[0]) &&
        (text.empty() || AsciiToUpper(text[0]) != AsciiToUpper(prefix[0])))
        return false;
    if (std::is_constant_evaluated())
        return EqualNoCase(text.substr(0, prefix.size()), prefix);
    return detail::EqualNoCaseApart(text.substr(0, prefix.size()), prefix);
}

constexpr bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    const std::size_t n = suffix.size() < text.size() ? suffix.size() : text.size();
    return EqualNoCase(text.substr(text.size() - n), suffix);
}

// Not empty, and digits and minus signs only.
constexpr bool IsNumericText(std::string_view s) {
    if (s.empty())
        return false;
    for (const char ch : s) {
        if (!(IsAsciiDigit(ch) || ch == '-'))
            return false;
    }
    return true;
}

// Leading white space, an optional sign, then the digits up to the first non-digit; 0 when
// there are none. Saturates at the limits of int instead of overflowing.
constexpr int TextToInt(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && IsAsciiWhiteSpace(s[i]))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    const long long limit = negative ? 2147483648LL : 2147483647LL;
    long long value = 0;
    for (; i < s.size() && IsAsciiDigit(s[i]); ++i) {
        value = value * 10 + (s[i] - '0');
        if (value >= limit) {
            value = limit;
            break;
        }
    }
    return static_cast<int>(negative ? -value : value);
}

namespace detail {

#if defined(__SSE2__)
// Which of 16 characters are blanks, or white space of any kind.
inline __m128i BlankMask(__m128i chunk) {
    return _mm_cmpeq_epi8(chunk, _mm_set1_epi8(' '));
}
inline __m128i WhiteSpaceMask(__m128i chunk) {
    // Tab to carriage return are 9 to 13: their distance from 9, unsigned, is at most 4.
    const __m128i offset = _mm_sub_epi8(chunk, _mm_set1_epi8(9));
    const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(offset, _mm_set1_epi8(4)), offset);
    return _mm_or_si128(control, BlankMask(chunk));
}
#endif

// The index of the first character at or after from that the class does not hold. Long runs go
// 64 characters a step, the end of a run 16 at a time, where the processor allows.
template <typename Mask, typename Holds>
std::size_t Skip(std::string_view text, std::size_t from, [[maybe_unused]] Mask mask, Holds holds) {
#if defined(__SSE2__)
    const auto load = [&](std::size_t at) {
        return mask(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at)));
    };
    while (from < text.size() && text.size() - from >= 64) {
        const __m128i all = _mm_and_si128(_mm_and_si128(load(from), load(from + 16)),
                                          _mm_and_si128(load(from + 32), load(from + 48)));
        if (_mm_movemask_epi8(all) != 0xFFFF)
            break;
        from += 64;
    }
    while (from < text.size() && text.size() - from >= 16) {
        const auto bits = static_cast<unsigned>(_mm_movemask_epi8(load(from)));
        if (bits != 0xFFFFu)
            return from + static_cast<std::size_t>(__builtin_ctz(~bits));
        from += 16;
    }
#endif
    while (from < text.size() && holds(text[from]))
        ++from;
    return from;
}

}  // namespace detail

// The index of the first character at or after from that is not a blank (the size of the text
// when there is none).
inline std::size_t SkipBlanks(std::string_view text, std::size_t from = 0) {
    if (from < text.size() && text[from] != ' ')
        return from;
#if defined(__SSE2__)
    const auto mask = [](__m128i chunk) { return detail::BlankMask(chunk); };
#else
    const auto mask = nullptr;
#endif
    return detail::Skip(text, from, mask, [](char ch) { return ch == ' '; });
}

// The index of the first character at or after from that is not white space (the size of the
// text when there is none).
inline std::size_t SkipWhiteSpace(std::string_view text, std::size_t from = 0) {
    if (from < text.size() && !IsAsciiWhiteSpace(text[from]))
        return from;
    // Words are mostly set apart by one blank.
    if (from + 1 < text.size() && !IsAsciiWhiteSpace(text[from + 1]))
        return from + 1;
    // Long runs are mostly blanks, and blanks take the cheaper test.
    from = SkipBlanks(text, from);
    if (from < text.size() && !IsAsciiWhiteSpace(text[from]))
        return from;
#if defined(__SSE2__)
    const auto mask = [](__m128i chunk) { return detail::WhiteSpaceMask(chunk); };
#else
    const auto mask = nullptr;
#endif
    return detail::Skip(text, from, mask, IsAsciiWhiteSpace);
}

// One past the last character of the text that is not white space (0 when there is none).
inline std::size_t TrimmedEnd(std::string_view text) {
    std::size_t end = text.size();
    if (end == 0 || !IsAsciiWhiteSpace(text[end - 1]))
        return end;
#if defined(__SSE2__)
    while (end >= 16) {
        const __m128i chunk =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + end - 16));
        const auto visible =
            ~static_cast<unsigned>(_mm_movemask_epi8(detail::WhiteSpaceMask(chunk))) & 0xFFFFu;
        if (visible != 0)
            return end - 16 + static_cast<std::size_t>(31 - __builtin_clz(visible)) + 1;
        end -= 16;
    }
#endif
    while (end > 0 && IsAsciiWhiteSpace(text[end - 1]))
        --end;
    return end;
}

// Whether the text holds more than limit characters that are not white space; stops as soon
// as the answer is known.
inline bool HasMoreVisibleCharacters(std::string_view text, std::size_t limit) {
    std::size_t visible = 0;
    for (std::size_t i = SkipWhiteSpace(text); i < text.size();) {
        if (IsAsciiWhiteSpace(text[i])) {
            i = SkipWhiteSpace(text, i);
        } else if (++visible > limit) {
            return true;
        } else {
            ++i;
        }
    }
    return false;
}

// Where the visible characters of a text lie, whether there are more than a limit of them, and
// which kinds of character it holds: one forward pass, runs of white space passed in bulk, that
// stops counting as soon as the limit is passed.
struct VisibleExtent {
    std::size_t first = 0;   // of the first visible character (the size when there is none)
    std::size_t last = 0;    // one past the last visible character
    bool tooMany = false;    // when set, last is where counting stopped
    bool hasDigit = false;   // a digit 0 to 9
    bool hasPeriod = false;  // a '.'
    bool hasBlankM = false;  // a blank directly followed by an M or m
};

namespace detail {

inline constexpr unsigned kVisibleDigit = 1;
inline constexpr unsigned kVisiblePeriod = 2;
inline constexpr auto kVisibleKinds = [] {
    std::array<unsigned char, 256> kinds{};
    for (char c = '0'; c <= '9'; ++c)
        kinds[static_cast<unsigned char>(c)] = kVisibleDigit;
    kinds['.'] = kVisiblePeriod;
    return kinds;
}();

}  // namespace detail

inline VisibleExtent MeasureVisible(std::string_view text, std::size_t limit) {
    using detail::kVisibleDigit;
    using detail::kVisibleKinds;
    using detail::kVisiblePeriod;
    VisibleExtent extent;
    extent.first = SkipWhiteSpace(text);
    extent.last = extent.first;
    std::size_t visible = 0;
    unsigned kinds = 0;
    for (std::size_t i = extent.first; i < text.size();) {
        const char c = text[i];
        if (IsAsciiWhiteSpace(c)) {
            // Most runs between words are one character long: the bulk skip starts after it.
            i = SkipWhiteSpace(text, i + 1);
            if (i < text.size() && text[i - 1] == ' ' && (text[i] == 'M' || text[i] == 'm'))
                extent.hasBlankM = true;
            continue;
        }
        if (++visible > limit) {
            extent.tooMany = true;
            break;
        }
        kinds |= kVisibleKinds[static_cast<unsigned char>(c)];
        extent.last = ++i;
    }
    extent.hasDigit = (kinds & kVisibleDigit) != 0;
    extent.hasPeriod = (kinds & kVisiblePeriod) != 0;
    return extent;
}

}  // namespace vantrell
