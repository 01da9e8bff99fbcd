#pragma once
// A phrase as the grammars read it: its text (trimmed, upper case: the canonical text or a part
// of it) cut once into tokens. A token is a number ("14"), an ordinal ("4TH"), a word ("DAYS";
// letters, or letters and digits run together) or a separator (any other single character but
// white space: "-", "+", "/", "'"). White space separates tokens and is no token itself. Each
// word that the grammars use as a keyword carries its Keyword, so that the families are chosen
// by the words a phrase holds instead of each testing the whole text.
//
// A Phrase is a view: the text and the tokens belong to the PhraseTokens (or the canonical
// text) it was taken from. The part of a phrase from a token to its end is again a Phrase on
// the same tokens, which is how an anchor is read without cutting its text again.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/AnchorMemo.h"
#include "platform/text/AsciiText.h"

namespace vantrell::core {

enum class TokenKind : std::uint8_t { Number, Ordinal, Word, Separator };

// The words (and signs) the grammars choose families by.
enum class Keyword : std::uint8_t {
    None,
    // Day, month and year words.
    Today,
    Now,
    Yesterday,
    Tomorrow,
    Week,
    Month,
    Year,
    Days,
    Weeks,
    Months,
    Years,
    // Weekday names.
    Sunday,
    Monday,
    Tuesday,
    Wednesday,
    Thursday,
    Friday,
    Saturday,
    // Links between a count and its anchor or the present.
    Ago,
    In,
    From,
    After,
    Before,
    Plus,
    Minus,
    PlusSign,
    MinusSign,
    // Directions.
    Next,
    This,
    Last,
    Past,
    // Forms of n of "n-th weekday in a month".
    OrdinalForm,
    // First words of holiday names.
    HolidayStart,
    // Time words.
    Noon,
    Midnight,
    Half,
    Till,
    Til,
    Until,
    Minutes,
    Hours,
    Count,  // the number of keywords
};

// Classes of keywords, as bits: what the family choice asks of a phrase.
namespace kw {
inline constexpr std::uint32_t kDayWordEnd = 1u << 0;   // TODAY NOW YESTERDAY TOMORROW WEEK
inline constexpr std::uint32_t kWeekday = 1u << 1;      // SUNDAY .. SATURDAY
inline constexpr std::uint32_t kUnitPlural = 1u << 2;   // DAYS WEEKS MONTHS YEARS
inline constexpr std::uint32_t kAnchorLink = 1u << 3;   // FROM AFTER BEFORE
inline constexpr std::uint32_t kSign = 1u << 4;         // + - PLUS MINUS
inline constexpr std::uint32_t kDirection = 1u << 5;    // NEXT THIS LAST PAST
inline constexpr std::uint32_t kOrdinalForm = 1u << 6;  // 1ST 1 FIRST .. 5TH 5 FIFTH
inline constexpr std::uint32_t kHolidayStart = 1u << 7;
inline constexpr std::uint32_t kIn = 1u << 8;
inline constexpr std::uint32_t kAgo = 1u << 9;
inline constexpr std::uint32_t kNow = 1u << 10;
inline constexpr std::uint32_t kToday = 1u << 11;
inline constexpr std::uint32_t kMonth = 1u << 12;
inline constexpr std::uint32_t kYear = 1u << 13;
}  // namespace kw

struct Token {
    std::uint32_t begin;    // offset in the text the tokens were cut from
    std::uint32_t length;   // characters
    std::int32_t value;     // of a number or an ordinal, saturated at the limits of int
    std::uint32_t classes;  // kw:: bits of its keyword
    TokenKind kind;
    Keyword keyword;
    bool blankBefore;  // white space in front of it
    // Written by the canonical pass for a one-letter shortcut code ("T" for TODAY): the
    // extended grammar never takes such a code for the date next to a time.
    bool fromLetterCode;
};

// The keyword of a token's text (upper case) and the classes of that keyword.
Keyword KeywordOf(std::string_view upperText, TokenKind kind);
std::uint32_t ClassesOf(std::string_view upperText, TokenKind kind);

// Where the operators of plus-and-minus arithmetic (" + ", " +", "+ ", "+", " PLUS ", " - ",
// "- ", " -", "-", " MINUS ") occur in the text of a token array: the operators at each token,
// and those at or after it. Built on first use, for a long text only, and shared by every tail
// of it, so that reading an anchor inside an anchor does not search the text again.
class OperatorIndex {
public:
    static constexpr int kOperators = 10;
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    // The operators that occur at the token (as the text around the token shows), as bits.
    static std::uint32_t OperatorsAt(const char* base, std::size_t size, const Token& token);

