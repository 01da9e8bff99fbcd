/*
 * Cuts a text into one token array and lets later readers share it instead of cutting it again.
 * PhraseTokens fills the array and its suffix classes, and hands out a Phrase that views both.
 * Phrase::Tail narrows such a view to a suffix on the same tokens, while CanonicalPart copies a
 * middle piece into an array of its own. The searches that tails would otherwise repeat are built
 * on first use in the PhraseShared that they all point to.
 */
#include "core/Phrase.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "core/TokenWriter.h"
#include "core/WordTable.h"

namespace vantrell::core {
// The text alone decides the keyword, as it does the classes in ClassesOf; the kind has no
// influence on either lookup.
Keyword KeywordOf(std::string_view upperText, TokenKind) {
    return words::Lookup(upperText).keyword;
}

std::uint32_t ClassesOf(std::string_view upperText, TokenKind) {
    return words::Lookup(upperText).classes;
}

// The part must point into the buffer that m_base points to, because its offset comes from pointer
// subtraction. A part behind the last token gives a tail with no tokens.
Phrase Phrase::Tail(std::string_view part) const {
    const std::string_view trimmed = TrimWhiteSpace(part);
    const auto at = static_cast<std::uint32_t>(trimmed.data() - m_base);
    // An anchor or an inner phrase begins a few tokens in: look there before searching.
    const Token* const end = m_tokens + m_count;
    const Token* first = m_tokens;
    while (first < end && first - m_tokens < 4 && first->begin < at)
        ++first;
    if (first < end && first->begin < at) {
        // The time after "10 MINUTES PAST" of a long phrase is its last few tokens: look there
        // next. The token in front of the part stops the walk before it reaches first.
        const Token* back = end;
        while (end - back < 4 && (back - 1)->begin >= at)
            --back;
        // With 20 tokens and a part starting at token 18, back stops at 18 and token 17 lies
        // before the part, so 18 is the answer. With a part starting at token 10, back stops at 16
        // after four steps and the search covers tokens 4 to 15.
        first = (back - 1)->begin < at
                    ? back
                    : std::lower_bound(first, back, at, [](const Token& t, std::uint32_t offset) {
                          return t.begin < offset;
                      });
    }
    const auto skipped = static_cast<std::uint32_t>(first - m_tokens);
    // The suffix classes need no rebuilding: each entry covers the tokens up to the end of the
    // array, where the tail ends too.
    return Phrase(m_base, trimmed, first, m_count - skipped, m_suffixClasses + skipped, m_shared);
}

// One sign can set several bits: the plus in "1 + 1" sets bits 0 to 3, the one in "1+1" only bit
// 3. Callers pass these bit numbers to OperatorIndex::Next, so the numbering must stay the same.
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
    : m_at(std::make_unique_for_overwrite<std::uint16_t[]>(count + 1)),
      m_present(std::make_unique_for_overwrite<std::uint16_t[]>(count + 1)) {
    m_at[count] = 0;
    m_present[count] = 0;
    // Runs backwards because each m_present entry adds its own operators to those of the entry
    // behind it. The zero entry at count starts the chain and answers for an empty tail.
    for (std::uint32_t t = count; t-- > 0;) {
        m_at[t] = static_cast<std::uint16_t>(OperatorsAt(base, size, tokens[t]));
        m_present[t] = static_cast<std::uint16_t>(m_present[t + 1] | m_at[t]);
    }
}

std::size_t PhraseShared::LastClock() const {
    // A failed search is stored as kNoClock, which differs from kUnknown, so a text without the
    // word is searched only once.
    if (lastClock == kUnknown) {
        const std::size_t at = std::string_view(base, size).rfind("CLOCK");
        lastClock = at == std::string_view::npos ? kNoClock : at;
    }
    return lastClock;
}

// Filled from the end, so each entry takes over the answer of the one behind it. For "10-A"
// entries 0 to 3 hold 3, and entry 4 holds the size, 4.
void PhraseShared::IndexNumeric() const {
    nonNumeric = std::make_unique_for_overwrite<std::uint32_t[]>(size + 1);
    auto next = static_cast<std::uint32_t>(size);
    nonNumeric[size] = next;
    for (std::size_t i = size; i-- > 0;) {
        if (!IsAsciiDigit(base[i]) && base[i] != '-')
            next = static_cast<std::uint32_t>(i);
        nonNumeric[i] = next;
    }
}

const OperatorIndex& PhraseShared::Operators() const {
    if (!operators)
        operators = std::make_unique<OperatorIndex>(base, size, tokens, count);
    return *operators;
}

// Takes the text's length as the bound on its tokens, since a token has at least one character.
// Both heap arrays are made together, so the constructor can tell from m_heapClasses which pair is
// in use.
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
    cut::TokenWriter writer(trimmed.data(), tokens, std::max<std::size_t>(trimmed.size(), 1));
    writer.Cut(0, trimmed.size());
    cut::SuffixClasses(tokens, writer.Count(), classes);
    m_shared.Set(trimmed.data(), trimmed.size(), tokens, writer.Count());
    // The view points into this object's own members, which is why PhraseTokens cannot be copied.
    m_phrase = Phrase(trimmed.data(), trimmed, tokens, writer.Count(), classes, &m_shared);
}

