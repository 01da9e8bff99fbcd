// The fixed day words ("today", "tomorrow", "next week"), the year words ("next year", "this
// past year") and the month words ("next month", "last month").

#include <string_view>

#include "core/NaturalDateTime.h"
#include "core/grammar/CalendarDay.h"
#include "core/grammar/DateFamilies.h"
#include "platform/text/AsciiText.h"

using namespace vantrell;
using core::Rule;

namespace {

struct DayWord {
    std::string_view phrase;
    int days;
};

constexpr DayWord kDayWords[] = {
    {"TODAY", 0},      {"NOW", 0},
    {"YESTERDAY", -1}, {"DAY BEFORE YESTERDAY", -2},
    {"TOMORROW", 1},   {"DAY AFTER TOMORROW", 2},
    {"NEXT WEEK", 7},  {"LAST WEEK", -7},
};

struct YearWord {
    std::string_view phrase;
    int years;
};

constexpr YearWord kYearWords[] = {
    {"NEXT YEAR", 1},       {"THIS NEXT YEAR", 1}, {"PAST YEAR", -1},
    {"THIS PAST YEAR", -1}, {"LAST YEAR", -1},     {"THIS LAST YEAR", -1},
};

}  // namespace

bool grammar::ParseFixedDayWord(ParseContext& ctx, const Phrase& phrase, COleDateTime& out) {
    // Each day word is at most three words, and a text that equals one has as many tokens.
    if (phrase.Size() > 3)
        return false;
    for (const DayWord& w : kDayWords) {
        if (!EqualsUpper(phrase.Text(), w.phrase))
            continue;
        out = ctx.Now() + COleDateTimeSpan(w.days, 0, 0, 0);
        ctx.SetRule(Rule::DayWord);
        return true;
    }
    return false;
}

bool grammar::ParseYearWord(ParseContext& ctx, const Phrase& phrase, COleDateTime& out) {
    for (const YearWord& w : kYearWords) {
        if (!EqualsUpper(phrase.Text(), w.phrase))
            continue;
        // 29 February in a common year does not exist: true with an invalid value.
        const auto& today = ctx.Today();
        if (today)
            out.SetDateTime(today->year + w.years, today->month, today->day, 0, 0, 0);
        else
            out = InvalidDate();
        ctx.SetRule(Rule::YearWord);
        return true;
    }
    return false;
}

// The shortcut codes NM and LM stand for these phrases; a month is a calendar step like the
// other month phrases, so the result is at midnight.
bool grammar::ParseMonthWord(ParseContext& ctx, const Phrase& phrase, COleDateTime& out) {
    const std::string_view text = phrase.Text();
    if (EqualsUpper(text, "NEXT MONTH")) {
        out = AddMonths(1, ctx.Now());
    } else if (EqualsUpper(text, "LAST MONTH")) {
        out = SubtractMonths(1, ctx.Now());
    } else {
        return false;
    }
    ctx.SetRule(Rule::MonthWord);
    return true;
}