    // The operators that occur at or after `from` (up to one past the last token), as bits.
    std::uint32_t Present(std::uint32_t from) const { return m_present[from]; }

    // The first token at or after `from` where the operator occurs; kNone for none. It walks
    // the tokens from `from` on: a phrase that nests finds its operator a token or two in, and
    // one that finds it farther reads the text in front of it anyway.
    std::uint32_t Next(int op, std::uint32_t from) const {
        if (((m_present[from] >> op) & 1u) == 0)
            return kNone;
        std::uint32_t t = from;
        while (((m_at[t] >> op) & 1u) == 0)
            ++t;
        return t;
    }

    OperatorIndex(const char* base, std::size_t size, const Token* tokens, std::uint32_t count);

private:
    static_assert(kOperators <= 16);

    // Per token, and one past the last (none there).
    std::unique_ptr<std::uint16_t[]> m_at;
    std::unique_ptr<std::uint16_t[]> m_present;
};

// What the tails of one token array share: the array itself and what is built for it on
// demand.
struct PhraseShared {
    const char* base;
    std::size_t size;
    const Token* tokens;
    std::uint32_t count;
    // The text is a canonical text (CanonicalPhrase) or a part of one that CanonicalPart cut.
    bool canonical = false;
    mutable std::unique_ptr<OperatorIndex> operators;
    mutable std::size_t lastClock = kUnknown;
    mutable std::unique_ptr<std::uint32_t[]> nonNumeric{};
    // One per tail (by its first token, and one for the empty tail), made on first use.
    mutable std::unique_ptr<AnchorMemo[]> anchorMemos{};

    static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);
    static constexpr std::size_t kNoClock = static_cast<std::size_t>(-2);

    // Points a fresh object (nothing built on demand yet) at its token array.
    void Set(const char* text, std::size_t length, const Token* array, std::uint32_t tokenCount) {
        base = text;
        size = length;
        tokens = array;
        count = tokenCount;
    }

    const OperatorIndex& Operators() const;
    // Where the last "CLOCK" of the text begins (kNoClock for none): every tail sees at once
    // whether it holds one.
    std::size_t LastClock() const;
    // The first character at or after the offset that is neither a digit nor a minus sign (size
    // for none): every tail sees at once whether its text, or its first word, is numeric.
    std::size_t NextNonNumeric(std::size_t at) const {
        if (!nonNumeric)
            IndexNumeric();
        return nonNumeric[at];
    }
    void IndexNumeric() const;
};

class Phrase {
public:
    Phrase() = default;
    Phrase(const char* base, std::string_view text, const Token* tokens, std::uint32_t count,
           const std::uint32_t* suffixClasses, const PhraseShared* shared = nullptr)
        : m_base(base),
          m_text(text),
          m_tokens(tokens),
          m_count(count),
          m_suffixClasses(suffixClasses),
          m_shared(shared) {}

    // The token array this phrase is a tail of, and where in it the phrase begins; null for a
    // phrase that was made without one.
    const PhraseShared* Shared() const { return m_shared; }
    std::uint32_t FirstIndex() const {
        return m_shared ? static_cast<std::uint32_t>(m_tokens - m_shared->tokens) : 0;
    }
    const char* Base() const { return m_base; }

    // Trimmed, upper case.
    std::string_view Text() const { return m_text; }
    std::uint32_t Size() const { return m_count; }
    bool Empty() const { return m_count == 0; }
    const Token& operator[](std::uint32_t i) const { return m_tokens[i]; }
    std::string_view TextOf(const Token& t) const { return {m_base + t.begin, t.length}; }

    const Token* First() const { return m_count ? m_tokens : nullptr; }
    const Token* Last() const { return m_count ? m_tokens + m_count - 1 : nullptr; }
    Keyword FirstKeyword() const { return m_count ? m_tokens[0].keyword : Keyword::None; }
    Keyword LastKeyword() const { return m_count ? m_tokens[m_count - 1].keyword : Keyword::None; }
    std::uint32_t FirstClasses() const { return m_count ? m_tokens[0].classes : 0; }
    std::uint32_t LastClasses() const { return m_count ? m_tokens[m_count - 1].classes : 0; }
    // The classes of every token of the phrase together.
    std::uint32_t Classes() const { return m_count ? m_suffixClasses[0] : 0; }

