#include "core/Phrase.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "core/WordTable.h"

namespace vantrell::core {
namespace {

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

constexpr auto kCharInfo = [] {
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

CharInfo InfoOf(char c) {
    return kCharInfo[static_cast<unsigned char>(c)];
}

CharKind KindOf(char c) {
    return InfoOf(c).kind;
}

bool InRun(CharKind kind) {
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
const WordInfo& NumberInfo(const char* digits, std::size_t length) {
    return length == 1 ? words::LookupChar(digits[0]) : words::detail::kInfos[0];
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
        NumberRun(begin, j, end, NumberValue(value), false);
    }

    // A run that begins with the digits [begin, digitsEnd) of the given value and ends at end.
    // `padded`: the text is followed by zero bytes up to 16 characters from any point of the
    // run, so that its words are looked up without a copy.
    void NumberRun(std::size_t begin, std::size_t digitsEnd, std::size_t end, std::int32_t value,
                   bool padded) {
        if (end == digitsEnd + 2 && IsOrdinalSuffix(m_base[digitsEnd], m_base[digitsEnd + 1])) {
            Emit(begin, end, TokenKind::Ordinal, value, LookupOf(begin, end, padded));
            return;
        }
        Emit(begin, digitsEnd, TokenKind::Number, value,
             NumberInfo(m_base + begin, digitsEnd - begin));
        if (end > digitsEnd)
            Emit(digitsEnd, end, TokenKind::Word, 0, LookupOf(digitsEnd, end, padded));
    }

    // A word at [begin, end), whose keyword is known.
    void Word(std::size_t begin, std::size_t end, const WordInfo& info) {
        Emit(begin, end, TokenKind::Word, 0, info);
    }
    void Word(std::size_t begin, std::size_t end) { Word(begin, end, LookupOf(begin, end, false)); }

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
    // The word at [begin, end) (see NumberRun for `padded`).
    const WordInfo& LookupOf(std::size_t begin, std::size_t end, bool padded) const {
        if (end - begin > words::kLongestWord)
            return words::detail::kInfos[0];
        return padded ? words::LookupPadded(m_base + begin)
                      : words::Lookup(std::string_view(m_base + begin, end - begin));
    }

    void Emit(std::size_t begin, std::size_t end, TokenKind kind, std::int32_t value,
              const WordInfo& info) {
        if (m_count == m_capacity) {
            m_overflow = true;
            return;
        }
        Token& t = m_out[m_count++];
        t.begin = static_cast<std::uint32_t>(begin);
        t.length = static_cast<std::uint32_t>(end - begin);
        t.value = value;
        t.classes = info.classes;
        t.kind = kind;
        t.keyword = info.keyword;
        t.blankBefore = m_blank;
        t.fromLetterCode = false;
        m_blank = false;
    }

    const char* m_base;
    Token* m_out;
    std::size_t m_capacity;
    std::uint32_t m_count = 0;
    bool m_blank = false;
    bool m_overflow = false;
};

void SuffixClasses(const Token* tokens, std::uint32_t count, std::uint32_t* classes) {
    std::uint32_t suffix = 0;
    for (std::uint32_t i = count; i-- > 0;) {
        suffix |= tokens[i].classes;
        classes[i] = suffix;
    }
}

}  // namespace

Keyword KeywordOf(std::string_view upperText, TokenKind) {
    return words::Lookup(upperText).keyword;
}

std::uint32_t ClassesOf(std::string_view upperText, TokenKind) {
    return words::Lookup(upperText).classes;
}

Phrase Phrase::Tail(std::string_view part) const {
    const std::string_view trimmed = TrimWhiteSpace(part);
    const auto at = static_cast<std::uint32_t>(trimmed.data() - m_base);
    // An anchor or an inner phrase begins a few tokens in: look there before searching.
    const Token* const end = m_tokens + m_count;
    const Token* first = m_tokens;
    while (first < end && first - m_tokens < 4 && first->begin < at)
        ++first;
    if (first < end && first->begin < at)
        first = std::lower_bound(
            first, end, at, [](const Token& t, std::uint32_t offset) { return t.begin < offset; });
    const auto skipped = static_cast<std::uint32_t>(first - m_tokens);
    return Phrase(m_base, trimmed, first, m_count - skipped, m_suffixClasses + skipped, m_shared);
}

std::uint32_t OperatorIndex::OperatorsAt(const char* base, std::size_t size, const Token& token) {
    const std::size_t p = token.begin;
    const bool blankBefore = p >= 1 && base[p - 1] == ' ';
    const bool blankAfter = p + token.length < size && base[p + token.length] == ' ';
    const auto bit = [](int op, bool occurs) { return occurs ? 1u << op : 0u; };
    switch (token.keyword) {
        case Keyword::PlusSign:  // " + ", " +", "+ ", "+"
            return bit(0, blankBefore && blankAfter) | bit(1, blankBefore) | bit(2, blankAfter) |
                   bit(3, true);
        case Keyword::MinusSign:  // " - ", "- ", " -", "-"
            return bit(5, blankBefore && blankAfter) | bit(6, blankAfter) | bit(7, blankBefore) |
                   bit(8, true);
        case Keyword::Plus:  // " PLUS "
            return bit(4, blankBefore && blankAfter);
        case Keyword::Minus:  // " MINUS "
            return bit(9, blankBefore && blankAfter);
        default:
            return 0;
    }
}

OperatorIndex::OperatorIndex(const char* base, std::size_t size, const Token* tokens,
                             std::uint32_t count)
    : m_count(count), m_next(std::make_unique_for_overwrite<Row[]>(count + 1)) {
    Row* const next = m_next.get();
    next[count].fill(count);
    for (std::uint32_t t = count; t-- > 0;) {
        next[t] = next[t + 1];
        for (std::uint32_t ops = OperatorsAt(base, size, tokens[t]); ops != 0; ops &= ops - 1)
            next[t][static_cast<std::size_t>(std::countr_zero(ops))] = t;
    }
}

std::size_t PhraseShared::LastClock() const {
    if (lastClock == kUnknown) {
        const std::size_t at = std::string_view(base, size).rfind("CLOCK");
        lastClock = at == std::string_view::npos ? kNoClock : at;
    }
    return lastClock;
}

const OperatorIndex& PhraseShared::Operators() const {
    if (!operators)
        operators = std::make_unique<OperatorIndex>(base, size, tokens, count);
    return *operators;
}

Token* PhraseTokens::Storage(std::size_t count) {
    if (count <= kInline)
        return m_tokens;
    m_heapTokens = std::make_unique<Token[]>(count);
    m_heapClasses = std::make_unique<std::uint32_t[]>(count);
    return m_heapTokens.get();
}

PhraseTokens::PhraseTokens(std::string_view text) {
    const std::string_view trimmed = TrimWhiteSpace(text);
    Token* tokens = Storage(trimmed.size());
    std::uint32_t* classes = m_heapClasses ? m_heapClasses.get() : m_classes;
    TokenWriter writer(trimmed.data(), tokens, std::max<std::size_t>(trimmed.size(), 1));
    writer.Cut(0, trimmed.size());
    SuffixClasses(tokens, writer.Count(), classes);
    m_shared.Set(trimmed.data(), trimmed.size(), tokens, writer.Count());
    m_phrase = Phrase(trimmed.data(), trimmed, tokens, writer.Count(), classes, &m_shared);
}

namespace {

// The canonical pass over the visible part of a text (see CanonicalPhrase): it writes the
// canonical text to a buffer of CanonicalPhrase::kBuffer characters and its tokens as it
// goes, reading each character once. Each run of letters and digits is copied upper-cased
// and followed by 16 zero bytes, so that its words are looked up straight from the buffer.
class CanonicalPass {
public:
    static constexpr std::size_t kLongest = CanonicalPhrase::kLongestCanonical;

