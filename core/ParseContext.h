#pragma once
// One top-level parse: what it reads (the reference moment, the two hour settings, the grammar)
// and what it finds out (how the text was read, and by which rules). A context is made per
// parse on the caller's stack and handed to every rule; the date value and the grammars keep
// nothing between parses, so parses on different threads, each with its own context, never
// meet.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/RuleNames.h"
#include "core/grammar/CalendarDay.h"
#include "platform/base/WinTypes.h"
#include "platform/datetime/COleDateTime.h"

namespace vantrell::core {

// Seed: the exact grammar. Extended: the Seed grammar and the wider phrases people type.
enum class Grammar : std::uint8_t { Seed, Extended };

// What a text is read as. The parse flags of ParseDateTime: VAR_TIMEVALUEONLY is Time,
// VAR_DATEVALUEONLY Date, every other value Both.
enum class ParseMode : std::uint8_t { Both, Time, Date };

constexpr ParseMode ModeOfFlags(DWORD flags) {
    return flags == VAR_TIMEVALUEONLY   ? ParseMode::Time
           : flags == VAR_DATEVALUEONLY ? ParseMode::Date
                                        : ParseMode::Both;
}

// How a parse ended.
enum class Outcome : std::uint8_t {
    Valid,         // read, and the value exists
    InvalidValue,  // read, but the value it names does not exist: the clock number 799, "next
                   // year" on 29 February, a count that leaves the years 100 to 9999
    Refused,       // not read, because a rule that knows the shape turned it down: a day that
                   // does not exist (february 30, a fifth weekday the month lacks), a count
                   // outside a rule's range, a year outside 100 to 9999
    Unrecognized,  // no rule reads the text
};

// One rule of the chain that read a text: a Rule (or a rule number of the extended grammar,
// from Rule::FirstExtended on) and its detail (the holiday of the holiday rules).
struct RuleStep {
    std::uint8_t rule;
    std::uint8_t detail;
};

class ParseContext {
public:
    // Hour rules and the morning start are stored as the date value stores them (0 to 3, 1 to
    // 11); values outside those ranges read as the defaults.
    static constexpr int kDefaultHourRule = 0;
    static constexpr int kDefaultMorningStart = 7;

    // Nesting a parse may reach: phrases inside phrases, and the time grammar's inner phrases.
    // Every level works on a shorter text, so a canonical text never comes near it; it bounds
    // the texts that callers hand the grammars directly.
    static constexpr int kMaxDepth = 256;

    // The reference moment is read from vantrell::Clock when a rule first needs it, once.
    // Inline, as every parse makes one.
    explicit ParseContext(int hourRule = kDefaultHourRule, int morningStart = kDefaultMorningStart,
                          Grammar grammar = Grammar::Seed)
        : m_grammar(grammar),
          m_hourRule(HourRuleOrDefault(hourRule)),
          m_morningStart(MorningStartOrDefault(morningStart)) {}
    // A given reference moment: the clock is never read.
    ParseContext(const COleDateTime& now, int hourRule, int morningStart,
                 Grammar grammar = Grammar::Seed)
        : m_now(now),
          m_nowKnown(true),
          m_grammar(grammar),
          m_hourRule(HourRuleOrDefault(hourRule)),
          m_morningStart(MorningStartOrDefault(morningStart)) {}

    ParseContext(const ParseContext&) = delete;
    ParseContext& operator=(const ParseContext&) = delete;

    // ---- What the parse reads -----------------------------------------------------------------

    const COleDateTime& Now() {
        if (!m_nowKnown)
            ReadClock();
        return m_now;
    }
    // The calendar day of the reference moment, worked out once; empty when the moment is not
    // a valid value.
    const std::optional<grammar::CalendarDay>& Today() {
        if (!m_todayKnown) {
            m_today = DayOfMoment(Now());
            m_todayKnown = true;
        }
        return m_today;
    }
    int HourRule() const { return m_hourRule; }
    int MorningStart() const { return m_morningStart; }
    Grammar GetGrammar() const { return m_grammar; }
    void SetGrammar(Grammar grammar) { m_grammar = grammar; }

