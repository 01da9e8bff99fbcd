#include "core/extended/ExtendedParser.h"

#include <bit>
#include <utility>

#include "core/ExtendedGrammar.h"
#include "core/PhraseParser.h"

namespace vantrell::extended {

namespace {

bool HoldsDigit(std::string_view text) {
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            return true;
    }
    return false;
}

// Keeps the context's refusal flag as it was for as long as it lives.
class RefusalScope {
public:
    explicit RefusalScope(ParseContext& ctx) : m_ctx(ctx), m_saved(ctx.refused) {
        ctx.refused = false;
    }
    // The flag was already cleared; `saved` is what it was.
    RefusalScope(ParseContext& ctx, bool saved) : m_ctx(ctx), m_saved(saved) {}
    ~RefusalScope() { m_ctx.refused = m_saved; }
    RefusalScope(const RefusalScope&) = delete;
    RefusalScope& operator=(const RefusalScope&) = delete;

private:
    ParseContext& m_ctx;
    bool m_saved;
};

// Which blank-separated words of the phrase's text came from one-letter shortcut codes.
std::uint64_t LetterCodeWords(const core::Phrase& phrase) {
    std::uint64_t words = 0;
    const std::string_view text = phrase.Text();
    for (std::uint32_t t = 0; t < phrase.Size(); ++t) {
        if (!phrase[t].fromLetterCode)
            continue;
        const std::size_t at =
            static_cast<std::size_t>(phrase.Base() + phrase[t].begin - text.data());
        std::size_t word = 0;
        for (std::size_t i = 0; i < at && i < text.size(); ++i)
            word += text[i] == ' ' && (i == 0 || text[i - 1] != ' ') ? 1 : 0;
        if (word < 64)
            words |= std::uint64_t{1} << word;
    }
    return words;
}

// The words of the rewritten text being read again, cut and looked up by the rules that made
// it: should the exact grammar not read the text, the rules on it take them over instead of
// cutting the same text again. Set only for the length of that reading.
thread_local Words* t_rereadWords = nullptr;

// Hands `words` to the rules on their own text for as long as it lives.
class RereadWords {
public:
    explicit RereadWords(Words& words) : m_saved(t_rereadWords) { t_rereadWords = &words; }
    ~RereadWords() { t_rereadWords = m_saved; }
    RereadWords(const RereadWords&) = delete;
    RereadWords& operator=(const RereadWords&) = delete;

private:
    Words* m_saved;
};

// The words handed over for this text, if any (taken: no later reading gets them).
Words* TakeRereadWords(std::string_view text) {
    Words* const words = t_rereadWords;
    if (words == nullptr || words->text() != text)
        return nullptr;
    t_rereadWords = nullptr;
    return words;
}

Answer FromValue(const COleDateTime& value) {
    Answer a;
    a.outcome = value.GetStatus() == COleDateTime::valid ? Outcome::Valid : Outcome::InvalidValue;
    return a;
}

}  // namespace

// Keeps the parser's reading as it was for as long as it lives: a reading of a part may run
// the rules again on this parser, which set a reading of their own.
class Parser::ReadingScope {
public:
    explicit ReadingScope(Parser& parser) : m_parser(parser), m_saved(parser.m_reading) {}
    ~ReadingScope() { m_parser.m_reading = m_saved; }
    ReadingScope(const ReadingScope&) = delete;
    ReadingScope& operator=(const ReadingScope&) = delete;

private:
    Parser& m_parser;
    Reading m_saved;
};

core::CanonicalPart Parser::PartOfReading(std::string_view text) const {
    if (m_reading.phrase == nullptr)
        return core::CanonicalPart();
    const std::string_view words(m_reading.words, m_reading.phrase->Text().size());
    if (text.data() < words.data() || text.data() + text.size() > words.data() + words.size())
        return core::CanonicalPart();
    return core::CanonicalPart(*m_reading.phrase,
                               static_cast<std::size_t>(text.data() - words.data()), text.size());
}

DWORD Parser::FlagsOf(Mode mode) {
    return mode == Mode::Date ? VAR_DATEVALUEONLY : mode == Mode::Time ? VAR_TIMEVALUEONLY : 0;
}

Parser::Mode Parser::ModeOf(DWORD flags) {
    return core::ModeOfFlags(flags);
}

void Parser::Record(const Answer& answer) {
    if (!answer.record)
        return;
    if (answer.around)
        m_ctx.SetOuterRuleNumber(RuleNumber(answer.rule), answer.detail);
    else
        m_ctx.SetRuleNumber(RuleNumber(answer.rule), answer.detail);
}