    // The part of this phrase that starts at `part` and runs to the end of its text, trimmed:
    // `part` is a suffix of Text() that starts at white space, a separator or a token. The
    // tokens are shared.
    Phrase Tail(std::string_view part) const;

    // IsNumericText and FirstWordIsNumeric of its text. A long tail asks its token array rather
    // than reading its text, which an anchor nested in an anchor would read again at every level.
    bool IsNumeric() const;
    bool FirstWordIsNumeric() const;

private:
    // Where the text begins in its token array, when it is a long tail of one; npos otherwise.
    std::size_t LongTailAt() const;

    const char* m_base = nullptr;
    std::string_view m_text;
    const Token* m_tokens = nullptr;
    std::uint32_t m_count = 0;
    const std::uint32_t* m_suffixClasses = nullptr;  // of tokens [i, end of the token array)
    const PhraseShared* m_shared = nullptr;
};

// The tokens of one text, cut once. Texts of phrase length keep them inline; a longer text
// (only callers that hand the grammars a long text directly make one) on the heap.
class PhraseTokens {
public:
    // The text is trimmed here; it must outlive this object and be upper case already.
    explicit PhraseTokens(std::string_view text);
    PhraseTokens(const PhraseTokens&) = delete;
    PhraseTokens& operator=(const PhraseTokens&) = delete;

    const Phrase& View() const { return m_phrase; }

private:
    static constexpr std::size_t kInline = 256;

    Token* Storage(std::size_t count);

    Phrase m_phrase;
    PhraseShared m_shared{};
    std::unique_ptr<Token[]> m_heapTokens;
    std::unique_ptr<std::uint32_t[]> m_heapClasses;
    Token m_tokens[kInline];
    std::uint32_t m_classes[kInline];
};

// The canonical text of a text, cut into tokens in the same pass: trimmed, upper case, single
// blanks, shortcut codes expanded ("N1" is "NEXT SUNDAY"). Holds its text and tokens itself,
// with no heap.
class CanonicalPhrase {
public:
    // The longest canonical text. No phrase comes near it; a longer text fails at once instead
    // of costing time that grows with its length.
    static constexpr std::size_t kLongestCanonical = 255;

    explicit CanonicalPhrase(std::string_view text);
    CanonicalPhrase(const CanonicalPhrase&) = delete;
    CanonicalPhrase& operator=(const CanonicalPhrase&) = delete;

    // False when the text, or the text before its codes expand, is longer than
    // kLongestCanonical.
    bool Ok() const { return m_ok; }
    const Phrase& View() const { return m_phrase; }

    // What the pass saw of the text it was given, when Ok: where its visible part lies, and
    // whether it holds a digit, a period, or an A or a P, a blank and an M in a row (the
    // undotted A.M./P.M. forms) in its canonical text.
    std::size_t First() const { return m_first; }
    std::size_t Last() const { return m_last; }
    bool HasDigit() const { return m_hasDigit; }
    bool HasPeriod() const { return m_hasPeriod; }
    bool HasSpacedAmPm() const { return m_hasSpacedAmPm; }

private:
    static constexpr std::size_t kBuffer = kLongestCanonical + 32;
    static constexpr std::size_t kInlineTokens = kLongestCanonical + 1;

    Phrase m_phrase;
    PhraseShared m_shared{};
    bool m_ok = false;
    bool m_hasDigit = false;
    bool m_hasPeriod = false;
    bool m_hasSpacedAmPm = false;
    std::size_t m_first = 0;
    std::size_t m_last = 0;
    char m_text[kBuffer];
    Token m_tokens[kInlineTokens];
    std::uint32_t m_classes[kInlineTokens];
};

// A part of a canonical text as a phrase of its own, with what CanonicalPhrase would make of
// the part's text: the same text (the part is already canonical) and the same tokens, copied
// from the whole's instead of cut again. The part begins and ends at whole runs of letters and
// digits, so it holds every run of the whole it touches entire: none is a shortcut code, as no
// code's phrase holds one. Its tokens are the whole's but for what the canonical pass marks by
// where a token stands: no blank in front of the first, no expanded letter code.
class CanonicalPart {
public:
    // Parts with more tokens are not made (Ok false): a side of a phrase is a few words.
    static constexpr std::uint32_t kMostTokens = 32;

