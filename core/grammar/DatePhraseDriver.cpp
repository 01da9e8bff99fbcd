#include "core/NaturalDateTime.h"

namespace {

using Family = BOOL (CNaturalDateTime::*)(const CString&, const COleDateTime&, COleDateTime&);

// The order decides between phrases that more than one family could read: the first family
// that produces a date ends the parse.
constexpr Family kFamilies[] = {
    &CNaturalDateTime::ParseFixedDayWord,          // today, tomorrow, next week
    &CNaturalDateTime::ParseMonthWord,             // next month, last month
    &CNaturalDateTime::ParseHolidayName,           // christmas, thanksgiving
    &CNaturalDateTime::ParseYearWord,              // next year, this past year
    &CNaturalDateTime::ParseFixedWeekday,          // last friday, next monday, sunday
    &CNaturalDateTime::ParseOffsetFromToday,       // a day ago, 2 weeks from now, 6 months ago
    &CNaturalDateTime::ParseNthWeekdayInMonth,     // 3rd thursday in november
    &CNaturalDateTime::ParseCountedAnchorOffset,   // 3 days after christmas
    &CNaturalDateTime::ParseAnchorArithmetic,      // christmas + 3, today - 2 weeks
    &CNaturalDateTime::ParseWeekdaysAgo,           // 2 tuesdays ago
    &CNaturalDateTime::ParseWeekdaysAhead,         // 2 tuesdays from now
    &CNaturalDateTime::ParseHolidayWithDirection,  // next easter, this past labor day
    &CNaturalDateTime::ParseHolidayInYear,         // easter 2005
    &CNaturalDateTime::ParseTrailingUnit,          // in 3 days, 6 weeks
};

}  // namespace

BOOL CNaturalDateTime::ParseDatePhrase(LPCTSTR lpszText, COleDateTime& out) {
    return ParseTrimmedDatePhrase(TrimText(lpszText, TRUE), out);
}

BOOL CNaturalDateTime::ParseTrimmedDatePhrase(const CString& text, COleDateTime& out) {
    // Six or eight digits read as a date written with slashes, in the locale's order of the
    // parts: 122502 and 12252002 are both 25 December 2002.
    if (IsNumeric(text) && (text.GetLength() == 6 || text.GetLength() == 8)) {
        const CString slashed = text.Left(2) + "/" + text.Mid(2, 2) + "/" + text.Mid(4);
        out.ParseDateTime(slashed, VAR_DATEVALUEONLY, LANG_USER_DEFAULT);
        if (out.GetStatus() == valid && !IsZeroDate(out))
            return TRUE;
    }

    // One reference moment for the whole parse.
    const COleDateTime now = ReferenceMoment();
    out = now;
    for (const Family family : kFamilies) {
        if ((this->*family)(text, now, out))
            return TRUE;
    }
    return FALSE;
}

BOOL CNaturalDateTime::FirstWordIsNumeric(const CString& strText) const {
    const int blank = strText.Find(' ');
    if (blank < 0)
        return FALSE;
    return IsNumeric(TrimText(strText.Left(blank), FALSE));
}

BOOL CNaturalDateTime::LastWordIsNumeric(const CString& strText) const {
    const int blank = strText.ReverseFind(' ');
    if (blank < 0)
        return FALSE;
    return IsNumeric(TrimText(strText.Mid(blank + 1), FALSE));
}

int CNaturalDateTime::CountWord(const CString& strText) const {
    const int blank = strText.Find(' ');
    if (blank < 0)
        return 0;
    return TextToInt(strText.Left(blank));
}
