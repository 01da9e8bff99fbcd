// Offsets from today: the one-unit phrases ("a day ago", "months from now"), the counted ones
// ("3 days ago", "2 weeks from now", "6 months ago") and the trailing units ("in 3 days").
// Days and weeks are whole-day moves that keep the time of day; months and years are calendar
// steps on the date alone, at midnight.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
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

// Every phrase of the family is a count word (or none), a unit word, singular or plural, and
// " AGO" or " FROM NOW". The one-unit phrases are whole texts whose count is ONE, 1, A or
// nothing; the counted ones read the count word, and most of them want a blank in front of the
// unit word ("2WEEKS AGO" reads with the count 2, "2DAYS AGO" is none of them).
struct UnitRule {
    std::string_view word;
    Unit unit;
    bool oneUnitPhrases;   // "a day ago", "months from now"
    bool blankBeforeUnit;  // counted: the unit word follows a blank
    bool needsNumber;      // counted: the count word must be numeric
};

// No unit word ends another, and none ends in S: the end of a text names one unit at most.
constexpr UnitRule kUnitRules[] = {
    {"DAY", Unit::Day, true, true, false},
    {"WEEK", Unit::Week, false, false, false},
    {"MONTH", Unit::Month, true, true, true},
    {"YEAR", Unit::Year, true, true, true},
};

static_assert(
    [] {
        for (std::size_t i = 0; i < std::size(kUnitRules); ++i) {
            for (std::size_t j = i + 1; j < std::size(kUnitRules); ++j) {
                if (kUnitRules[i].word.back() == kUnitRules[j].word.back())
                    return false;
            }
        }
        return true;
    }(),
    "no two unit words end in the same letter");

// The counts of the one-unit phrases, each with the blank that follows it.
constexpr std::string_view kOneUnitCounts[] = {"", "ONE ", "1 ", "A "};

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
    const bool ago = EndsWithUpper(text, " AGO");
    const std::string_view direction = ago ? " AGO" : " FROM NOW";
    if (!EndsWithUpper(text, direction))
        return false;
    std::string_view stem = text.substr(0, text.size() - direction.size());
    if (!stem.empty() && AsciiToUpper(stem.back()) == 'S')
        stem.remove_suffix(1);
    // The stem's last letter names the one unit word it can end in.
    const char end = stem.empty() ? '\0' : AsciiToUpper(stem.back());
    const UnitRule* rule = nullptr;
    for (const UnitRule& r : kUnitRules) {
        if (r.word.back() == end && EndsWithUpper(stem, r.word)) {
            rule = &r;
            break;
        }
    }
    if (!rule)
        return false;
    const int sign = ago ? -1 : +1;

    const std::string_view count = stem.substr(0, stem.size() - rule->word.size());
    const bool oneUnit = rule->oneUnitPhrases &&
                         std::any_of(std::begin(kOneUnitCounts), std::end(kOneUnitCounts),
                                     [&](std::string_view one) { return EqualsUpper(count, one); });
    if (oneUnit) {
        out = Offset(ctx.Now(), rule->unit, sign, 1);
        ctx.SetRule(Rule::OneUnitOffsetFromToday);
        return true;
    }
    if (rule->blankBeforeUnit && (count.empty() || count.back() != ' '))
        return false;
    // A long tail asks its token array: a chain of anchors ending in "MONTHS FROM NOW" comes
    // here at every level.
    if (rule->needsNumber && !phrase.FirstWordIsNumeric())
        return false;
    out = Offset(ctx.Now(), rule->unit, sign, CountWord(text));
    ctx.NoteCountAt(text);
    ctx.SetRule(Rule::CountedOffsetFromToday);
    return true;
}

bool grammar::ParseTrailingUnit(ParseContext& ctx, const Phrase& phrase, COleDateTime& out) {
    std::string_view text = phrase.Text();
    for (const TrailingUnit& t : kTrailingUnits) {
        if (!EndsExactly(text, t.suffix))
            continue;
        if (text.substr(0, 3) == "IN ")
            text.remove_prefix(3);
        out = Offset(ctx.Now(), t.unit, +1, CountWord(text));
        ctx.NoteCountAt(text);
        ctx.SetRule(Rule::TrailingUnit);
        return true;
    }
    return false;
}