    CanonicalPass(std::string_view visible, char* buffer, Token* tokens, std::size_t capacity)
        : m_text(visible), m_base(buffer), m_writer(buffer, tokens, capacity) {}

    // False as soon as the canonical text is known to be longer than kLongest.
    bool Run() {
        while (m_at < m_text.size()) {
            if (m_size > kLongest)
                return false;
            const CharInfo info = InfoOf(m_text[m_at]);
            if (info.kind == CharKind::Space)
                Space();
            else if (info.kind == CharKind::Other)
                Separator();
            else if (!(info.kind == CharKind::Letter ? LetterRun() : DigitRun()))
                return false;
        }
        return m_size <= kLongest && !m_writer.Overflowed();
    }

    std::size_t Size() const { return m_size; }
    const TokenWriter& Writer() const { return m_writer; }
    bool HasDigit() const { return m_hasDigit; }
    bool HasPeriod() const { return m_hasPeriod; }
    bool HasBlankM() const { return m_hasBlankM; }

private:
    // White space stays as it is, but a run of blanks becomes one.
    void Space() {
        const char c = m_text[m_at++];
        m_base[m_size++] = c;
        m_writer.Blank();
        if (c != ' ')
            return;
        m_at = SkipBlanks(m_text, m_at);
        if (m_at < m_text.size() && (m_text[m_at] == 'M' || m_text[m_at] == 'm'))
            m_hasBlankM = true;
    }

