// The canonical pass of CanonicalPhrase: the visible part of a text made canonical (upper
// case, each run of blanks one blank, shortcut codes expanded) and cut into tokens. The
// constructor lives here with the pass, so that the pass is inlined into it.

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

#include "core/Phrase.h"

#include "core/TokenWriter.h"
#include "core/WordTable.h"
#include "platform/text/AsciiText.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vantrell::core {
namespace {

using cut::CharInfo;
using cut::CharKind;
using cut::InfoOf;
using cut::InRun;
using cut::KindOf;
using cut::NumberValue;
using cut::TokenWriter;
using cut::WithDigit;
using words::WordInfo;

// What the pass made of a text.
struct CanonicalCut {
    std::size_t size = 0;     // of the canonical text
    std::uint32_t count = 0;  // tokens
    // The text held a digit; a period; an A or a P, a blank and an M in a row (in its
    // canonical text).
    bool hasDigit = false;
    bool hasPeriod = false;
    bool hasSpacedAmPm = false;
};

// The canonical pass over any visible text, a character at a time: it writes the canonical
// text and its tokens as it goes, reading each character once.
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

    CanonicalCut Result() const {
        return {m_size, m_writer.Count(), m_hasDigit, m_hasPeriod, m_hasSpacedAmPm};
    }

private:
    // White space stays as it is, but a run of blanks becomes one.
    void Space() {
        const char c = m_text[m_at++];
        m_base[m_size++] = c;
        m_writer.Blank();
        if (c != ' ')
            return;
        m_at = SkipBlanks(m_text, m_at);
        const bool afterAOrP =
            m_size >= 2 && (m_base[m_size - 2] == 'A' || m_base[m_size - 2] == 'P');
        if (afterAOrP && m_at < m_text.size() && (m_text[m_at] == 'M' || m_text[m_at] == 'm'))
            m_hasSpacedAmPm = true;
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

    bool LetterRun() {
        const std::size_t begin = m_size;
        m_hasDigit = (CopyWhile(InRun) & static_cast<unsigned>(CharKind::Digit)) != 0 || m_hasDigit;
        if (Cut())
            return false;
        const std::size_t length = m_size - begin;
        const WordInfo& info = words::Lookup(std::string_view(m_base + begin, length));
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
        m_hasDigit = true;
        m_writer.NumberRun(begin, digitsEnd, m_size, NumberValue(value));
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
    bool m_hasSpacedAmPm = false;
};

#if defined(__SSE2__)
// The pass over a short text, 16 characters a step: a text of up to kShort characters with no
// two blanks in a row is its own canonical form once upper-cased, and its tokens follow from
// masks of where its kinds of character lie. The text is read straight into registers and its
// words are looked up from a copy in machine words, so that no load waits for the stores of
// the bytes it reads. It leaves a text that holds a shortcut code to CanonicalPass.
class ShortPass {
public:
    static constexpr std::size_t kShort = 64;

    // False when the text is not one this pass reads; nothing is promised of the buffer and the
    // tokens then.
    static bool Run(std::string_view visible, char* buffer, Token* tokens, std::size_t capacity,
                    CanonicalCut& cut) {
        const std::size_t n = visible.size();
        if (n == 0 || n > kShort || capacity < kShort)
            return false;
        Text text;
        const Masks masks = Classify(visible, buffer, text);
        if ((masks.blank & masks.blank >> 1) != 0)
            return false;
        std::uint32_t count = 0;
        if (!CutTokens(buffer, text, n, masks, tokens, count))
            return false;
        cut = {n, count, masks.digit != 0, masks.period != 0,
               (masks.aOrP << 2 & masks.blank << 1 & masks.m) != 0};
        return true;
    }

private:
    // A bit per character of the text.
    struct Masks {
        std::uint64_t letter = 0;
        std::uint64_t digit = 0;
        std::uint64_t white = 0;  // white space of any kind
        std::uint64_t blank = 0;
        std::uint64_t period = 0;
        std::uint64_t m = 0;     // M or m
        std::uint64_t aOrP = 0;  // A, a, P or p
    };

    // The upper-cased text as machine words, zero behind it, with two words to spare for the
    // last lookup.
    struct Text {
        std::uint64_t words[kShort / 8 + 3];
    };

    // The characters from lowest to lowest + span.
    static __m128i InRange(__m128i chunk, char lowest, char span) {
        const __m128i offset = _mm_sub_epi8(chunk, _mm_set1_epi8(lowest));
        return _mm_cmpeq_epi8(_mm_min_epu8(offset, _mm_set1_epi8(span)), offset);
    }

    static std::uint64_t Bits(__m128i mask, std::size_t at) {
        return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(mask))) << at;
    }