Answer Parser::Run(const core::Phrase& phrase, DWORD flags, COleDateTime& out) {
    const core::ParseDepth depth(m_ctx);
    if (!depth.WithinLimit())
        return {};
    const std::string_view text = phrase.Text();

    // An ISO 8601 date-time with a T or a zone is no phrase of the exact grammar.
    if (core::LooksLikeIsoDateTime(text)) {
        Words words;
        words.CutTokens(phrase);
        Answer iso = ReadIso8601(*this, words, flags, out);
        if (iso.outcome != Outcome::Unrecognized) {
            Record(iso);
            return iso;
        }
    }

    const bool refusedBefore = m_ctx.refused;
    m_ctx.refused = false;
    COleDateTime value;
    const bool read = core::ParseSeedPhrase(m_ctx, phrase, ModeOf(flags), value);
    return AfterSeed(phrase, flags, read, value, refusedBefore, out);
}

Answer Parser::AfterSeed(const core::Phrase& phrase, DWORD flags, bool read,
                         const COleDateTime& value, bool refusedBefore, COleDateTime& out) {
    {
        const RefusalScope refusal(m_ctx, refusedBefore);
        if (read) {
            // A count word the exact grammar read as 0 is read again. A word that is no count
            // (FEW, SEVERAL) leaves the text to the rules, which read no such count either:
            // the exact grammar's reading of it as 0 is never the answer.
            const core::Rule seedRule = SeedRuleOf(m_ctx);
            if (!MayCountInWords(phrase.Text(), seedRule)) {
                out = value;
                return FromValue(value);
            }
            const CountException exception = FindCountException(phrase, seedRule);
            if (!exception.applies) {
                out = value;
                return FromValue(value);
            }
            if (m_ctx.extendedBudget <= 0)
                return {};
            --m_ctx.extendedBudget;
            if (exception.rewritten.empty())
                return RunRules(phrase, flags, out);
            m_ctx.SetOuterRuleNumber(RuleNumber(Rule::CountWord));
            ++m_ctx.level;
            Answer inner = Reread(exception.rewritten, flags, out);
            --m_ctx.level;
            return inner;
        }
        // A family of the exact grammar knew the shape and turned it down: it stays refused.
        if (m_ctx.refused) {
            Answer refused;
            refused.outcome = Outcome::Refused;
            return refused;
        }
    }
    if (m_ctx.extendedBudget <= 0)
        return {};
    --m_ctx.extendedBudget;
    return RunRules(phrase, flags, out);
}

Answer Parser::Reread(std::string_view text, DWORD flags, COleDateTime& out) {
    // Every standard notation holds a digit: a text without one goes straight to the grammar.
    if (m_ctx.anchorDepth > 0 || !HoldsDigit(text))
        return RunCut(text, flags, out);
    // The whole pipeline, at this level of the chain. Its canonical pass over a short text is
    // no dearer than cutting the text into tokens alone, and costs less than proving first
    // that the text can hold no notation.
    --m_ctx.level;
    COleDateTime value;
    const bool parsed = core::ParseTextPart(m_ctx, text, flags, value);
    ++m_ctx.level;
    if (!parsed) {
        Answer a;
        a.outcome = m_ctx.refused ? Outcome::Refused : Outcome::Unrecognized;
        return a;
    }
    out = value;
    return FromValue(value);
}

Answer Parser::Inner(std::string_view text, Mode mode, COleDateTime& out) {
    if (m_ctx.extendedBudget <= 0)
        return {};
    const RefusalScope refusal(m_ctx);
    const DWORD flags = FlagsOf(mode);
    COleDateTime value;
    // A part of the words being read is cut from their phrase's tokens rather than from its
    // text: either way it is the same phrase.
    const core::CanonicalPart part = PartOfReading(text);
    const ReadingScope reading(*this);
    bool parsed = false;
    if (part.Ok() ? !part.HasDigit() : !HoldsDigit(text)) {
        // No standard notation: the grammar alone, one level down.
        const core::SubPhraseLevel level(m_ctx);
        parsed = (part.Ok() ? Run(part.View(), flags, value) : RunCut(text, flags, value)).Parsed();
    } else {
        parsed = part.Ok() ? core::ParseCanonicalPart(m_ctx, part, flags, value)
                           : core::ParseTextPart(m_ctx, text, flags, value);
    }
    if (!parsed)
        return {};
    out = value;
    return FromValue(value);
}

Answer Parser::RunCut(std::string_view text, DWORD flags, COleDateTime& out) {
    const core::PhraseTokens tokens(text);
    return Run(tokens.View(), flags, out);
}

