// The table of the extension's rules and their names, and the two places where the extension
// looks at what the exact grammar did: the count-word exception and the refusals that stay.

#include "core/extended/ExtendedRules.h"

#include "core/extended/ExtendedParser.h"
#include "core/extended/Words.h"

namespace vantrell::extended {

namespace {

struct Named {
    Rule rule;
    std::string_view name;
};

// Fixed for good: scripts read these through --explain.
constexpr Named kNames[] = {
    {Rule::CountWordException, "count word"},
    {Rule::Refused, "refused"},
    {Rule::Filler, "filler"},
    {Rule::HalfAnHour, "half an hour"},
    {Rule::CountWord, "count word"},
    {Rule::UnitAbbreviation, "unit abbreviation"},
    {Rule::SingularUnit, "singular unit"},
    {Rule::Fortnight, "fortnight"},
    {Rule::DayBeforeOrAfter, "day before or after"},
    {Rule::Hence, "hence"},
    {Rule::InHoursOrMinutes, "in hours or minutes"},
    {Rule::NowPlusOrMinus, "now plus or minus"},
    {Rule::WeekdayAbbreviation, "weekday abbreviation"},
    {Rule::MonthAbbreviation, "month abbreviation"},
    {Rule::ThisComing, "this coming"},
    {Rule::Previous, "previous"},
    {Rule::ThisPastMonthOrYear, "this past month or year"},
    {Rule::ThisPeriod, "this week, month or year"},
    {Rule::OfReadsAsIn, "of reads as in"},
    {Rule::HolidayDay, "holiday day"},
    {Rule::TimeWords, "time words"},
    {Rule::QuarterAndHalf, "quarter and half"},
    {Rule::ToReadsAsTill, "to reads as till"},
    {Rule::Iso8601, "iso 8601"},
    {Rule::ThisWeekday, "this weekday"},
    {Rule::MonthAndDay, "month and day"},
    {Rule::DayOfMonth, "day of the month"},
    {Rule::WeekdayOfMonth, "weekday of a month"},
    {Rule::Holiday, "holiday"},
    {Rule::MonthEdge, "month edge"},
    {Rule::YearEdge, "year edge"},
    {Rule::WeekEdge, "week edge"},
    {Rule::PartOfDay, "part of the day"},
    {Rule::HoursFromTime, "hours from a time"},
    {Rule::DateAndTime, "date and time"},
};

}  // namespace

std::string_view RuleName(Rule rule) {
    for (const Named& n : kNames) {
        if (n.rule == rule)
            return n.name;
    }
    return {};
}

const RewriteRule kRewriteRules[] = {
    {Rule::Filler, RewriteFiller, kForAll, feature::kPunctuation | feature::kFiller},
    {Rule::HalfAnHour, RewriteHalfAnHour, kForTime, feature::kQuarterHalf},
    {Rule::CountWord, RewriteCountWord, kForAll, feature::kSpelled},
    {Rule::UnitAbbreviation, RewriteUnitAbbreviation, kForAll, feature::kUnitShort},
    {Rule::SingularUnit, RewriteSingularUnit, kForAll, feature::kOne},
    {Rule::Fortnight, RewriteFortnight, kForDate, feature::kFortnight},
    {Rule::DayBeforeOrAfter, RewriteDayBeforeOrAfter, kForDate, feature::kDay},
    {Rule::Hence, RewriteHence, kForAll, feature::kHence},
    {Rule::InHoursOrMinutes, RewriteInHoursOrMinutes, kForTime, feature::kIn},
    {Rule::NowPlusOrMinus, RewriteNowPlusOrMinus, kForAll, feature::kNow},
    {Rule::WeekdayAbbreviation, RewriteWeekdayAbbreviation, kForDate, feature::kWeekdayShort},
    {Rule::MonthAbbreviation, RewriteMonthAbbreviation, kForAll, feature::kMonthShort},
    {Rule::ThisComing, RewriteThisComing, kForDate, feature::kThis},
    {Rule::Previous, RewritePrevious, kForDate, feature::kPrevious},
    {Rule::ThisPastMonthOrYear, RewriteThisPastMonthOrYear, kForDate, feature::kThis},
    {Rule::ThisPeriod, RewriteThisPeriod, kForDate, feature::kThis},
    {Rule::OfReadsAsIn, RewriteOfAsIn, kForDate, feature::kOf},
    {Rule::HolidayDay, RewriteHolidayDay, kForDate, feature::kDay},
    {Rule::TimeWords, RewriteTimeWords, kForAll, feature::kTimeWord},
    {Rule::QuarterAndHalf, RewriteQuarterAndHalf, kForTime, feature::kQuarterHalf},
    {Rule::ToReadsAsTill, RewriteToAsTill, kForTime, feature::kOffset},
};
const std::size_t kRewriteRuleCount = std::size(kRewriteRules);

// The month and day shapes go before the date and time pairs, so that "march 14th 2003" stays a
// date; the edges and the parts of the day before the pairs, which try several splits.
const ReadRule kReadRules[] = {
    {Rule::Iso8601, ReadIso8601},
    {Rule::ThisWeekday, ReadThisWeekday},
    {Rule::MonthAndDay, ReadMonthAndDay},
    {Rule::DayOfMonth, ReadDayOfMonth},
    {Rule::WeekdayOfMonth, ReadWeekdayOfMonth},
    {Rule::Holiday, ReadHoliday},
    {Rule::MonthEdge, ReadMonthEdge},
    {Rule::YearEdge, ReadYearEdge},
    {Rule::WeekEdge, ReadWeekEdge},
    {Rule::PartOfDay, ReadPartOfDay},
    {Rule::HoursFromTime, ReadHoursFromTime},
    {Rule::DateAndTime, ReadDateAndTime},
};
const std::size_t kReadRuleCount = std::size(kReadRules);

std::uint8_t RuleNumber(Rule rule) {
    return static_cast<std::uint8_t>(static_cast<std::uint8_t>(core::Rule::FirstExtended) +
                                     static_cast<std::uint8_t>(rule));
}

namespace {

constexpr std::string_view kHolidayRuleNames[] = {
    "holiday: valentines day", "holiday: st patricks day",        "holiday: mothers day",
    "holiday: fathers day",    "holiday: martin luther king day",
};

}  // namespace

std::string_view HolidayRuleName(std::uint8_t detail) {
    return detail < std::size(kHolidayRuleNames) ? kHolidayRuleNames[detail]
                                                 : RuleName(Rule::Holiday);
}

}  // namespace vantrell::extended