namespace {

// What the canonical pass tells of a text by its characters, as bits of a table.
constexpr std::uint8_t kSeenDigit = 1;
constexpr std::uint8_t kSeenPeriod = 2;
constexpr std::uint8_t kSeenBlank = 4;
constexpr auto kSeen = [] {
    std::array<std::uint8_t, 256> seen{};
    for (char c = '0'; c <= '9'; ++c)
        seen[static_cast<unsigned char>(c)] = kSeenDigit;
    seen['.'] = kSeenPeriod;
    seen[' '] = kSeenBlank;
    return seen;
}();

// Looks at characters, not words, so "A MONTH" counts as well as "10 A M".
bool HoldsSpacedAmPm(std::string_view text) {
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == ' ' && text[i + 1] == 'M' && (text[i - 1] == 'A' || text[i - 1] == 'P'))
            return true;
    }
    return false;
}

}  // namespace

CanonicalPart::CanonicalPart(const Phrase& whole, std::size_t offset, std::size_t length) {
    const PhraseShared* shared = whole.Shared();
    const std::string_view text = whole.Text();
    // The offset is checked before the subtraction, which would otherwise wrap around. Each early
    // return leaves m_ok false and the view empty.
    if (shared == nullptr || !shared->canonical || length == 0 || offset > text.size() ||
        length > text.size() - offset)
        return;
    const char* const part = text.data() + offset;
    const auto inRun = [](char c) { return cut::InRun(cut::KindOf(c)); };
    // Refuses a part that splits a run: "SUN" out of "NEXT SUNDAY" fails because a D follows it.
    if ((offset > 0 && inRun(part[-1])) || (length < text.size() - offset && inRun(part[length])))
        return;
    // The part's bounds as token offsets, which count from the whole's base; a phrase's tokens
    // lie in increasing order.
    const auto begin = static_cast<std::uint32_t>(part - whole.Base());
    const auto end = static_cast<std::uint32_t>(begin + length);
    const Token* first = whole.First();
    const Token* const last = first + whole.Size();
    while (first < last && first->begin < begin)
        ++first;
    const Token* stop = first;
    while (stop < last && stop->begin < end)
        ++stop;
    const auto count = static_cast<std::uint32_t>(stop - first);
    // The bounds must match token edges exactly, so a part with a blank at either end is refused.
    // The count is tested first because stop[-1] needs at least one token.
    if (count == 0 || count > kMostTokens || first->begin != begin ||
        stop[-1].begin + stop[-1].length != end)
        return;
    for (std::uint32_t i = 0; i < count; ++i) {
        Token token = first[i];
        // Offsets now count from the part, which becomes the base of the new phrase: SUNDAY in
        // "NEXT SUNDAY" moves from 5 to 0.
        token.begin -= begin;
        token.blankBefore = token.blankBefore && i > 0;
        token.fromLetterCode = false;
        m_tokens[i] = token;
    }

    const std::string_view view(part, length);
    std::uint8_t seen = 0;
    for (const char c : view)
        seen |= kSeen[static_cast<unsigned char>(c)];
    m_hasDigit = (seen & kSeenDigit) != 0;
    m_hasPeriod = (seen & kSeenPeriod) != 0;
    m_hasSpacedAmPm = (seen & kSeenBlank) != 0 && HoldsSpacedAmPm(view);
    // Computed afresh, since the whole's suffix classes would include tokens behind the part.
    cut::SuffixClasses(m_tokens, count, m_classes);
    m_shared.Set(part, length, m_tokens, count);
    // Allows a further part to be cut from this one.
    m_shared.canonical = true;
    m_phrase = Phrase(part, view, m_tokens, count, m_classes, &m_shared);
    m_ok = true;
}

}  // namespace vantrell::core