Answer Parser::RunRules(const core::Phrase& phrase, DWORD flags, COleDateTime& out) {
    Words own;
    Words* const given = TakeRereadWords(phrase.Text());
    if (given == nullptr)
        own.CutTokens(phrase);
    Words& words = given ? *given : own;
    if (words.empty() || !words.complete())
        return {};

    // Every rewrite that applies, in the order of the table, then one more reading of the
    // result by the whole grammar.
    const Mode mode = ModeOf(flags);
    const unsigned char modes = mode == Mode::Date   ? kForDate
                                : mode == Mode::Time ? kForTime
                                                     : kForAll;
    std::uint64_t features = FeaturesOf(words);
    // Only the pairs of a date and a time ask which words were one-letter codes, but a rewrite
    // may make the pair ("11p x", "midday x"): its words take the marks over.
    words.MarkLetterCodes(LetterCodeWords(phrase));
    // The texts of the rewrites and their words, written in turn: each rewrite reads the one
    // the rewrite before it wrote.
    Rewritten rewritten[2];
    Words* now = &words;
    int applied = 0;
    const int level = m_ctx.level;
    for (std::uint64_t pending = RewritesFor(features, modes); pending != 0;) {
        const auto i = static_cast<std::size_t>(std::countr_zero(pending));
        pending &= pending - 1;
        const RewriteRule& rule = kRewriteRules[i];
        Rewritten& written = rewritten[applied % 2];
        if (!rule.apply(*this, *now, written) || written.text.view() == now->text())
            continue;
        m_ctx.level = level + applied;
        m_ctx.SetOuterRuleNumber(RuleNumber(rule.rule));
        ++applied;
        now = &written.words;
        features = FeaturesOf(*now);
        // The rules after this one, as the new text's features call for them.
        pending = RewritesFor(features, modes) & ~((std::uint64_t{2} << i) - 1u);
    }
    if (applied > 0) {
        m_ctx.level = level + applied;
        Answer inner;
        if (!now->text().empty()) {
            const RereadWords handed(*now);
            inner = Reread(now->text(), flags, out);
        }
        m_ctx.level = level;
        return inner;
    }

    // The words' text is the phrase's (cut from it, or handed over for the same text). Only
    // the readers read it, through Inner, which keeps it across its own reading: it is left
    // set, unread, once they are done.
    m_reading = {&phrase, words.text().data()};
    for (std::size_t i = 0; i < kReadRuleCount; ++i) {
        if ((kReadRules[i].needs & features) != kReadRules[i].needs)
            continue;
        Answer answer = kReadRules[i].read(*this, words, flags, out);
        if (answer.outcome == Outcome::Unrecognized)
            continue;
        if (answer.Parsed())
            Record(answer);
        return answer;
    }
    return {};
}

}  // namespace vantrell::extended

namespace vantrell::core {

namespace {

// The parser's answer as ParseExtended gives it.
bool Conclude(const extended::Answer& answer, ParseContext& ctx, const COleDateTime& value,
              COleDateTime& out) {
    if (answer.outcome == Outcome::Refused)
        ctx.Refuse();
    if (!answer.Parsed())
        return false;
    out = value;
    return true;
}

}  // namespace

bool ParseExtendedWholly(ParseContext& ctx, const Phrase& phrase, ParseMode mode,
                         COleDateTime& out) {
    extended::Parser parser(ctx);
    COleDateTime value;
    return Conclude(parser.Run(phrase, extended::Parser::FlagsOf(mode), value), ctx, value, out);
}

bool ParseExtendedAfterSeed(ParseContext& ctx, const Phrase& phrase, ParseMode mode, bool read,
                            const COleDateTime& seed, bool refusedBefore, COleDateTime& out) {
    // A Seed refusal stands; without budget left no rule runs (a nested anchor's tails, mostly).
    if (!read && ctx.refused)
        return false;
    if (!read && ctx.extendedBudget <= 0) {
        ctx.refused = refusedBefore;
        return false;
    }
    extended::Parser parser(ctx);
    COleDateTime value;
    const extended::Answer answer =
        parser.AfterSeed(phrase, extended::Parser::FlagsOf(mode), read, seed, refusedBefore, value);
    return Conclude(answer, ctx, value, out);
}

template <ParseMode kMode>
bool ParseExtendedInner(ParseContext& ctx, const Phrase& phrase, COleDateTime& out) {
    if (ctx.depth >= ParseContext::kMaxDepth - 1 || MayBeIsoDateTime(phrase.Text())) [[unlikely]]
        return ParseExtendedNearBound(ctx, phrase, kMode, out);
    return ParseExtendedSeedFirst<kMode, ExtendedEntry::Within>(ctx, phrase, out);
}
template bool ParseExtendedInner<ParseMode::Date>(ParseContext&, const Phrase&, COleDateTime&);
template bool ParseExtendedInner<ParseMode::Time>(ParseContext&, const Phrase&, COleDateTime&);
template bool ParseExtendedInner<ParseMode::Both>(ParseContext&, const Phrase&, COleDateTime&);

bool ParseExtendedNearBound(ParseContext& ctx, const Phrase& phrase, ParseMode mode,
                            COleDateTime& out) {
    if (ctx.depth >= ParseContext::kMaxDepth || LooksLikeIsoDateTime(phrase.Text()))
        return ParseExtendedWholly(ctx, phrase, mode, out);
    return ParseExtendedSeedFirst<ExtendedEntry::NearBound>(ctx, phrase, mode, out);
}

std::string_view ExtendedRuleName(std::uint8_t rule, std::uint8_t detail) {
    const auto first = static_cast<std::uint8_t>(Rule::FirstExtended);
    if (rule < first)
        return {};
    const auto ours = static_cast<extended::Rule>(rule - first);
    if (ours == extended::Rule::Holiday)
        return extended::HolidayRuleName(detail);
    return extended::RuleName(ours);
}

}  // namespace vantrell::core
