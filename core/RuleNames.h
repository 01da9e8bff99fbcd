#pragma once
// The names of the rules that read a text, as `vantrell-parse --explain` prints them and the
// library returns them. One table: a rule's name is fixed once it is published, because users
// and scripts match on it. A phrase inside a phrase is named by the chain of rules, outermost
// first, joined by " > " ("anchored offset > holiday: christmas").

#include <cstdint>
#include <string_view>

namespace vantrell::core {

enum class Rule : std::uint8_t {
    None,
    // The platform's standard notations (3/14/2002, 14:30, March 14 2002).
    StandardNotation,
    // The date grammar.
    CompactDate,             // 122502, 12252002
    DayWord,                 // today, tomorrow, next week
    MonthWord,               // next month, last month
    Holiday,                 // christmas (the holiday's own name is the detail)
    YearWord,                // next year, this past year
    WeekdayWord,             // last friday, next monday, sunday
    OneUnitOffsetFromToday,  // a day ago, months from now
    CountedOffsetFromToday,  // 3 days ago, 2 weeks from now
    NthWeekdayOfMonth,       // 3rd thursday in november
    AnchoredOffset,          // 3 days after christmas
    AnchorArithmetic,        // christmas + 3, today - 2 weeks
    WeekdayAgo,              // 2 tuesdays ago
    WeekdayAhead,            // 2 tuesdays from now
    HolidayNextOrLast,       // next easter (detail: the holiday)
    HolidayInYear,           // easter 2005 (detail: the holiday)
    TrailingUnit,            // in 3 days, 6 weeks
    // The time grammar.
    TimeWord,              // now, noon, midnight
    ClockNumber,           // 6, 730, 1945
    OClock,                // 5 oclock
    TimeOffsetFromNow,     // 5 minutes from now, 2 hours ago
    MinutesBeforeOrAfter,  // 10 till 5, 15 after 8
    HalfPast,              // half past 7
    // The first rule number free for the extended grammar's own table.
    FirstExtended,
};

// The holidays, in the order of the holiday table; the detail of the holiday rules.
enum class HolidayId : std::uint8_t {
    Christmas,
    ChristmasEve,
    NewYearsDay,
    NewYearsEve,
    Halloween,
    IndependenceDay,
    Easter,
    GoodFriday,
    AshWednesday,
    VeteransDay,
    MemorialDay,
    LaborDay,
    ColumbusDay,
    Thanksgiving,
    PresidentsDay,
};

// The short lower-case name of a Seed rule ("counted offset from today"); empty for None and
// for the numbers from FirstExtended on.
std::string_view RuleName(Rule rule);
// "christmas", "new year's day", ...
std::string_view HolidayName(HolidayId holiday);
// Whether the rule's name carries a holiday: "holiday: christmas".
constexpr bool NamesHoliday(Rule rule) {
    return rule == Rule::Holiday || rule == Rule::HolidayNextOrLast || rule == Rule::HolidayInYear;
}

}  // namespace vantrell::core
