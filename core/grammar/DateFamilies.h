#pragma once
// The phrase families of the date grammar and the calendar searches behind them, as functions
// of the parse context. Each family reads its phrase (trimmed, upper case) and the reference
// moment of the context, writes out only when it returns true, and records its rule; false
// hands the phrase to the next family. A family that recognises the shape of its phrase but
// turns it down (a day that does not exist, a count outside its range) also marks the context
// refused.

#include <cstdint>
#include <string_view>

#include "core/ParseContext.h"
#include "core/Phrase.h"
#include "platform/datetime/COleDateTime.h"

namespace vantrell::grammar {

using core::AtFirstBlank;
using core::AtLastBlank;
using core::BlankSplit;
using core::CountWord;
using core::FirstWordIsNumeric;
using core::LastWordIsNumeric;
using core::ParseContext;
using core::Phrase;

bool ParseFixedDayWord(ParseContext& ctx, const Phrase& phrase, COleDateTime& out);
bool ParseMonthWord(ParseContext& ctx, const Phrase& phrase, COleDateTime& out);
bool ParseHolidayName(ParseContext& ctx, const Phrase& phrase, COleDateTime& out);
bool ParseYearWord(ParseContext& ctx, const Phrase& phrase, COleDateTime& out);
bool ParseFixedWeekday(ParseContext& ctx, const Phrase& phrase, COleDateTime& out);
bool ParseOffsetFromToday(ParseContext& ctx, const Phrase& phrase, COleDateTime& out);
bool ParseNthWeekdayInMonth(ParseContext& ctx, const Phrase& phrase, COleDateTime& out);
bool ParseCountedAnchorOffset(ParseContext& ctx, const Phrase& phrase, COleDateTime& out);
bool ParseAnchorArithmetic(ParseContext& ctx, const Phrase& phrase, COleDateTime& out);
bool ParseWeekdaysAgo(ParseContext& ctx, const Phrase& phrase, COleDateTime& out);
bool ParseWeekdaysAhead(ParseContext& ctx, const Phrase& phrase, COleDateTime& out);
bool ParseHolidayWithDirection(ParseContext& ctx, const Phrase& phrase, COleDateTime& out);
bool ParseHolidayInYear(ParseContext& ctx, const Phrase& phrase, COleDateTime& out);
bool ParseTrailingUnit(ParseContext& ctx, const Phrase& phrase, COleDateTime& out);

// ---- Calendar arithmetic of the families ------------------------------------------------------

// The calendar date n months after (before) the date of from, at midnight; invalid outside the
// representable range. A step onto a month without the day moves on into the following month
// by the days in excess (forwards) or back one month more (backwards).
COleDateTime AddMonths(std::int64_t months, const COleDateTime& from);
COleDateTime SubtractMonths(std::int64_t months, const COleDateTime& from);

// The n-th day with the weekday (1 = Sunday .. 7 = Saturday) counting backwards from the day
// before now (forwards from the day after), at now's time of day, within 200 days. result is
// written only on true.
bool NthWeekdayBefore(int n, int weekday, const COleDateTime& now, COleDateTime& result);
bool NthWeekdayAfter(int n, int weekday, const COleDateTime& now, COleDateTime& result);

// The n-th such weekday of the month in now's year, or the next year once it has passed;
// invalid when the month of the year examined has none.
COleDateTime UpcomingNthWeekday(int n, int weekday, int month, const COleDateTime& now);

// 1 to 12 for a month name or its abbreviation (ignoring case and trailing white space), 0
// otherwise.
int MonthFromName(std::string_view name);

// Easter Sunday of a year, by the grammar's form of Gauss's rule.
void EasterSunday(int year, int& month, int& day);

// The holiday's date in that year into target; false for a name that is no holiday or a year
// outside 100 to 9999. target is set to now first unless the year is out of range. The
// holiday found is written to holiday when it is not null.
bool HolidayDate(COleDateTime& target, std::string_view name, int year, const COleDateTime& now,
                 core::HolidayId* holiday = nullptr);

}  // namespace vantrell::grammar
