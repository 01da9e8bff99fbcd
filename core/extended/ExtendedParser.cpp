#include "core/extended/ExtendedParser.h"

#include <optional>
#include <utility>

#include "core/ExtendedGrammar.h"
#include "core/PhraseParser.h"
#include "platform/text/AsciiText.h"

namespace vantrell::extended {

namespace {

// Four digits, a hyphen, and at the eleventh character a T, or a zone after the time.
bool LooksLikeIsoDateTime(std::string_view text) {
    if (text.size() < 16 || text[4] != '-' || !IsAsciiDigit(text[0]))
        return false;
    return text[10] == 'T' || text.back() == 'Z' || text.find('+', 10) != std::string_view::npos ||
           text.find('-', 11) != std::string_view::npos;
}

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
    ~RefusalScope() { m_ctx.refused = m_saved; }
    RefusalScope(const RefusalScope&) = delete;
    RefusalScope& operator=(const RefusalScope&) = delete;

private:
    ParseContext& m_ctx;
    bool m_saved;
};

Answer FromValue(const COleDateTime& value) {
    Answer a;
    a.outcome = value.GetStatus() == COleDateTime::valid ? Outcome::Valid : Outcome::InvalidValue;
    return a;
}

}  // namespace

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

    // An ISO 8601 date-time with a T or a zone is no phrase of the exact grammar, whose
    // arithmetic would read "+0530" as a count of days.
    if (LooksLikeIsoDateTime(text)) {
        const Words words(text);
        Answer iso = ReadIso8601(*this, words, flags, out);
        if (iso.outcome != Outcome::Unrecognized) {
            Record(iso);
            return iso;
        }
    }

    {
        const RefusalScope refusal(m_ctx);
        COleDateTime value;
        if (core::ParseSeedPhrase(m_ctx, phrase, ModeOf(flags), value)) {
            // A count word the exact grammar read as 0 is read again. A word that is no count
            // (FEW, SEVERAL) leaves the text to the rules, which read no such count either:
            // the exact grammar's reading of it as 0 is never the answer.
            const auto rules = m_ctx.Rules();
            const auto at = static_cast<std::size_t>(m_ctx.level);
            const auto seedRule =
                at < rules.size() ? static_cast<core::Rule>(rules[at].rule) : core::Rule::None;
            const CountException exception = FindCountException(text, seedRule);
            if (!exception.applies) {
                out = value;
                return FromValue(value);
            }
            if (m_ctx.extendedBudget <= 0)
                return {};
            --m_ctx.extendedBudget;
            if (exception.rewritten.empty())
                return RunRules(text, flags, out);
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
    return RunRules(text, flags, out);
}

Answer Parser::Reread(std::string_view text, DWORD flags, COleDateTime& out) {
    // Every standard notation holds a digit: a text without one goes straight to the grammar.
    if (m_ctx.anchorDepth > 0 || !HoldsDigit(text)) {
        const core::PhraseTokens tokens(text);
        return Run(tokens.View(), flags, out);
    }
    // The whole pipeline, at this level of the chain.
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
    COleDateTime value;
    if (!HoldsDigit(text)) {
        // No standard notation: the grammar alone, one level down.
        const core::SubPhraseLevel level(m_ctx);
        const core::PhraseTokens tokens(text);
        if (!Run(tokens.View(), FlagsOf(mode), value).Parsed())
            return {};
    } else if (!core::ParseTextPart(m_ctx, text, FlagsOf(mode), value)) {
        return {};
    }
    out = value;
    return FromValue(value);
}

Answer Parser::RunRules(std::string_view working, DWORD flags, COleDateTime& out) {
    const Words words(working);
    if (words.empty() || !words.complete())
        return {};

    // Every rewrite that applies, in the order of the table, then one more reading of the
    // result by the whole grammar.
    const Mode mode = ModeOf(flags);
    const unsigned char modes = mode == Mode::Date   ? kForDate
                                : mode == Mode::Time ? kForTime
                                                     : kForAll;
    std::uint32_t features = FeaturesOf(words);
    std::string current(working);
    std::optional<Words> rewritten;  // the words of `current` once a rewrite changed it
    int applied = 0;
    const int level = m_ctx.level;
    std::string next;
    for (std::size_t i = 0; i < kRewriteRuleCount; ++i) {
        const RewriteRule& rule = kRewriteRules[i];
        if ((rule.modes & modes) == 0 || (rule.triggers & features) == 0)
            continue;
        const Words& now = rewritten ? *rewritten : words;
        next.clear();
        if (!rule.apply(*this, now, next) || next == now.text())
            continue;
        m_ctx.level = level + applied;
        m_ctx.SetOuterRuleNumber(RuleNumber(rule.rule));
        ++applied;
        current.swap(next);
        rewritten.emplace(current);
        features = FeaturesOf(*rewritten);
    }
    if (applied > 0) {
        m_ctx.level = level + applied;
        Answer inner = current.empty() ? Answer{} : Reread(current, flags, out);
        m_ctx.level = level;
        return inner;
    }

    for (std::size_t i = 0; i < kReadRuleCount; ++i) {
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

bool ParseExtended(ParseContext& ctx, const Phrase& phrase, ParseMode mode, COleDateTime& out) {
    extended::Parser parser(ctx);
    COleDateTime value;
    const extended::Answer answer = parser.Run(phrase, extended::Parser::FlagsOf(mode), value);
    if (answer.outcome == Outcome::Refused)
        ctx.Refuse();
    if (!answer.Parsed())
        return false;
    out = value;
    return true;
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
