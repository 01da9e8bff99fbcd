#pragma once
// The pieces the passes that cut a text into tokens share: the kinds of character, and the
// writer of tokens that turns runs, separators and white space into Tokens.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/Phrase.h"
#include "core/WordTable.h"
#include "platform/text/AsciiText.h"

namespace vantrell::core::cut {

using words::WordInfo;

constexpr bool IsOrdinalSuffix(char a, char b) {
    return (a == 'S' && b == 'T') || (a == 'N' && b == 'D') || (a == 'R' && b == 'D') ||
           (a == 'T' && b == 'H');
}

// In the order the cutting passes test them: a kind at or above Digit is part of a run. Digit
// and Letter are bits of their own, so that the kinds of a run can be gathered by OR.
enum class CharKind : std::uint8_t { Other = 0, Space = 1, Digit = 2, Letter = 4 };

// What the cutting passes ask of a character: its kind and its upper-case form, in one load.
struct CharInfo {
    CharKind kind;
    char upper;
};

inline constexpr auto kCharInfo = [] {
    std::array<CharInfo, 256> info{};
    for (std::size_t c = 0; c < info.size(); ++c)
        info[c] = {CharKind::Other, AsciiToUpper(static_cast<char>(c))};
    for (const char c : {' ', '\t', '\n', '\v', '\f', '\r'})
        info[static_cast<unsigned char>(c)].kind = CharKind::Space;
    for (char c = '0'; c <= '9'; ++c)
        info[static_cast<unsigned char>(c)].kind = CharKind::Digit;
    for (char c = 'A'; c <= 'Z'; ++c) {
        info[static_cast<unsigned char>(c)].kind = CharKind::Letter;
        info[static_cast<unsigned char>(c - 'A' + 'a')].kind = CharKind::Letter;
    }
    return info;
}();

inline CharInfo InfoOf(char c) {
    return kCharInfo[static_cast<unsigned char>(c)];
}

inline CharKind KindOf(char c) {
    return InfoOf(c).kind;
}

inline bool InRun(CharKind kind) {
    return kind >= CharKind::Digit;
}

// The value of a run of digits so far, with one more digit: it stops growing once it passes
// the limit of int, and NumberValue saturates it there.
constexpr long long WithDigit(long long value, char digit) {
    return value < 2147483647LL ? value * 10 + (digit - '0') : value;
}

constexpr std::int32_t NumberValue(long long value) {
    return static_cast<std::int32_t>(value < 2147483647LL ? value : 2147483647LL);
}

// The keyword of a number token: only numbers of one digit are keywords.
inline const WordInfo& NumberInfo(const char* digits, std::size_t length) {
    return length == 1 ? words::LookupChar(digits[0]) : words::detail::kInfos[0];
}

// The token of the text at [begin, end).
inline Token MakeToken(std::size_t begin, std::size_t end, TokenKind kind, std::int32_t value,
                       const WordInfo& info, bool blankBefore) {
    return {static_cast<std::uint32_t>(begin),
            static_cast<std::uint32_t>(end - begin),
            value,
            info.classes,
            kind,
            info.keyword,
            blankBefore,
            false};
}

// The tokens of a run of letters and digits (upper case) in base that begins with the digits
// [begin, digitsEnd) of the given value and ends at end: an ordinal, or a number and the word
// run into it. `lookup(begin, end)` is the WordInfo of a part of the text. Writes one or two
// tokens to out and returns how many.
template <typename Lookup>
std::uint32_t NumberRunTokens(const char* base, std::size_t begin, std::size_t digitsEnd,
                              std::size_t end, std::int32_t value, bool blankBefore, Lookup lookup,
                              Token* out) {
    if (end == digitsEnd + 2 && IsOrdinalSuffix(base[digitsEnd], base[digitsEnd + 1])) {
        out[0] = MakeToken(begin, end, TokenKind::Ordinal, value, lookup(begin, end), blankBefore);
        return 1;
    }
    out[0] = MakeToken(begin, digitsEnd, TokenKind::Number, value,
                       NumberInfo(base + begin, digitsEnd - begin), blankBefore);
    if (end == digitsEnd)
        return 1;
    out[1] = MakeToken(digitsEnd, end, TokenKind::Word, 0, lookup(digitsEnd, end), false);
    return 2;
}

// The classes of the tokens from each one to the last, for Phrase::Classes of every tail.
inline void SuffixClasses(const Token* tokens, std::uint32_t count, std::uint32_t* classes) {
    std::uint32_t suffix = 0;
    for (std::uint32_t i = count; i-- > 0;) {
        suffix |= tokens[i].classes;
        classes[i] = suffix;
    }
}

// Writes the tokens of a text held in base[0, ...): runs of letters and digits, separators and
// the white space between them, as the cutting passes find them.
class TokenWriter {
public:
    TokenWriter(const char* base, Token* out, std::size_t capacity)
        : m_base(base), m_out(out), m_capacity(capacity) {}