    void Separator() {
        const char c = m_text[m_at++];
        m_hasPeriod = m_hasPeriod || c == '.';
        m_base[m_size] = c;
        m_writer.Separator(m_size++);
    }

    // Copies the run at m_at upper-cased while its characters are of the kinds `more` holds,
    // and gathers their kinds; stops where the canonical text would pass kLongest + 1.
    template <typename More>
    unsigned CopyWhile(More more) {
        const std::size_t stop = std::min(m_text.size(), m_at + (kLongest + 1 - m_size));
        unsigned kinds = 0;
        for (; m_at < stop; ++m_at) {
            const CharInfo info = InfoOf(m_text[m_at]);
            if (!more(info.kind))
                break;
            kinds |= static_cast<unsigned>(info.kind);
            m_base[m_size++] = info.upper;
        }
        return kinds;
    }

    // The run went on where the copy stopped: the canonical text is too long.
    bool Cut() const { return m_at < m_text.size() && InRun(KindOf(m_text[m_at])); }

    void PadRun() { std::memset(m_base + m_size, 0, 16); }

    bool LetterRun() {
        const std::size_t begin = m_size;
        m_hasDigit = (CopyWhile(InRun) & static_cast<unsigned>(CharKind::Digit)) != 0 || m_hasDigit;
        if (Cut())
            return false;
        PadRun();
        const std::size_t length = m_size - begin;
        const WordInfo& info = length <= words::kLongestWord ? words::LookupPadded(m_base + begin)
                                                             : words::detail::kInfos[0];
        if (info.shortcut.empty()) {
            m_writer.Word(begin, m_size, info);
            return true;
        }
        return Expand(begin, info.shortcut, length == 1);
    }

    bool DigitRun() {
        const std::size_t begin = m_size;
        long long value = 0;
        CopyWhile([&](CharKind kind) {
            if (kind != CharKind::Digit)
                return false;
            value = WithDigit(value, m_text[m_at]);
            return true;
        });
        const std::size_t digitsEnd = m_size;
        CopyWhile(InRun);
        if (Cut())
            return false;
        PadRun();
        m_hasDigit = true;
        m_writer.NumberRun(begin, digitsEnd, m_size, NumberValue(value), true);
        return true;
    }

    // The shortcut code at [begin, m_size) replaced by its phrase; the tokens of a one-letter
    // code are marked.
    bool Expand(std::size_t begin, std::string_view phrase, bool letterCode) {
        if (begin + phrase.size() > kLongest)
            return false;
        std::memcpy(m_base + begin, phrase.data(), phrase.size());
        m_size = begin + phrase.size();
        const std::uint32_t first = m_writer.Count();
        m_writer.Cut(begin, m_size);
        if (letterCode) {
            for (std::uint32_t t = first; t < m_writer.Count(); ++t)
                m_writer.Tokens()[t].fromLetterCode = true;
        }
        return true;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    char* m_base;
    std::size_t m_size = 0;
    TokenWriter m_writer;
    bool m_hasDigit = false;
    bool m_hasPeriod = false;
    bool m_hasBlankM = false;
};

}  // namespace

CanonicalPhrase::CanonicalPhrase(std::string_view text) {
    // Trimmed, each run of blanks made one blank, upper-cased, and each word that is a
    // shortcut code replaced by its phrase, cut into tokens in the same pass: no heap, and the
    // pass stops as soon as the text is too long, so a long text is never copied whole.
    m_last = TrimmedEnd(text);
    m_first = std::min(SkipWhiteSpace(text), m_last);
    CanonicalPass pass(text.substr(m_first, m_last - m_first), m_text, m_tokens, kInlineTokens);
    if (!pass.Run())
        return;
    const std::uint32_t count = pass.Writer().Count();
    m_hasDigit = pass.HasDigit();
    m_hasPeriod = pass.HasPeriod();
    m_hasBlankM = pass.HasBlankM();
    SuffixClasses(m_tokens, count, m_classes);
    m_shared.Set(m_text, pass.Size(), m_tokens, count);
    m_phrase = Phrase(m_text, std::string_view(m_text, pass.Size()), m_tokens, count, m_classes,
                      &m_shared);
    m_ok = true;
}

}  // namespace vantrell::core
