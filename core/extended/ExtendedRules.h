#pragma once
// The rules of the extended grammar, one table with fixed names. The names are what
// `vantrell-parse --explain` prints and what docs/phrases.md lists; never rename one.
//
// Two kinds of rule. A rewrite turns the text into a phrase that means the same ("in a week" ->
// "in 1 weeks", "quarter to 3" -> "15 till 3"); the rewritten text is read again by the whole
// grammar, so a phrase defined by an exact-grammar phrase gets exactly that phrase's answer. A
// reader computes the answer itself ("end of next month", "tomorrow at noon").

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/ParseContext.h"
#include "core/Phrase.h"
#include "core/RuleNames.h"
#include "core/extended/Words.h"
#include "platform/datetime/COleDateTime.h"

namespace vantrell::extended {

class Parser;

enum class Rule : unsigned char {
    // Not rules of the table: how the exact grammar's own answers and refusals are named.
    CountWordException,
    Refused,
    // Rewrites, in the order they are applied.
    Filler,
    AbbreviatedYear,
    DateNotation,
    InAbout,
    InUnitsTime,
    HalfAnHour,
    CountWord,
    UnitAbbreviation,
    SingularUnit,
    Fortnight,
    Decade,
    DayBeforeOrAfter,
    Hence,
    LaterOrEarlier,
    InHoursOrMinutes,
    NowPlusOrMinus,
    WeekdayAbbreviation,
    MonthAbbreviation,
    ThisComing,
    Previous,
    ThisPastMonthOrYear,
    ThisPeriod,
    EdgeAbbreviation,
    OfReadsAsIn,
    SpelledDay,
    InTheYear,
    HolidayDay,
    TimeWords,
    InThePartOfTheDay,
    QuarterAndHalf,
    ToReadsAsTill,
    ClockShorthand,
    YearAfterTime,
    // Readers, in the order they are tried.
    Iso8601,
    ThisWeekday,
    WeekdayOfAWeek,
    MonthAndDay,
    WeekdayAndDate,
    DayOfMonth,
    WeekdayOfMonth,
    Holiday,
    MonthEdge,
    YearEdge,
    WeekEdge,
    PartOfDay,
    HoursFromTime,
    SecondsFromNow,
    DateAndTime,
    OffsetHourWithDesignator,
};

std::string_view RuleName(Rule rule);

// The rule number of the context's chain for a rule of this table.
std::uint8_t RuleNumber(Rule rule);

// How a rule ended: the outcome, and the rule to record for it. A rule that read a phrase
// inside its text (the date of "tomorrow at 3pm") is recorded around that phrase's chain.
struct Answer {
    core::Outcome outcome = core::Outcome::Unrecognized;
    Rule rule = Rule::Refused;
    std::uint8_t detail = 0;
    bool around = false;
    bool record = false;  // false: the answer comes from an inner reading, which recorded itself

    bool Parsed() const {
        return outcome == core::Outcome::Valid || outcome == core::Outcome::InvalidValue;
    }

    // A reading of the rule's own, which the parser records: valid, or a value that does not
    // exist.
    static Answer Reading(const COleDateTime& value, Rule rule, std::uint8_t detail = 0) {
        Answer a;
        a.outcome = value.GetStatus() == COleDateTime::valid ? core::Outcome::Valid
                                                             : core::Outcome::InvalidValue;
        a.rule = rule;
        a.detail = detail;
        a.record = true;
        return a;
    }
    // The rule knew the shape and turned it down; the text stays refused.
    static Answer Refusal(Rule rule) {
        Answer a;
        a.outcome = core::Outcome::Refused;
        a.rule = rule;
        return a;
    }
};

// The holiday names of the holiday rule, by detail.
std::string_view HolidayRuleName(std::uint8_t detail);

// A rewritten text, held in place up to kInPlace characters (any phrase a person types) and on
// the heap past that: a rewrite of a parse allocates nothing.
class RewrittenText {
public:
    static constexpr std::size_t kInPlace = 192;

    RewrittenText() = default;
    RewrittenText(const RewrittenText&) = delete;
    RewrittenText& operator=(const RewrittenText&) = delete;