    // ---- Nesting ------------------------------------------------------------------------------

    // Grammar entries now running (the date-or-time reading and each time phrase count one).
    int depth = 0;
    // Anchors now being read, and anchors read since the outermost one began: two families may
    // each read an anchor at every level, so the work is bounded by a budget of anchor parses.
    int anchorDepth = 0;
    int anchorParses = 0;
    // Inner times of minutes before or after a time, and of half past, now being read: a date
    // with that time would be cut to its clock by the offset, so the extension reads the pair
    // around the whole offset instead.
    int timeOffsetDepth = 0;
    // Phrases inside phrases now being read: the level at which a rule records itself.
    int level = 0;
    // Passes of the extended grammar's rules left to this parse: inner parts and anchors draw
    // on it too, so however a text nests the extension's work stays bounded.
    int extendedBudget = 16;

    // Takes `levels` grammar entries, one inside the other, of which only the innermost can be
    // beyond the bound: true when it is within. ParseDepth takes one for its lifetime; the
    // extended grammar's inline entry takes its own by hand, as a guard object would be kept
    // on the stack of the family that reads an anchor. LeaveDepth gives them back.
    bool EnterDepth(int levels) {
        EnterDepthWithin(levels);
        if (depth <= kMaxDepth)
            return true;
        ++depthRefusals;
        return false;
    }
    void LeaveDepth(int levels) { depth -= levels; }
    // EnterDepth for a caller that knows the levels are within the bound.
    void EnterDepthWithin(int levels) {
        depth += levels;
        if (depth > depthPeak)
            depthPeak = depth;
    }

    // ---- What a replay of an anchor read before needs to know (core/AnchorMemo.h) --------

    // Anchor parses turned down because the budget was spent.
    int anchorRefusals = 0;
    // The deepest depth reached, and grammar entries turned down for the depth.
    int depthPeak = 0;
    int depthRefusals = 0;

    // While one or more anchor readings are being recorded, every rule recorded and every
    // refusal is also written down here in order, so that a replay can make them again.
    struct RuleOp {
        enum Kind : std::uint8_t { Inner, Outer, Refusal } kind;
        std::uint8_t rule;
        std::uint8_t detail;
        int level;
    };
    static constexpr std::uint32_t kJournal = 32;
    std::array<RuleOp, kJournal> journal;
    std::uint32_t journalSize = 0;  // ops made while recording; only the first kJournal kept
    int recording = 0;              // anchor readings being recorded

    // ---- What the parse finds out -------------------------------------------------------------

    // A rule recognised the shape of the text (or of a part of it) and turned it down. The
    // parse as a whole ends Refused when no rule reads the text after that.
    void Refuse() {
        refused = true;
        Journal({RuleOp::Refusal, 0, 0, level});
    }
    bool refused = false;

    // A Seed family read its count from the start of a text that does not open with a digit
    // (after one sign): "A WEEK AGO", "TEN OCLOCK", "AROUND 3 DAYS FROM NOW", counted as 0. The
    // extended grammar clears it before the Seed reads a phrase and looks at the count again
    // only when it is set, instead of asking every phrase which rule read it. Set more often
    // than that (by a phrase inside the phrase) costs that look and changes nothing.
    void NoteCountAt(std::string_view text) {
        if (!OpensWithDigit(text))
            countMayBeWord = true;
    }
    bool countMayBeWord = false;

    // Whether a count read from the start of text is written in digits: a digit, after one sign.
    static constexpr bool OpensWithDigit(std::string_view text) {
        if (!text.empty() && (text[0] == '-' || text[0] == '+'))
            text.remove_prefix(1);
        return !text.empty() && text[0] >= '0' && text[0] <= '9';
    }

    // Set when the top-level parse ends.
    Outcome outcome = Outcome::Unrecognized;

