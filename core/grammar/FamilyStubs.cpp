// Placeholders for the phrase families and calendar operations that are still to be written.
// Each recognises nothing, so the driver passes every text on to the next family.
#include "core/NaturalDateTime.h"

// Gives members of CNaturalDateTime fixed answers that depend on no argument and leave the object
// unchanged. The parsers return FALSE without writing their output date, so the caller's value
// survives. Functions that return a date signal the lack of a result through its status, and those
// that return a number do so with 0.
BOOL CNaturalDateTime::ParseHolidayName(const CString&, const COleDateTime&, COleDateTime&) {
    return FALSE;
}
BOOL CNaturalDateTime::ParseFixedWeekday(const CString&, const COleDateTime&, COleDateTime&) {
    return FALSE;
}
BOOL CNaturalDateTime::ParseOffsetFromToday(const CString&, const COleDateTime&, COleDateTime&) {
    return FALSE;
}
BOOL CNaturalDateTime::ParseNthWeekdayInMonth(const CString&, const COleDateTime&,
                                              COleDateTime&) {
    return FALSE;
}
BOOL CNaturalDateTime::ParseCountedAnchorOffset(const CString&, const COleDateTime&,
                                                COleDateTime&) {
    return FALSE;
}
BOOL CNaturalDateTime::ParseAnchorArithmetic(const CString&, const COleDateTime&,
                                             COleDateTime&) {
    return FALSE;
}
BOOL CNaturalDateTime::ParseWeekdaysAgo(const CString&, const COleDateTime&, COleDateTime&) {
    return FALSE;
}
BOOL CNaturalDateTime::ParseWeekdaysAhead(const CString&, const COleDateTime&, COleDateTime&) {
    return FALSE;
}
BOOL CNaturalDateTime::ParseHolidayWithDirection(const CString&, const COleDateTime&,
                                                 COleDateTime&) {
    return FALSE;
}
BOOL CNaturalDateTime::ParseHolidayInYear(const CString&, const COleDateTime&, COleDateTime&) {
    return FALSE;
}
BOOL CNaturalDateTime::ParseTrailingUnit(const CString&, const COleDateTime&, COleDateTime&) {
    return FALSE;
}

// 0 is the length of no month, so a day from 1 upwards compares as beyond the end.
int CNaturalDateTime::DaysInMonth(int, int) const { return 0; }

COleDateTime CNaturalDateTime::AddMonths(std::int64_t, const COleDateTime&) const {
    COleDateTime none;
    // A default-constructed COleDateTime is valid and holds 30 December 1899, so without this
    // status callers would take that day for a result.
    none.SetStatus(invalid);
    return none;
}
COleDateTime CNaturalDateTime::SubtractMonths(std::int64_t, const COleDateTime&) const {
    COleDateTime none;
    none.SetStatus(invalid);
    return none;
}

BOOL CNaturalDateTime::NthWeekdayBefore(int, int, COleDateTime&) const { return FALSE; }
BOOL CNaturalDateTime::NthWeekdayAfter(int, int, COleDateTime&) const { return FALSE; }

// Months count from 1, so 0 cannot be confused with January.
int CNaturalDateTime::MonthFromName(LPCTSTR) const { return 0; }
COleDateTime CNaturalDateTime::GetUpcomingNthWeekday(int, int, int) const {
    COleDateTime none;
    none.SetStatus(invalid);
    return none;
}
// TRUE comes back although the stored date stays as it was, so the return value does not show that
// a date was set.
BOOL CNaturalDateTime::SetToNthWeekday(int, int, int, int) { return TRUE; }

void CNaturalDateTime::GetEasterDate(int, WORD& wMonth, WORD& wDay) const {
    // Both outputs are written because the function returns void; 0 is neither a month nor a day.
    wMonth = 0;
    wDay = 0;
}
BOOL CNaturalDateTime::GetHolidayDate(CNaturalDateTime&, LPCTSTR, int) const { return FALSE; }