    void clear() {
        m_size = 0;
        m_onHeap = false;
    }
    void append(std::string_view part) {
        if (!m_onHeap && m_size + part.size() <= kInPlace) {
            CopyChars(m_inPlace + m_size, part.data(), part.size());
            m_size += part.size();
            return;
        }
        AppendOnHeap(part);
    }
    // append(" "), the blank between two parts.
    void AppendBlank() {
        if (!m_onHeap && m_size < kInPlace) {
            m_inPlace[m_size++] = ' ';
            return;
        }
        AppendOnHeap(" ");
    }
    bool empty() const { return m_size == 0; }
    std::size_t size() const { return m_size; }
    std::string_view view() const {
        return m_onHeap ? std::string_view(m_heap) : std::string_view(m_inPlace, m_size);
    }

private:
    // memcpy, without a call for the short parts a rewrite writes (a word or two): two copies
    // of a fixed size that overlap in the middle cover any length from that size to twice it.
    static void CopyChars(char* to, const char* from, std::size_t n) {
        if (n >= 8 && n <= 16) {
            std::memcpy(to, from, 8);
            std::memcpy(to + n - 8, from + n - 8, 8);
        } else if (n >= 4 && n < 8) {
            std::memcpy(to, from, 4);
            std::memcpy(to + n - 4, from + n - 4, 4);
        } else if (n > 0 && n < 4) {
            to[0] = from[0];
            to[n / 2] = from[n / 2];
            to[n - 1] = from[n - 1];
        } else if (n > 16) {
            std::memcpy(to, from, n);
        }
    }

    void AppendOnHeap(std::string_view part) {
        if (!m_onHeap)
            m_heap.assign(m_inPlace, m_size);
        m_onHeap = true;
        m_heap += part;
        m_size = m_heap.size();
    }