    static std::uint64_t Load(const char* at, std::size_t bytes) {
        std::uint64_t value = 0;
        std::memcpy(&value, at, bytes);
        return value;
    }

    // The 1 to 16 characters at p, zero behind them, read within them only.
    static __m128i LoadShort(const char* p, std::size_t n) {
        std::uint64_t low;
        std::uint64_t high = 0;
        if (n >= 8) {
            low = Load(p, 8);
            if (n > 8)
                high = Load(p + n - 8, 8) >> (8 * (16 - n));
        } else if (n >= 4) {
            low = Load(p, 4) | Load(p + n - 4, 4) << (8 * (n - 4));
        } else {
            low = Load(p, 1) | Load(p + n / 2, 1) << (8 * (n / 2)) |
                  Load(p + n - 1, 1) << (8 * (n - 1));
        }
        return _mm_set_epi64x(static_cast<long long>(high), static_cast<long long>(low));
    }

    // Writes the text upper-cased to the buffer and to `text`, and finds the kinds of its
    // characters.
    static Masks Classify(std::string_view visible, char* buffer, Text& text) {
        const std::size_t n = visible.size();
        // Gathered in locals: the stores of the text may alias anything, and would otherwise
        // have every mask written back to memory at each step.
        std::uint64_t letter = 0;
        std::uint64_t digit = 0;
        std::uint64_t white = 0;
        std::uint64_t blank = 0;
        std::uint64_t period = 0;
        std::uint64_t m = 0;
        std::uint64_t aOrP = 0;
        std::size_t at = 0;
        for (; at < n; at += 16) {
            const __m128i chunk =
                n - at >= 16
                    ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(visible.data() + at))
                    : LoadShort(visible.data() + at, n - at);
            const __m128i lower = InRange(chunk, 'a', 'z' - 'a');
            const __m128i upper = _mm_sub_epi8(chunk, _mm_and_si128(lower, _mm_set1_epi8(0x20)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(buffer + at), upper);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(text.words + at / 8), upper);
            letter |= Bits(InRange(upper, 'A', 'Z' - 'A'), at);
            digit |= Bits(InRange(chunk, '0', '9' - '0'), at);
            white |= Bits(detail::WhiteSpaceMask(chunk), at);
            blank |= Bits(_mm_cmpeq_epi8(chunk, _mm_set1_epi8(' ')), at);
            period |= Bits(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('.')), at);
            m |= Bits(_mm_cmpeq_epi8(upper, _mm_set1_epi8('M')), at);
            aOrP |= Bits(_mm_or_si128(_mm_cmpeq_epi8(upper, _mm_set1_epi8('A')),
                                      _mm_cmpeq_epi8(upper, _mm_set1_epi8('P'))),
                         at);
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(text.words + at / 8), _mm_setzero_si128());
        text.words[at / 8 + 2] = 0;
        return {letter, digit, white, blank, period, m, aOrP};
    }

    // The characters of the text from `at` on as a lookup of a word of `length` reads them
    // (the second machine word only for a word that reaches it).
    static words::WordKey KeyAt(const Text& text, std::size_t at, std::size_t length) {
        const std::size_t word = at / 8;
        const std::size_t shift = 8 * (at % 8);
        // (x << 1) << (63 - shift) is x << (64 - shift), and zero for a shift of 0.
        const auto join = [shift](std::uint64_t first, std::uint64_t next) {
            return first >> shift | (next << 1) << (63 - shift);
        };
        return {join(text.words[word], text.words[word + 1]),
                length > 8 ? join(text.words[word + 1], text.words[word + 2]) : 0};
    }

    // The tokens of the upper-cased text (also in `text`), from the first character of each
    // run and each separator; false at a shortcut code. There is room for a token per character.
    static bool CutTokens(const char* upper, const Text& text, std::size_t n, const Masks& masks,
                          Token* tokens, std::uint32_t& count) {
        const std::uint64_t run = masks.letter | masks.digit;
        const std::uint64_t valid = n == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
        const std::uint64_t separators = valid & ~(masks.white | run);
        const std::uint64_t blankBefore = masks.white << 1;
        const auto lookup = [&text](std::size_t begin, std::size_t end) -> const WordInfo& {
            return words::LookupKey(KeyAt(text, begin, end - begin), end - begin);
        };
        Token* out = tokens;
        for (std::uint64_t starts = (run & ~(run << 1)) | separators; starts != 0;
             starts &= starts - 1) {
            const auto at = static_cast<std::size_t>(std::countr_zero(starts));
            const bool blank = (blankBefore >> at & 1u) != 0;
            // Words first, as most tokens are.
            if ((masks.letter >> at & 1u) != 0) {
                const std::size_t end = at + static_cast<std::size_t>(std::countr_one(run >> at));
                const WordInfo& info = lookup(at, end);
                if (!info.shortcut.empty())
                    return false;
                *out++ = cut::MakeToken(at, end, TokenKind::Word, 0, info, blank);
                continue;
            }
            if ((masks.digit >> at & 1u) == 0) {
                *out++ = cut::MakeToken(at, at + 1, TokenKind::Separator, 0,
                                        words::LookupChar(upper[at]), blank);
                continue;
            }
            const std::size_t end = at + static_cast<std::size_t>(std::countr_one(run >> at));
            const std::size_t digitsEnd =
                at + static_cast<std::size_t>(std::countr_one(masks.digit >> at));
            long long value = 0;
            for (std::size_t i = at; i < digitsEnd; ++i)
                value = WithDigit(value, upper[i]);
            out += cut::NumberRunTokens(upper, at, digitsEnd, end, NumberValue(value), blank,
                                        lookup, out);
        }
        count = static_cast<std::uint32_t>(out - tokens);
        return true;
    }
};
#endif

