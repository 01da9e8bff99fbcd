#include "core/extended/ExtendedParser.h"

#include <utility>

#include "core/grammar/PhraseText.h"
#include "platform/text/AsciiText.h"

namespace vantrell::extended {

namespace {

// Nesting of extension parses inside one another (a rewrite read again, the date of "DATE at
// TIME", an anchor): phrases people type nest two or three levels.
constexpr int kMaxDepth = 12;
// Extension passes one top-level parse may run. Each tries the rules on one text; inner phrases
// and anchors draw on the same budget, so a machine-made text cannot multiply the work.
constexpr int kBudget = 48;

class DepthLevel {
public:
    explicit DepthLevel(int& depth) : m_depth(depth) { ++m_depth; }
    ~DepthLevel() { --m_depth; }
    DepthLevel(const DepthLevel&) = delete;
    DepthLevel& operator=(const DepthLevel&) = delete;

private:
    int& m_depth;
};

Answer Unrecognized() {
    return {};
}

// Four digits, a hyphen, and at the eleventh character a T, or a zone at the end.
bool LooksLikeIsoDateTime(std::string_view text) {
    while (!text.empty() && IsAsciiWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsAsciiWhiteSpace(text.back()))
        text.remove_suffix(1);
    if (text.size() < 16 || text[4] != '-' || !IsAsciiDigit(text[0]))
        return false;
    return text[10] == 'T' || text[10] == 't' || text.back() == 'Z' || text.back() == 'z' ||
           text.find_first_of("+", 10) != std::string_view::npos ||
           text.find('-', 11) != std::string_view::npos;
}

Answer Parsed(const COleDateTime& value, std::string rule) {
    return {value.GetStatus() == COleDateTime::valid ? Outcome::Valid : Outcome::InvalidValue,
            std::move(rule)};
}

std::string Chained(std::string_view outer, const std::string& inner) {
    std::string chain(outer);
    if (!inner.empty()) {
        chain += " > ";
        chain += inner;
    }
    return chain;
}

}  // namespace

std::string WorkingText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool blank = true;  // drops leading white space
    for (const char c : text) {
        if (IsAsciiWhiteSpace(c)) {
            blank = true;
            continue;
        }
        if (blank && !out.empty())
            out += ' ';
        blank = false;
        out += AsciiToUpper(c);
    }
    return out;
}

std::string ExpandedText(const CNaturalDateTime& value, std::string_view working) {
    return std::string(value.ExpandShortcuts(CString(working)).View());
}

Parser::Parser(CNaturalDateTime& value, const COleDateTime& now)
    : m_value(value), m_now(now), m_budget(kBudget) {}

DWORD Parser::FlagsOf(Mode mode) {
    return mode == Mode::Date ? VAR_DATEVALUEONLY : mode == Mode::Time ? VAR_TIMEVALUEONLY : 0;
}

Parser::Mode Parser::ModeOf(DWORD flags) {
    return flags == VAR_DATEVALUEONLY   ? Mode::Date
           : flags == VAR_TIMEVALUEONLY ? Mode::Time
                                        : Mode::Both;
}

Answer Parser::Parse(std::string_view text, DWORD flags, COleDateTime& out) {
    return Run(text, flags, Entry::Pipeline, out);
}

Answer Parser::ParseAnchor(std::string_view text, COleDateTime& out) {
    return Run(text, 0, Entry::Anchor, out);
}

Answer Parser::Inner(std::string_view text, Mode mode, COleDateTime& out) {
    return Run(text, FlagsOf(mode), Entry::Pipeline, out);
}

Answer Parser::Run(std::string_view text, DWORD flags, Entry entry, COleDateTime& out) {
    if (m_depth >= kMaxDepth)
        return Unrecognized();
    const DepthLevel level(m_depth);

    // A count word the exact grammar would read as 0 is read before the exact grammar answers.
    // A word that is no count (FEW, SEVERAL) leaves the text to the rules, which read no such
    // count either: the exact grammar's reading of it as 0 is never the answer.
    const CountException exception = FindCountException(*this, text, flags);
    if (exception.applies) {
        if (m_budget <= 0)
            return Unrecognized();
        --m_budget;
        if (exception.rewritten.empty())
            return RunRules(WorkingText(text), flags, entry, out);
        Answer inner = Run(exception.rewritten, flags, entry, out);
        inner.rule = Chained(RuleName(Rule::CountWord), inner.rule);
        return inner;
    }
    // An ISO 8601 date-time with a T or a zone is no phrase of the exact grammar, whose
    // arithmetic would read "+0530" as a count of days.
    if (LooksLikeIsoDateTime(text)) {
        const std::string working = WorkingText(text);
        const Words words(working);
        Answer iso = ReadIso8601(*this, words, flags, out);
        if (iso.outcome != Outcome::Unrecognized)
            return iso;
    }

    Answer seed = RunSeed(text, flags, entry, out);
    if (seed.Parsed() || m_budget <= 0)
        return seed;
    --m_budget;
    return RunRules(WorkingText(text), flags, entry, out);
}

Answer Parser::RunSeed(std::string_view text, DWORD flags, Entry entry, COleDateTime& out) {
    COleDateTime value;
    const BOOL parsed = entry == Entry::Anchor ? m_value.ParseDateOrTime(CString(text), value)
                                               : m_value.ParseSeedText(text, flags, value);
    if (!parsed)
        return Unrecognized();
    out = value;
    return Parsed(value, std::string(m_value.SeedRuleChain()));
}

Answer Parser::RunRules(const std::string& working, DWORD flags, Entry entry, COleDateTime& out) {
    const Words words(working);
    if (words.empty() || !words.complete())
        return Unrecognized();
    if (const std::string_view family = SeedRefusal(*this, words, flags); !family.empty())
        return {Outcome::Refused, Chained(RuleName(Rule::Refused), std::string(family))};

    // Every rewrite that applies, in the order of the table, then one more reading of the
    // result by the whole grammar.
    std::string current = working;
    std::string chain;
    for (std::size_t i = 0; i < kRewriteRuleCount; ++i) {
        const RewriteRule& rule = kRewriteRules[i];
        std::string next;
        const Words now(current);
        if (!rule.apply(*this, now, next) || next == current)
            continue;
        if (!chain.empty())
            chain += " > ";
        chain += RuleName(rule.rule);
        current = std::move(next);
    }
    if (!chain.empty()) {
        if (current.empty())
            return Unrecognized();
        Answer inner = Run(current, flags, entry, out);
        inner.rule = Chained(chain, inner.rule);
        return inner;
    }

    for (std::size_t i = 0; i < kReadRuleCount; ++i) {
        Answer answer = kReadRules[i].read(*this, words, flags, out);
        if (answer.outcome != Outcome::Unrecognized)
            return answer;
    }
    return Unrecognized();
}

}  // namespace vantrell::extended