    // The part of whole.Text() at [offset, offset + length). Ok only when whole is canonical
    // (its PhraseShared says so) and the part begins with a token that begins a run and ends
    // with a token that ends one; the part of a blank-separated text's words always does.
    CanonicalPart(const Phrase& whole, std::size_t offset, std::size_t length);
    // No part (Ok false).
    CanonicalPart() = default;
    CanonicalPart(const CanonicalPart&) = delete;
    CanonicalPart& operator=(const CanonicalPart&) = delete;

    // As CanonicalPhrase's, of a text that is its own canonical text.
    bool Ok() const { return m_ok; }
    const Phrase& View() const { return m_phrase; }
    std::size_t First() const { return 0; }
    std::size_t Last() const { return m_phrase.Text().size(); }
    bool HasDigit() const { return m_hasDigit; }
    bool HasPeriod() const { return m_hasPeriod; }
    bool HasSpacedAmPm() const { return m_hasSpacedAmPm; }

private:
    Phrase m_phrase;
    PhraseShared m_shared{};
    bool m_ok = false;
    bool m_hasDigit = false;
    bool m_hasPeriod = false;
    bool m_hasSpacedAmPm = false;
    Token m_tokens[kMostTokens];
    std::uint32_t m_classes[kMostTokens];
};

// ---- Word tests on the text of a phrase --------------------------------------------------------

// The text in front of the first (last) blank and the text behind it; hasBlank false and both
// empty when there is no blank.
struct BlankSplit {
    std::string_view before;
    std::string_view after;
    bool hasBlank = false;
};

constexpr BlankSplit AtFirstBlank(std::string_view s) {
    const std::size_t at = s.find(' ');
    if (at == std::string_view::npos)
        return {};
    return {s.substr(0, at), s.substr(at + 1), true};
}

constexpr BlankSplit AtLastBlank(std::string_view s) {
    const std::size_t at = s.rfind(' ');
    if (at == std::string_view::npos)
        return {};
    return {s.substr(0, at), s.substr(at + 1), true};
}

// The word in front of the first blank (behind the last), trimmed, is numeric; FALSE without a
// blank.
constexpr bool FirstWordIsNumeric(std::string_view s) {
    const BlankSplit split = AtFirstBlank(s);
    return split.hasBlank && IsNumericText(TrimWhiteSpace(split.before));
}

constexpr bool LastWordIsNumeric(std::string_view s) {
    const BlankSplit split = AtLastBlank(s);
    return split.hasBlank && IsNumericText(TrimWhiteSpace(split.after));
}

// The count word: the value of the text in front of the first blank, 0 without a blank.
constexpr int CountWord(std::string_view s) {
    const BlankSplit split = AtFirstBlank(s);
    return split.hasBlank ? TextToInt(split.before) : 0;
}

// ---- What a long tail asks its token array ------------------------------------------------------

inline std::size_t Phrase::LongTailAt() const {
    // A short phrase reads its text faster than the index is built.
    constexpr std::uint32_t kReadTokens = 16;
    if (!m_shared || m_count <= kReadTokens ||
        m_text.data() + m_text.size() != m_shared->base + m_shared->size)
        return std::string_view::npos;
    return static_cast<std::size_t>(m_text.data() - m_shared->base);
}

inline bool Phrase::IsNumeric() const {
    const std::size_t at = LongTailAt();
    if (at == std::string_view::npos)
        return IsNumericText(m_text);
    return m_shared->NextNonNumeric(at) == m_shared->size;
}

inline bool Phrase::FirstWordIsNumeric() const {
    const std::size_t at = LongTailAt();
    if (at == std::string_view::npos)
        return core::FirstWordIsNumeric(m_text);
    // The first character that is not numeric ends the word when it is the blank: then the word
    // is numeric unless it is empty. Any other character but white space lies inside the word.
    const std::size_t stop = m_shared->NextNonNumeric(at);
    if (stop == m_shared->size)
        return false;
    const char c = m_shared->base[stop];
    if (c == ' ')
        return stop > at;
    if (IsAsciiWhiteSpace(c))
        return core::FirstWordIsNumeric(m_text);
    return false;
}

}  // namespace vantrell::core