// Writes the canonical text of `visible` (trimmed already) to buffer, which holds
// CanonicalPhrase::kBuffer characters, and its tokens to `tokens`, which holds `capacity`
// (one per character of the buffer). False when the canonical text would be longer than
// CanonicalPhrase::kLongestCanonical; the pass then stops without reading the rest.
bool CutCanonical(std::string_view visible, char* buffer, Token* tokens, std::size_t capacity,
                  CanonicalCut& cut) {
#if defined(__SSE2__)
    if (ShortPass::Run(visible, buffer, tokens, capacity, cut))
        return true;
#endif
    CanonicalPass pass(visible, buffer, tokens, capacity);
    if (!pass.Run())
        return false;
    cut = pass.Result();
    return true;
}

}  // namespace

CanonicalPhrase::CanonicalPhrase(std::string_view text) {
    // Trimmed, each run of blanks made one blank, upper-cased, and each word that is a
    // shortcut code replaced by its phrase, cut into tokens in the same pass: no heap, and the
    // pass stops as soon as the text is too long, so a long text is never copied whole.
    m_last = TrimmedEnd(text);
    m_first = std::min(SkipWhiteSpace(text), m_last);
    CanonicalCut cut;
    if (!CutCanonical(text.substr(m_first, m_last - m_first), m_text, m_tokens, kInlineTokens, cut))
        return;
    m_hasDigit = cut.hasDigit;
    m_hasPeriod = cut.hasPeriod;
    m_hasSpacedAmPm = cut.hasSpacedAmPm;
    cut::SuffixClasses(m_tokens, cut.count, m_classes);
    m_shared.Set(m_text, cut.size, m_tokens, cut.count);
    m_shared.canonical = true;
    m_phrase = Phrase(m_text, std::string_view(m_text, cut.size), m_tokens, cut.count, m_classes,
                      &m_shared);
    m_ok = true;
}

}  // namespace vantrell::core
