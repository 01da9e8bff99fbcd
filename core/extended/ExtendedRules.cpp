// The table of the extension's rules and their names, and the two places where the extension
// looks at what the exact grammar did: the count-word exception and the refusals that stay.

#include "core/extended/ExtendedRules.h"

#include <bit>

#include "core/extended/ExtendedParser.h"
#include "core/extended/Words.h"

namespace vantrell::extended {

namespace {

// One row of the rule-to-name table. Rows are found by their rule, not by position, so their order
// need not follow the enum. Names are not unique: CountWordException and CountWord both read
// "count word", so a name cannot be turned back into one rule.
struct Named {
    Rule rule;
    // Views a string literal, so a name handed out by RuleName stays valid for the whole run and
    // needs no copy.
    std::string_view name;
};

// Fixed for good: scripts read these through --explain.
constexpr Named kNames[] = {
    {Rule::CountWordException, "count word"},
    {Rule::Refused, "refused"},
    {Rule::Filler, "filler"},
    {Rule::AbbreviatedYear, "abbreviated year"},
    {Rule::DateNotation, "date notation"},
    {Rule::InAbout, "in about"},
    {Rule::InUnitsTime, "in units' time"},
    {Rule::HalfAnHour, "half an hour"},
    {Rule::CountWord, "count word"},
    {Rule::UnitAbbreviation, "unit abbreviation"},
    {Rule::SingularUnit, "singular unit"},
    {Rule::Fortnight, "fortnight"},
    {Rule::Decade, "decade"},
    {Rule::DayBeforeOrAfter, "day before or after"},
    {Rule::Hence, "hence"},
    {Rule::LaterOrEarlier, "later or earlier"},
    {Rule::InHoursOrMinutes, "in hours or minutes"},
    {Rule::NowPlusOrMinus, "now plus or minus"},
    {Rule::WeekdayAbbreviation, "weekday abbreviation"},
    {Rule::MonthAbbreviation, "month abbreviation"},
    {Rule::ThisComing, "this coming"},
    {Rule::Previous, "previous"},
    {Rule::ThisPastMonthOrYear, "this past month or year"},
    {Rule::ThisPeriod, "this week, month or year"},
    {Rule::EdgeAbbreviation, "eom and eoy"},
    {Rule::OfReadsAsIn, "of reads as in"},
    {Rule::SpelledDay, "spelled day"},
    {Rule::InTheYear, "in the year"},
    {Rule::HolidayDay, "holiday day"},
    {Rule::TimeWords, "time words"},
    {Rule::InThePartOfTheDay, "in the part of the day"},
    {Rule::QuarterAndHalf, "quarter and half"},
    {Rule::ToReadsAsTill, "to reads as till"},
    {Rule::ClockShorthand, "clock shorthand"},
    {Rule::YearAfterTime, "year after the time"},
    {Rule::Iso8601, "iso 8601"},
    {Rule::ThisWeekday, "this weekday"},
    {Rule::WeekdayOfAWeek, "weekday of a week"},
    {Rule::MonthAndDay, "month and day"},
    {Rule::WeekdayAndDate, "weekday and date"},
    {Rule::DayOfMonth, "day of the month"},
    {Rule::WeekdayOfMonth, "weekday of a month"},
    {Rule::Holiday, "holiday"},
    {Rule::MonthEdge, "month edge"},
    {Rule::YearEdge, "year edge"},
    {Rule::WeekEdge, "week edge"},
    {Rule::PartOfDay, "part of the day"},
    {Rule::HoursFromTime, "hours from a time"},
    {Rule::SecondsFromNow, "seconds from now"},
    {Rule::DateAndTime, "date and time"},
    {Rule::OffsetHourWithDesignator, "hour with a.m. or p.m."},
};

}  // namespace

// Scans the table from the top and returns the name in the first row with this rule.
std::string_view RuleName(Rule rule) {
    for (const Named& n : kNames) {
        if (n.rule == rule)
            return n.name;
    }
    // Reached only by a value without a row. Adding a Rule but no row still compiles, and the rule
    // then gets this empty name.
    return {};
}

namespace {

// Two shapes of one rule, each a rewrite of its own: the first that applies. A rewrite that does
// not apply may leave a text in `out`; the next one writes its own over it.
template <RewriteFn kFirst, RewriteFn kSecond>
bool EitherOf(const Parser& parser, const Words& words, Rewritten& out) {
    // The || keeps the order: kSecond runs only when kFirst returned false, so a text written by a
    // successful kFirst is never overwritten. As both functions are template arguments, each pair
    // is a plain function that fits RewriteRule::apply.
    return kFirst(parser, words, out) || kSecond(parser, words, out);
}

}  // namespace

// A row's index is its bit in the masks of RewritesFor, so moving a row renumbers the bits after
// it. Order matters to the rules too: RewriteYearAfterTime expects a month's full name, which
// MonthAbbreviation must have written before. One matching trigger bit is enough to select a row,
// so a pair under EitherOf lists the triggers of both shapes. It is constexpr because kTriggers is
// computed from it at compile time.
constexpr RewriteRule kRewriteRules[] = {
    {Rule::Filler, RewriteFiller, kForAll, feature::kPunctuation | feature::kFiller},
    {Rule::AbbreviatedYear, RewriteAbbreviatedYear, kForAll, feature::kPunctuation},
    {Rule::DateNotation, RewriteDateNotation, kForAll,
     feature::kDigitWordTail | feature::kMonthFirstDate},
    {Rule::InAbout, RewriteInAbout, kForAll, feature::kIn},
    {Rule::InUnitsTime, RewriteInUnitsTime, kForAll, feature::kIn},
    {Rule::HalfAnHour, RewriteHalfAnHour, kForTime, feature::kQuarterHalf},
    {Rule::CountWord, RewriteCountWord, kForAll, feature::kSpelled},
    {Rule::UnitAbbreviation, EitherOf<RewriteJoinedUnit, RewriteUnitAbbreviation>, kForAll,
     feature::kUnitShort},
    {Rule::SingularUnit, RewriteSingularUnit, kForAll, feature::kOne | feature::kSingularUnit},
    {Rule::Fortnight, RewriteFortnight, kForDate, feature::kFortnight},
    {Rule::Decade, RewriteDecade, kForDate, feature::kDecade},
    {Rule::DayBeforeOrAfter, RewriteDayBeforeOrAfter, kForDate, feature::kDay},
    {Rule::Hence, RewriteHence, kForAll, feature::kHence},
    {Rule::LaterOrEarlier, RewriteLaterOrEarlier, kForAll, feature::kLater},
    {Rule::InHoursOrMinutes, EitherOf<RewriteInHoursOrMinutes, RewriteHoursOrMinutesAlone>,
     kForTime, feature::kIn | feature::kHours},
    {Rule::NowPlusOrMinus, RewriteNowPlusOrMinus, kForAll, feature::kNow},
    {Rule::WeekdayAbbreviation, RewriteWeekdayAbbreviation, kForDate, feature::kWeekdayShort},
    {Rule::MonthAbbreviation, RewriteMonthAbbreviation, kForAll, feature::kMonthShort},
    {Rule::ThisComing, RewriteThisComing, kForDate, feature::kThis},
    {Rule::Previous, EitherOf<RewritePrevious, RewriteFinal>, kForDate, feature::kPrevious},
    {Rule::ThisPastMonthOrYear, RewriteThisPastMonthOrYear, kForDate, feature::kThis},
    {Rule::ThisPeriod, RewriteThisPeriod, kForDate, feature::kThis},
    {Rule::EdgeAbbreviation, RewriteEdgeAbbreviation, kForDate, feature::kEdgeFirst},
    {Rule::OfReadsAsIn, RewriteOfAsIn, kForDate, feature::kOf},
    {Rule::SpelledDay, RewriteSpelledDay, kForDate, feature::kSpelledOrdinal},
    {Rule::InTheYear, RewriteInTheYear, kForDate, feature::kInWord},
    {Rule::HolidayDay, RewriteHolidayDay, kForDate, feature::kDay},
    {Rule::TimeWords, RewriteTimeWords, kForAll, feature::kTimeWord},
    {Rule::InThePartOfTheDay, RewriteInThePartOfTheDay, kForAll, feature::kPartOfDay},
    {Rule::QuarterAndHalf, RewriteQuarterAndHalf, kForTime, feature::kQuarterHalf},
    {Rule::ToReadsAsTill, RewriteToAsTill, kForTime, feature::kOffset},
    {Rule::ClockShorthand, RewriteClockShorthand, kForAll, feature::kDigitWordTail},
    {Rule::YearAfterTime, RewriteYearAfterTime, kForAll, feature::kColon},
};
// The header declares the array without a bound, so code that includes it cannot use std::size and
// needs this count.
const std::size_t kRewriteRuleCount = std::size(kRewriteRules);
// Each rewrite takes one bit of a 64-bit mask; a row with index 64 would shift past its width.
static_assert(std::size(kRewriteRules) <= 64);

namespace {

// For each feature bit and each mode, the rewrites (bits by table index) it triggers.
struct RewriteTriggers {
    // Indexed by the position of the feature bit, not by its value: feature 1 << 5 is slot 5.
    std::uint64_t byFeature[64] = {};
    // Indexed by the mode mask itself: 1 for date, 2 for time, 3 for both. Slot 0 stays empty, as
    // no rule shares a bit with it.
    std::uint64_t byMode[4] = {};
};

// Turns the table around at compile time, from the features of each rule to the rules of each
// feature, so that a lookup never walks the rules.
constexpr RewriteTriggers kTriggers = [] {
    RewriteTriggers t;
    for (std::size_t i = 0; i < std::size(kRewriteRules); ++i) {
        for (int bit = 0; bit < 64; ++bit) {
            // The shift binds before the &, so this tests one bit. A rule with two triggers, such
            // as Filler, sets its same bit in both slots, and joining the slots later counts it
            // once.
            if (kRewriteRules[i].triggers >> bit & 1u)
                t.byFeature[bit] |= std::uint64_t{1} << i;
        }
        for (unsigned char modes = 0; modes < 4; ++modes) {
            // A shared bit is enough: HalfAnHour, with modes 2, lands in slots 2 and 3, and a
            // kForAll rule in 1, 2 and 3.
            if (kRewriteRules[i].modes & modes)
                t.byMode[modes] |= std::uint64_t{1} << i;
        }
    }
    return t;
}();

}  // namespace

// The result only names candidates; each rewrite still checks the words and may decline. Taking
// the bits from the lowest up gives table order.
std::uint64_t RewritesFor(std::uint64_t features, unsigned char modes) {
    std::uint64_t rules = 0;
    // f &= f - 1 clears the lowest set bit, so 1010 goes to 1000 and then 0, one round per feature
    // present. Stopping at 0 matters: countr_zero(0) is 64, past the end of byFeature. A trigger
    // missing from kRewriteTriggers is masked out here, whatever the table says.
    for (std::uint64_t f = features & feature::kRewriteTriggers; f != 0; f &= f - 1)
        rules |= kTriggers.byFeature[std::countr_zero(f)];
    // The & 3 keeps the index within byMode's four slots; a mode of 0 selects no rewrite.
    return rules & kTriggers.byMode[modes & 3];
}

// The month and day shapes go before the date and time pairs, so that "march 14th 2003" stays a
// date; the edges and the parts of the day before the pairs, which try several splits.
const ReadRule kReadRules[] = {
    {Rule::Iso8601, ReadIso8601, feature::kIsoShape},
    {Rule::ThisWeekday, ReadThisWeekday, feature::kThis | feature::kWeekdayName},
    {Rule::WeekdayOfAWeek, ReadWeekdayOfAWeek, feature::kWeekdayName},
    {Rule::MonthAndDay, ReadMonthAndDay, feature::kMonthName | feature::kDigitWord},
    {Rule::WeekdayAndDate, ReadWeekdayAndDate, feature::kWeekdayName | feature::kDigitWord},
    {Rule::DayOfMonth, ReadDayOfMonth, feature::kDigitWord},
    {Rule::WeekdayOfMonth, ReadWeekdayOfMonth, feature::kInWord | feature::kWeekdayName},
    {Rule::Holiday, ReadHoliday, feature::kHolidayName},
    {Rule::MonthEdge, ReadMonthEdge, feature::kEdgeFirst | feature::kOf},
    {Rule::YearEdge, ReadYearEdge, feature::kEdgeFirst | feature::kOf},
    {Rule::WeekEdge, ReadWeekEdge, feature::kEdgeFirst | feature::kOf},
    {Rule::PartOfDay, ReadPartOfDay, feature::kPartOfDay},
    {Rule::HoursFromTime, ReadHoursFromTime, feature::kHours},
    {Rule::SecondsFromNow, ReadSecondsFromNow, feature::kDigitWord | feature::kHours},
    {Rule::DateAndTime, ReadDateAndTime, feature::kPairMark},
    {Rule::OffsetHourWithDesignator, ReadOffsetHourWithDesignator,
     feature::kDigitWord | feature::kPairMark},
};
// Readers have no bit masks, so the limit of 64 does not apply to them. Their feature bits also
// work the other way: a text must hold all of them, so MonthAndDay needs both a month name and a
// digit word.
const std::size_t kReadRuleCount = std::size(kReadRules);

// Places these rules after the exact grammar's in one byte: CountWordException, 0 in the enum,
// gets FirstExtended itself and Filler gets FirstExtended + 2. The numbers follow the enum's
// order. The last rule is 50, so a FirstExtended above 205 would wrap around without an error.
std::uint8_t RuleNumber(Rule rule) {
    return static_cast<std::uint8_t>(static_cast<std::uint8_t>(core::Rule::FirstExtended) +
                                     static_cast<std::uint8_t>(rule));
}

namespace {

// The position is the detail number, 0 for valentines day up to 11 for black friday, so a new name
// goes at the end to keep the others in place.
constexpr std::string_view kHolidayRuleNames[] = {
    "holiday: valentines day",
    "holiday: st patricks day",
    "holiday: mothers day",
    "holiday: fathers day",
    "holiday: martin luther king day",
    "holiday: groundhog day",
    "holiday: april fools day",
    "holiday: earth day",
    "holiday: flag day",
    "holiday: patriot day",
    "holiday: election day",
    "holiday: black friday",
};

}  // namespace

// A detail of 12 or more falls back to the plain "holiday". Detail 0 is a real entry and also the
// default in Answer, so it cannot stand for "no particular holiday".
std::string_view HolidayRuleName(std::uint8_t detail) {
    return detail < std::size(kHolidayRuleNames) ? kHolidayRuleNames[detail]
                                                 : RuleName(Rule::Holiday);
}

}  // namespace vantrell::extended
