#include "core/NaturalDateTime.h"
#include "core/grammar/PhraseText.h"

#include <string_view>

namespace {

struct DayWord {
    std::string_view phrase;
    int days;
};

constexpr DayWord kDayWords[] = {
    {"today", 0},      {"now", 0},
    {"yesterday", -1}, {"day before yesterday", -2},
    {"tomorrow", 1},   {"day after tomorrow", 2},
    {"next week", 7},  {"last week", -7},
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

BOOL CNaturalDateTime::ParseFixedDayWord(const CString& strText, const COleDateTime& now,
                                         COleDateTime& out) {
    for (const DayWord& w : kDayWords) {
        if (!vantrell::phrase::SameNoCase(strText.View(), w.phrase))
            continue;
        out = now + COleDateTimeSpan(w.days, 0, 0, 0);
        return TRUE;
    }
    return FALSE;
}

BOOL CNaturalDateTime::ParseYearWord(const CString& strText, const COleDateTime& now,
                                     COleDateTime& out) {
    for (const YearWord& w : kYearWords) {
        if (!vantrell::phrase::SameNoCase(strText.View(), w.phrase))
            continue;
        // 29 February in a common year does not exist: TRUE with an invalid value.
        out.SetDateTime(now.GetYear() + w.years, now.GetMonth(), now.GetDay(), 0, 0, 0);
        return TRUE;
    }
    return FALSE;
}

// The shortcut codes NM and LM stand for these phrases; a month is a calendar step like the
// other month phrases, so the result is at midnight.
BOOL CNaturalDateTime::ParseMonthWord(const CString& strText, const COleDateTime& now,
                                      COleDateTime& out) {
    if (vantrell::phrase::SameNoCase(strText.View(), "NEXT MONTH")) {
        out = AddMonths(1, now);
        return TRUE;
    }
    if (vantrell::phrase::SameNoCase(strText.View(), "LAST MONTH")) {
        out = SubtractMonths(1, now);
        return TRUE;
    }
    return FALSE;
}