    std::size_t m_size = 0;
    bool m_onHeap = false;
    char m_inPlace[kInPlace];
    std::string m_heap;
};

// What a rewrite writes: the rewritten text, and its words, which the rewrite takes down as it
// writes them (Words::Open .. Close).
struct Rewritten {
    RewrittenText text;
    Words words;
};

// A rewrite: true with the rewritten text in `out` when the rule applies.
using RewriteFn = bool (*)(const Parser& parser, const Words& words, Rewritten& out);
// A reader: the answer, or Unrecognized to let the next rule try.
using ReadFn = Answer (*)(Parser& parser, const Words& words, DWORD flags, COleDateTime& out);

// The modes a rewrite serves. A date-only rewrite is no use to a time-mode reading, whose
// date parts ("next fri" of "next fri at 3pm") are read in date mode anyway, and the other way
// round.
enum ModeMask : unsigned char { kForDate = 1, kForTime = 2, kForAll = 3 };

struct RewriteRule {
    Rule rule;
    RewriteFn apply;
    unsigned char modes;
    std::uint64_t triggers;  // feature:: bits, one of which the text must hold
};

struct ReadRule {
    Rule rule;
    ReadFn read;
    std::uint64_t needs;  // feature:: bits, all of which the text must hold
};

// The tables, in order.
extern const RewriteRule kRewriteRules[];
extern const std::size_t kRewriteRuleCount;
extern const ReadRule kReadRules[];
extern const std::size_t kReadRuleCount;

// The rewrites a text with these features may need in a mode (kForDate, kForTime or kForAll),
// as bits by their index in kRewriteRules: one look at the features instead of one per rule.
std::uint64_t RewritesFor(std::uint64_t features, unsigned char modes);

// Exception to "the exact grammar first": a count word that is not a number, in a phrase the
// exact grammar read (by seedRule) with the count 0. Empty when the text is no such phrase;
// otherwise the phrase with the count in digits, or an empty string when the word is no count
// (FEW, SEVERAL): the text is then unrecognized.
struct CountException {
    bool applies = false;
    std::string rewritten;  // empty: unrecognized
};
CountException FindCountException(const core::Phrase& phrase, core::Rule seedRule);

// The exact grammar's rules that read a count word without asking whether it is a number: the
// only answers of the exact grammar that the exception can void.
constexpr bool ReadsAnyCountWord(core::Rule seedRule) {
    return seedRule == core::Rule::CountedOffsetFromToday || seedRule == core::Rule::OClock ||
           seedRule == core::Rule::TimeOffsetFromNow || seedRule == core::Rule::TrailingUnit;
}

// Whether a phrase the exact grammar read by seedRule may have its count in words, which the
// exception (FindCountException) reads again: false when the rule reads no count word or the
// count is in digits (after the IN of a trailing unit, and a sign).
constexpr bool MayCountInWords(std::string_view text, core::Rule seedRule) {
    if (!ReadsAnyCountWord(seedRule))
        return false;
    if (seedRule == core::Rule::TrailingUnit && text.substr(0, 3) == "IN ")
        text.remove_prefix(3);
    return !core::ParseContext::OpensWithDigit(text);
}

// Rule families, one file each.
bool RewriteFiller(const Parser&, const Words&, Rewritten&);
bool RewriteAbbreviatedYear(const Parser&, const Words&, Rewritten&);
bool RewriteDateNotation(const Parser&, const Words&, Rewritten&);
bool RewriteHalfAnHour(const Parser&, const Words&, Rewritten&);
bool RewriteCountWord(const Parser&, const Words&, Rewritten&);
bool RewriteJoinedUnit(const Parser&, const Words&, Rewritten&);
bool RewriteUnitAbbreviation(const Parser&, const Words&, Rewritten&);
bool RewriteSingularUnit(const Parser&, const Words&, Rewritten&);
bool RewriteFortnight(const Parser&, const Words&, Rewritten&);
bool RewriteDayBeforeOrAfter(const Parser&, const Words&, Rewritten&);
bool RewriteHence(const Parser&, const Words&, Rewritten&);
bool RewriteInHoursOrMinutes(const Parser&, const Words&, Rewritten&);
bool RewriteHoursOrMinutesAlone(const Parser&, const Words&, Rewritten&);
bool RewriteNowPlusOrMinus(const Parser&, const Words&, Rewritten&);
bool RewriteWeekdayAbbreviation(const Parser&, const Words&, Rewritten&);
bool RewriteMonthAbbreviation(const Parser&, const Words&, Rewritten&);
bool RewriteThisComing(const Parser&, const Words&, Rewritten&);
bool RewritePrevious(const Parser&, const Words&, Rewritten&);
bool RewriteFinal(const Parser&, const Words&, Rewritten&);
bool RewriteThisPastMonthOrYear(const Parser&, const Words&, Rewritten&);
bool RewriteThisPeriod(const Parser&, const Words&, Rewritten&);
bool RewriteEdgeAbbreviation(const Parser&, const Words&, Rewritten&);
bool RewriteOfAsIn(const Parser&, const Words&, Rewritten&);
bool RewriteSpelledDay(const Parser&, const Words&, Rewritten&);
bool RewriteInTheYear(const Parser&, const Words&, Rewritten&);
bool RewriteHolidayDay(const Parser&, const Words&, Rewritten&);
bool RewriteTimeWords(const Parser&, const Words&, Rewritten&);
bool RewriteInThePartOfTheDay(const Parser&, const Words&, Rewritten&);
bool RewriteQuarterAndHalf(const Parser&, const Words&, Rewritten&);
bool RewriteToAsTill(const Parser&, const Words&, Rewritten&);
bool RewriteClockShorthand(const Parser&, const Words&, Rewritten&);
bool RewriteLaterOrEarlier(const Parser&, const Words&, Rewritten&);
bool RewriteDecade(const Parser&, const Words&, Rewritten&);
bool RewriteInAbout(const Parser&, const Words&, Rewritten&);
bool RewriteInUnitsTime(const Parser&, const Words&, Rewritten&);
bool RewriteYearAfterTime(const Parser&, const Words&, Rewritten&);

Answer ReadIso8601(Parser&, const Words&, DWORD, COleDateTime&);
Answer ReadThisWeekday(Parser&, const Words&, DWORD, COleDateTime&);
Answer ReadWeekdayOfAWeek(Parser&, const Words&, DWORD, COleDateTime&);
Answer ReadMonthAndDay(Parser&, const Words&, DWORD, COleDateTime&);
Answer ReadWeekdayAndDate(Parser&, const Words&, DWORD, COleDateTime&);
Answer ReadDayOfMonth(Parser&, const Words&, DWORD, COleDateTime&);
Answer ReadWeekdayOfMonth(Parser&, const Words&, DWORD, COleDateTime&);
Answer ReadHoliday(Parser&, const Words&, DWORD, COleDateTime&);
Answer ReadMonthEdge(Parser&, const Words&, DWORD, COleDateTime&);
Answer ReadYearEdge(Parser&, const Words&, DWORD, COleDateTime&);
Answer ReadWeekEdge(Parser&, const Words&, DWORD, COleDateTime&);
Answer ReadPartOfDay(Parser&, const Words&, DWORD, COleDateTime&);
Answer ReadHoursFromTime(Parser&, const Words&, DWORD, COleDateTime&);
Answer ReadSecondsFromNow(Parser&, const Words&, DWORD, COleDateTime&);
Answer ReadDateAndTime(Parser&, const Words&, DWORD, COleDateTime&);
Answer ReadOffsetHourWithDesignator(Parser&, const Words&, DWORD, COleDateTime&);

}  // namespace vantrell::extended
