// Offsets from today: the one-unit phrases ("a day ago", "months from now"), the counted ones
// ("3 days ago", "2 weeks from now", "6 months ago") and the trailing units ("in 3 days").
// Days and weeks are whole-day moves that keep the time of day; months and years are calendar
// steps on the date alone, at midnight.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "core/NaturalDateTime.h"
#include "core/grammar/CalendarDay.h"
#include "core/grammar/DateFamilies.h"
#include "platform/text/AsciiText.h"

using namespace vantrell;
using namespace vantrell::grammar;
using core::Keyword;
using core::Rule;

namespace {

enum class Unit { Day, Week, Month, Year };

struct OffsetTest {
    // One-unit phrases are whole texts that count one; counted phrases are suffixes whose count
    // is the count word.
    bool wholeText;
    std::initializer_list<std::string_view> literals;
    Unit unit;
    int sign;
    bool needsNumber;  // the count word must be numeric
};

// In the order in which they are tried; the first that matches decides.
const OffsetTest kOffsetTests[] = {
    {true,
     {"ONE DAY AGO", "1 DAY AGO", "A DAY AGO", "DAY AGO", "ONE DAYS AGO", "1 DAYS AGO",
      "A DAYS AGO", "DAYS AGO"},
     Unit::Day,
     -1,
     false},
    {true,
     {"ONE DAY FROM NOW", "1 DAY FROM NOW", "A DAY FROM NOW", "DAY FROM NOW", "ONE DAYS FROM NOW",
      "1 DAYS FROM NOW", "A DAYS FROM NOW", "DAYS FROM NOW"},
     Unit::Day,
     +1,
     false},
    {false, {" DAYS AGO", " DAY AGO"}, Unit::Day, -1, false},
    {false, {" DAYS FROM NOW", " DAY FROM NOW"}, Unit::Day, +1, false},
    // No blank in front: "2WEEKS AGO" reads with the count 2.
    {false, {"WEEKS AGO", "WEEK AGO"}, Unit::Week, -1, false},
    {false, {"WEEKS FROM NOW", "WEEK FROM NOW"}, Unit::Week, +1, false},
    {true,
     {"ONE MONTH AGO", "1 MONTH AGO", "A MONTH AGO", "MONTH AGO", "ONE MONTHS AGO", "1 MONTHS AGO",
      "A MONTHS AGO", "MONTHS AGO"},
     Unit::Month,
     -1,
     false},
    {true,
     {"ONE MONTH FROM NOW", "1 MONTH FROM NOW", "A MONTH FROM NOW", "MONTH FROM NOW",
      "ONE MONTHS FROM NOW", "1 MONTHS FROM NOW", "A MONTHS FROM NOW", "MONTHS FROM NOW"},
     Unit::Month,
     +1,
     false},
    {false, {" MONTHS AGO", " MONTH AGO"}, Unit::Month, -1, true},
    {false, {" MONTHS FROM NOW", " MONTH FROM NOW"}, Unit::Month, +1, true},
    {true,
     {"ONE YEAR AGO", "1 YEAR AGO", "A YEAR AGO", "YEAR AGO", "ONE YEARS AGO", "1 YEARS AGO",
      "A YEARS AGO", "YEARS AGO"},
     Unit::Year,
     -1,
     false},
    {true,
     {"ONE YEAR FROM NOW", "1 YEAR FROM NOW", "A YEAR FROM NOW", "YEAR FROM NOW",
      "ONE YEARS FROM NOW", "1 YEARS FROM NOW", "A YEARS FROM NOW", "YEARS FROM NOW"},
     Unit::Year,
     +1,
     false},
    {false, {" YEARS AGO", " YEAR AGO"}, Unit::Year, -1, true},
    {false, {" YEARS FROM NOW", " YEAR FROM NOW"}, Unit::Year, +1, true},
};

struct TrailingUnit {
    std::string_view suffix;
    Unit unit;
};

// Compared exactly, case included, on the upper-case working text.
constexpr TrailingUnit kTrailingUnits[] = {
    {" DAYS", Unit::Day},
    {" WEEKS", Unit::Week},
    {" MONTHS", Unit::Month},
    {" YEARS", Unit::Year},
};

struct UnitWord {
    std::string_view word;
    Unit unit;
};

constexpr UnitWord kUnitWords[] = {
    {"DAY", Unit::Day}, {"WEEK", Unit::Week}, {"MONTH", Unit::Month}, {"YEAR", Unit::Year}};

// Every literal of the tests ends in the unit word, singular or plural, then " AGO" or
// " FROM NOW"; no two of those endings are suffixes of one another. So the end of the text
// names the one unit whose tests can match (in the direction given), or none at all.
std::optional<Unit> UnitInFront(std::string_view text, bool ago) {
    const std::string_view direction = ago ? " AGO" : " FROM NOW";
    if (!EndsWithUpper(text, direction))
        return std::nullopt;
    std::string_view stem = text.substr(0, text.size() - direction.size());
    if (!stem.empty() && AsciiToUpper(stem.back()) == 'S')
        stem.remove_suffix(1);
    for (const UnitWord& u : kUnitWords) {
        if (EndsWithUpper(stem, u.word))
            return u.unit;
    }
    return std::nullopt;
}

bool EndsExactly(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

namespace {

// The reference moment moved by a count of units in the direction of the sign. Days and weeks
// turn around for a negative count; month steps are never taken backwards, so a count of
// nothing or below gives today at midnight. The count is 64-bit so that seven or twelve times
// any typed count stays exact.
COleDateTime Offset(const COleDateTime& now, Unit unit, int sign, std::int64_t count) {
    switch (unit) {
        case Unit::Day:
            return ShiftDays(now, sign * count);
        case Unit::Week:
            return ShiftDays(now, sign * 7 * count);
        case Unit::Month:
            return sign > 0 ? AddMonths(count, now) : SubtractMonths(count, now);
        case Unit::Year:
            return sign > 0 ? AddMonths(12 * count, now) : SubtractMonths(12 * count, now);
    }
    return InvalidDate();
}

}  // namespace

bool grammar::ParseOffsetFromToday(ParseContext& ctx, const Phrase& phrase, COleDateTime& out) {
    const std::string_view text = phrase.Text();
    // Every phrase of the family ends in AGO or in FROM NOW, and only the tests of that
    // direction and of the unit in front of it can match.
    const bool ago = EndsWithUpper(text, " AGO");
    const std::optional<Unit> unit = UnitInFront(text, ago);
    if (!unit)
        return false;

    for (const OffsetTest& test : kOffsetTests) {
        if ((test.sign < 0) != ago || test.unit != *unit)
            continue;
        bool matched = false;
        for (std::string_view literal : test.literals) {
            matched = test.wholeText ? EqualsUpper(text, literal) : EndsWithUpper(text, literal);
            if (matched)
                break;
        }
        if (!matched)
            continue;
        if (test.needsNumber && !FirstWordIsNumeric(text))
            continue;

        const int count = test.wholeText ? 1 : CountWord(text);
        out = Offset(ctx.Now(), test.unit, test.sign, count);
        ctx.SetRule(test.wholeText ? Rule::OneUnitOffsetFromToday : Rule::CountedOffsetFromToday);
        return true;
    }
    return false;
}

bool grammar::ParseTrailingUnit(ParseContext& ctx, const Phrase& phrase, COleDateTime& out) {
    std::string_view text = phrase.Text();
    for (const TrailingUnit& t : kTrailingUnits) {
        if (!EndsExactly(text, t.suffix))
            continue;
        if (text.substr(0, 3) == "IN ")
            text.remove_prefix(3);
        out = Offset(ctx.Now(), t.unit, +1, CountWord(text));
        ctx.SetRule(Rule::TrailingUnit);
        return true;
    }
    return false;
}