    void Blank() { m_blank = true; }

    // A run of letters and digits (upper case) at [begin, end): a number, an ordinal, a number
    // and the word run into it, or a word.
    void Run(std::size_t begin, std::size_t end) {
        if (KindOf(m_base[begin]) == CharKind::Letter) {
            Word(begin, end);
            return;
        }
        std::size_t j = begin;
        long long value = 0;
        for (; j < end && KindOf(m_base[j]) == CharKind::Digit; ++j)
            value = WithDigit(value, m_base[j]);
        NumberRun(begin, j, end, NumberValue(value));
    }

    // A run that begins with the digits [begin, digitsEnd) of the given value and ends at end.
    void NumberRun(std::size_t begin, std::size_t digitsEnd, std::size_t end, std::int32_t value) {
        Token made[2];
        const std::uint32_t count = NumberRunTokens(
            m_base, begin, digitsEnd, end, value, m_blank,
            [this](std::size_t from, std::size_t to) -> const WordInfo& {
                return LookupOf(from, to);
            },
            made);
        for (std::uint32_t i = 0; i < count; ++i)
            Put(made[i]);
    }

    // A word at [begin, end), whose keyword is known.
    void Word(std::size_t begin, std::size_t end, const WordInfo& info) {
        Emit(begin, end, TokenKind::Word, 0, info);
    }
    void Word(std::size_t begin, std::size_t end) { Word(begin, end, LookupOf(begin, end)); }

    void Separator(std::size_t at) {
        Emit(at, at + 1, TokenKind::Separator, 0, words::LookupChar(m_base[at]));
    }

    // Cuts [begin, end) of the text.
    void Cut(std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end;) {
            const CharKind kind = KindOf(m_base[i]);
            if (kind == CharKind::Space) {
                Blank();
                ++i;
            } else if (kind == CharKind::Other) {
                Separator(i);
                ++i;
            } else {
                std::size_t j = i + 1;
                while (j < end && InRun(KindOf(m_base[j])))
                    ++j;
                Run(i, j);
                i = j;
            }
        }
    }

    std::uint32_t Count() const { return m_count; }
    Token* Tokens() const { return m_out; }
    // More tokens than the storage holds were found (none of them was written).
    bool Overflowed() const { return m_overflow; }

private:
    const WordInfo& LookupOf(std::size_t begin, std::size_t end) const {
        return words::Lookup(std::string_view(m_base + begin, end - begin));
    }

    void Emit(std::size_t begin, std::size_t end, TokenKind kind, std::int32_t value,
              const WordInfo& info) {
        Put(MakeToken(begin, end, kind, value, info, m_blank));
    }

    void Put(const Token& token) {
        m_blank = false;
        if (m_count == m_capacity) {
            m_overflow = true;
            return;
        }
        m_out[m_count++] = token;
    }

    const char* m_base;
    Token* m_out;
    std::size_t m_capacity;
    std::uint32_t m_count = 0;
    bool m_blank = false;
    bool m_overflow = false;
};

}  // namespace vantrell::core::cut