    // A rule that read its text without a phrase inside it.
    void SetRule(Rule rule, std::uint8_t detail = 0) {
        SetRuleNumber(static_cast<std::uint8_t>(rule), detail);
    }
    void SetRuleNumber(std::uint8_t rule, std::uint8_t detail = 0) {
        Journal({RuleOp::Inner, rule, detail, level});
        if (level < 0 || level >= kMaxRules)
            return;
        m_rules[static_cast<std::size_t>(level)] = {rule, detail};
        m_ruleCount = level + 1;
    }
    // A rule that read its text around a phrase inside it, read (and recorded) just before.
    void SetOuterRule(Rule rule, std::uint8_t detail = 0) {
        SetOuterRuleNumber(static_cast<std::uint8_t>(rule), detail);
    }
    void SetOuterRuleNumber(std::uint8_t rule, std::uint8_t detail = 0) {
        Journal({RuleOp::Outer, rule, detail, level});
        if (level < 0 || level >= kMaxRules)
            return;
        m_rules[static_cast<std::size_t>(level)] = {rule, detail};
        if (m_ruleCount <= level)
            m_ruleCount = level + 1;
    }
    void ClearRules() { m_ruleCount = 0; }

    // The chain of rules that read the text, outermost first.
    std::span<const RuleStep> Rules() const {
        return {m_rules.data(), static_cast<std::size_t>(m_ruleCount)};
    }
    // The chain by name, joined by " > ": "anchored offset > holiday: christmas".
    std::string RuleText() const;

private:
    static constexpr int kMaxRules = kMaxDepth + 2;

    static constexpr int HourRuleOrDefault(int rule) {
        return rule >= 0 && rule <= 3 ? rule : kDefaultHourRule;
    }
    static constexpr int MorningStartOrDefault(int hour) {
        return hour >= 1 && hour <= 11 ? hour : kDefaultMorningStart;
    }

    void Journal(const RuleOp& op) {
        if (recording == 0)
            return;
        if (journalSize < kJournal)
            journal[journalSize] = op;
        ++journalSize;
    }

    void ReadClock();
    // DayOf of the moment. Every parse of a thread reads the same moment while the clock stands
    // in one second (and a set clock always does): the last answer is kept per thread.
    static std::optional<grammar::CalendarDay> DayOfMoment(const COleDateTime& moment);

    COleDateTime m_now;
    std::optional<grammar::CalendarDay> m_today;
    bool m_nowKnown = false;
    bool m_todayKnown = false;
    Grammar m_grammar = Grammar::Seed;
    int m_hourRule = kDefaultHourRule;
    int m_morningStart = kDefaultMorningStart;
    int m_ruleCount = 0;
    std::array<RuleStep, kMaxRules> m_rules;  // the first m_ruleCount are set
};

// Counts one more of a nesting the context keeps (`Count`) for as long as it lives.
template <int ParseContext::*Count>
class NestingLevel {
public:
    explicit NestingLevel(ParseContext& ctx) : m_ctx(ctx) { ++(m_ctx.*Count); }
    ~NestingLevel() { --(m_ctx.*Count); }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;

private:
    ParseContext& m_ctx;
};

// One level of a phrase inside a phrase.
using SubPhraseLevel = NestingLevel<&ParseContext::level>;
// One inner time of an offset from a time.
using TimeOffsetLevel = NestingLevel<&ParseContext::timeOffsetDepth>;

// Counts one grammar entry for as long as it lives, and tells whether the nesting is still
// within bounds.
class ParseDepth {
public:
    explicit ParseDepth(ParseContext& ctx) : m_ctx(ctx), m_within(ctx.EnterDepth(1)) {}
    ~ParseDepth() { m_ctx.LeaveDepth(1); }
    ParseDepth(const ParseDepth&) = delete;
    ParseDepth& operator=(const ParseDepth&) = delete;

    bool WithinLimit() const { return m_within; }

private:
    ParseContext& m_ctx;
    bool m_within;
};

}  // namespace vantrell::core
