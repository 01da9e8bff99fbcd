#include "core/NaturalDateTime.h"

namespace {

using Family = BOOL (CNaturalDateTime::*)(const CString&, const COleDateTime&, COleDateTime&);

// The order decides between phrases that more than one family could read: the first family
// that produces a date ends the parse.
constexpr Family kFamilies[] = {
    &CNaturalDateTime::ParseFixedDayWord,
    &CNaturalDateTime::ParseHolidayName,
    &CNaturalDateTime::ParseYearWord,
    &CNaturalDateTime::ParseFixedWeekday,
    &CNaturalDateTime::ParseOffsetFromToday,
    &CNaturalDateTime::ParseNthWeekdayInMonth,
    &CNaturalDateTime::ParseCountedAnchorOffset,
    &CNaturalDateTime::ParseAnchorArithmetic,
    &CNaturalDateTime::ParseWeekdaysAgo,
    &CNaturalDateTime::ParseWeekdaysAhead,
    &CNaturalDateTime::ParseHolidayWithDirection,
    &CNaturalDateTime::ParseHolidayInYear,
    &CNaturalDateTime::ParseTrailingUnit,
};

}  // namespace

BOOL CNaturalDateTime::ParseDatePhrase(LPCTSTR lpszText, COleDateTime& out) {
    const CString text = TrimText(lpszText, TRUE);

    // Six or eight digits read as a date written with slashes, in the locale's order of the
    // parts: 122502 and 12252002 are both 25 December 2002.
    if (IsNumeric(text) && (text.GetLength() == 6 || text.GetLength() == 8)) {
        const CString slashed = text.Left(2) + "/" + text.Mid(2, 2) + "/" + text.Mid(4);
        out.ParseDateTime(slashed, VAR_DATEVALUEONLY, LANG_USER_DEFAULT);
        if (out.GetStatus() == valid && !IsZeroDate(out)) return TRUE;
    }

    // One reference moment for the whole parse.
    const COleDateTime now = COleDateTime::GetCurrentTime();
    out = now;
    for (const Family family : kFamilies) {
        if ((this->*family)(text, now, out)) return TRUE;
    }
    return FALSE;
}

BOOL CNaturalDateTime::FirstWordIsNumeric(const CString& strText) const {
    const int blank = strText.Find(' ');
    if (blank < 0) return FALSE;
    return IsNumeric(TrimText(strText.Left(blank), FALSE));
}

BOOL CNaturalDateTime::LastWordIsNumeric(const CString& strText) const {
    const int blank = strText.ReverseFind(' ');
    if (blank < 0) return FALSE;
    return IsNumeric(TrimText(strText.Mid(blank + 1), FALSE));
}

int CNaturalDateTime::CountWord(const CString& strText) const {
    const int blank = strText.Find(' ');
    if (blank < 0) return 0;
    return TextToInt(strText.Left(blank));
}
