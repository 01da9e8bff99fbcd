// The table of the extension's rules and their names, and the two places where the extension
// looks at what the exact grammar did: the count-word exception and the refusals that stay.

#include "core/extended/ExtendedRules.h"

#include "core/extended/ExtendedParser.h"
#include "core/extended/Words.h"
#include "core/grammar/PhraseText.h"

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
    {Rule::Filler, RewriteFiller},
    {Rule::HalfAnHour, RewriteHalfAnHour},
    {Rule::CountWord, RewriteCountWord},
    {Rule::UnitAbbreviation, RewriteUnitAbbreviation},
    {Rule::SingularUnit, RewriteSingularUnit},
    {Rule::Fortnight, RewriteFortnight},
    {Rule::Hence, RewriteHence},
    {Rule::InHoursOrMinutes, RewriteInHoursOrMinutes},
    {Rule::NowPlusOrMinus, RewriteNowPlusOrMinus},
    {Rule::WeekdayAbbreviation, RewriteWeekdayAbbreviation},
    {Rule::MonthAbbreviation, RewriteMonthAbbreviation},
    {Rule::ThisComing, RewriteThisComing},
    {Rule::Previous, RewritePrevious},
    {Rule::ThisPastMonthOrYear, RewriteThisPastMonthOrYear},
    {Rule::ThisPeriod, RewriteThisPeriod},
    {Rule::OfReadsAsIn, RewriteOfAsIn},
    {Rule::HolidayDay, RewriteHolidayDay},
    {Rule::TimeWords, RewriteTimeWords},
    {Rule::QuarterAndHalf, RewriteQuarterAndHalf},
    {Rule::ToReadsAsTill, RewriteToAsTill},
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

// ---- Refusals that stay refusals -----------------------------------------------------------

namespace {

constexpr std::string_view kSeedOrdinals[] = {
    "1ST",   "1",   "FIRST", "2ND",    "2",     "SECOND", "3RD", "3",
    "THIRD", "4TH", "4",     "FOURTH", "FORTH", "5TH",    "5",   "FIFTH",
};

// The month names the exact grammar's n-th weekday family reads.
bool IsSeedMonthName(std::string_view word) {
    if (MonthOfName(word) != 0)
        return true;
    const auto full = MonthOfAbbreviation(word);
    return full && word.size() == 3;
}

constexpr std::string_view kOffsetPrefixes[] = {
    "MINUTES TILL ", "TILL ", "TIL ",           "MINUTES UNTIL ", "UNTIL ",
    "MINUTES PAST ", "PAST ", "MINUTES AFTER ", "AFTER ",
};

constexpr std::string_view kPluralWeekdays[] = {"SUNDAYS",   "MONDAYS", "TUESDAYS", "WEDNESDAYS",
                                                "THURSDAYS", "FRIDAYS", "SATURDAYS"};

}  // namespace

std::string_view SeedRefusal(const Parser& parser, const Words& words, DWORD flags) {
    const std::string_view text = words.text();
    const std::size_t n = words.size();

    // "5th monday in february" when February has four: the month lacks the day.
    if (n >= 4 && words[2] == "IN" && WeekdayOfName(words[1]) != 0 &&
        IsSeedMonthName(words.back())) {
        for (const std::string_view o : kSeedOrdinals) {
            if (words[0] == o)
                return "n-th weekday in a month";
        }
    }

    if (phrase::FirstWordIsNumeric(text)) {
        // "30 sundays ago": more than the counted window holds.
        for (const std::string_view w : kPluralWeekdays) {
            for (const std::string_view tail : {" AGO", " FROM NOW", " FROM TODAY"}) {
                if (text.size() > w.size() + tail.size() &&
                    text.substr(text.size() - tail.size()) == tail &&
                    text.substr(text.size() - tail.size() - w.size(), w.size()) == w) {
                    return "counted weekdays";
                }
            }
        }
        // "59 till 5", "0 past 5": minutes outside 1 to 58.
        if (flags != VAR_DATEVALUEONLY) {
            const int count = phrase::CountWord(text);
            const std::string_view rest = phrase::Trim(phrase::AtFirstBlank(text).after);
            if (count <= 0 || count >= 59) {
                for (const std::string_view p : kOffsetPrefixes) {
                    if (phrase::StartsWith(rest, p))
                        return "time offset";
                }
            }
        }
    }

    // "easter 05": a holiday in a year outside 100 to 9999.
    if (phrase::LastWordIsNumeric(text)) {
        const phrase::Split last = phrase::AtLastBlank(text);
        const int year = phrase::TextToInt(last.after);
        if (year < 100 || year > 9999) {
            CNaturalDateTime probe;
            const std::string name = ExpandedText(parser.Value(), phrase::Trim(last.before));
            if (parser.Value().GetHolidayDate(probe, name.c_str(), 2000))
                return "holiday in a year";
        }
    }
    return {};
}

}  // namespace vantrell::extended
