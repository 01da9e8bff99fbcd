#pragma once
// The date and time value that understands plain English. It is a COleDateTime whose
// ParseDateTime first offers the text to the platform's standard parser and, when that finds
// nothing (or, for a date, only a time), brings the text to a canonical form and hands it to the
// date grammar, the time grammar, or both in turn.
//
// The grammars themselves are functions of a parse context (core/PhraseParser.h), made per
// parse from the value's settings: the value keeps no state of a parse, only its result. The
// grammar operations stay members as the entries that callers and tests know; each makes a
// context and forwards.

#include <cstdint>
#include <string_view>

#include "core/ParseContext.h"
#include "platform/base/WinTypes.h"
#include "platform/datetime/COleDateTime.h"
#include "platform/datetime/COleDateTimeSpan.h"
#include "platform/text/CMapStringToString.h"
#include "platform/text/CString.h"

class CNaturalDateTime : public COleDateTime {
public:
    // Hour rules: how a bare hour 0 to 11 is read by the time grammar.
    static constexpr int kHourRuleFixed = 0;     // below 7 is afternoon
    static constexpr int kHourRuleUpcoming = 1;  // before the current hour is afternoon
    static constexpr int kHourRuleCustom = 2;    // below the morning-start hour is afternoon
    static constexpr int kHourRuleLiteral = 3;   // a 24-hour value

    // Day filters of MatchesDayFilter.
    static constexpr int kFilterAll = 0;
    static constexpr int kFilterWeekdays = 1;
    static constexpr int kFilterWeekends = 2;
    static constexpr int kFilterSunday = 3;  // .. kFilterSunday + 6 for Saturday

    CNaturalDateTime();
    // Copies the value and status only; the settings start at their defaults.
    CNaturalDateTime(const CNaturalDateTime& other);
    // Value and status only, like the copy constructor; use Assign to copy the settings too.
    CNaturalDateTime& operator=(const CNaturalDateTime& other);
    CNaturalDateTime& operator=(const COleDateTime& other);

    // ---- Virtual operations -----------------------------------------------------------------

    virtual ~CNaturalDateTime();

    // Value and status; the settings stay.
    virtual void Assign(const COleDateTime& other);
    // Value, status and both settings.
    virtual void Assign(const CNaturalDateTime& other);

    // 0 always; 1 weekdays; 2 weekends; 3..9 Sunday..Saturday; anything else never.
    virtual BOOL MatchesDayFilter(int nFilter) const;

    // The natural-language parse. TRUE: the value and status are the result (the status may be
    // invalid, e.g. for the clock number 799). FALSE: the status becomes invalid and the day
    // count is left as it was.
    virtual BOOL ParseDateTime(LPCTSTR lpszText, DWORD dwFlags = 0, LCID lcid = LANG_USER_DEFAULT);

    virtual int GetMorningStartHour() const;
    // Stores 1 to 11; anything else is ignored.
    virtual void SetMorningStartHour(int nHour);
    virtual int GetHourRule() const;
    // Stores 0 to 3; anything else is ignored.
    virtual void SetHourRule(int nRule);

    // The grammar ParseDateTime reads with: Seed (the default) or Extended. A setting like the
    // hour rule: Assign copies it, the copy constructor does not.
    vantrell::core::Grammar GetGrammar() const { return m_grammar; }
    void SetGrammar(vantrell::core::Grammar grammar) { m_grammar = grammar; }

    virtual BOOL IsWeekend() const;
    virtual BOOL IsWeekday() const;
    virtual BOOL IsSunday() const;
    virtual BOOL IsMonday() const;
    virtual BOOL IsTuesday() const;
    virtual BOOL IsWednesday() const;
    virtual BOOL IsThursday() const;
    virtual BOOL IsFriday() const;
    virtual BOOL IsSaturday() const;
    virtual BOOL IsJanuary() const;
    virtual BOOL IsFebruary() const;
    virtual BOOL IsMarch() const;
    virtual BOOL IsApril() const;
    virtual BOOL IsMay() const;
    virtual BOOL IsJune() const;
    virtual BOOL IsJuly() const;
    virtual BOOL IsAugust() const;
    virtual BOOL IsSeptember() const;
    virtual BOOL IsOctober() const;
    virtual BOOL IsNovember() const;
    virtual BOOL IsDecember() const;
    // Of the value's own year.
    virtual BOOL IsLeapYear() const;
    // The Gregorian rule.
    virtual BOOL IsLeapYear(int nYear) const;
    virtual BOOL IsValid() const;

    // ---- Parse pipeline ---------------------------------------------------------------------

    // The longest canonical text handed to the grammars. No phrase comes near it; longer texts
    // fail at once instead of costing time that grows with their length.
    static constexpr int kLongestPhrase = 255;

    // The date grammar, then the time grammar when it fails.
    BOOL ParseDateOrTime(LPCTSTR lpszText, COleDateTime& out);
    // TRUE when the value lies on 30 December 1899 (never for a value that is not valid).
    BOOL IsZeroDate(const COleDateTime& dt) const;

    // ---- Normalization and shared text operations -------------------------------------------

    // White space off both ends; ASCII letters upper-cased when bUpper.
    CString TrimText(LPCTSTR lpszText, BOOL bUpper) const;
    // Every run of blanks (spaces) becomes one blank; other white space is kept.
    CString CollapseBlanks(LPCTSTR lpszText) const;
    // Every alphanumeric word that is a shortcut code replaced by its phrase.
    CString ExpandShortcuts(LPCTSTR lpszText) const;
    // The phrase of one shortcut code, or the word itself.
    CString ExpandShortcut(LPCTSTR lpszWord) const;
    // Fills the process-wide shortcut map from the table of core/Shortcuts.h. The first
    // construction calls it once, thread-safely; calling it again rewrites the same entries.
    static void BuildShortcutMap();
    // The first dotted or spaced A.M./P.M. form after the first character rewritten to " AM " or
    // " PM " (the result upper-cased), or the text unchanged.
    CString NormalizeAmPm(const CString& strText) const;
    // Case-insensitive prefix and suffix tests that ignore trailing white space on both sides.
    BOOL StartsWith(const CString& strText, LPCTSTR lpszPrefix) const;
    BOOL EndsWith(const CString& strText, LPCTSTR lpszSuffix) const;
    // Equal after trailing white space is removed from both, ignoring ASCII case.
    BOOL EqualNoCase(LPCTSTR lpszA, LPCTSTR lpszB) const;
    CString IntToText(long nValue) const;
    // Not empty, and digits and '-' only.
    BOOL IsNumeric(LPCTSTR lpszText) const;
    // Leading white space, an optional sign, then digits up to the first non-digit; 0 when
    // there are none. Saturates at the limits of int instead of overflowing.
    int TextToInt(LPCTSTR lpszText) const;

    // ---- Time grammar -----------------------------------------------------------------------

    BOOL ParseTimePhrase(LPCTSTR lpszText, COleDateTime& out);

    // ---- Date grammar: driver, word tests and fixed words ------------------------------------

    // Tries the compact numeric date and then the phrase families in their fixed order.
    BOOL ParseDatePhrase(LPCTSTR lpszText, COleDateTime& out);
    // The word in front of the first blank (or behind the last) is numeric; FALSE without a
    // blank.
    BOOL FirstWordIsNumeric(const CString& strText) const;
    BOOL LastWordIsNumeric(const CString& strText) const;
    // The integer value of the word in front of the first blank; 0 when there is no blank.
    int CountWord(const CString& strText) const;

    // Each family reads the working text (trimmed, upper case) and the reference moment of the
    // parse, and writes out only when it returns TRUE. FALSE hands the text to the next family.
    // A family that reads an anchor reads it at the same reference moment.
    BOOL ParseFixedDayWord(const CString& strText, const COleDateTime& now, COleDateTime& out);
    // "NEXT MONTH" and "LAST MONTH": one calendar month on, or back, at midnight.
    BOOL ParseMonthWord(const CString& strText, const COleDateTime& now, COleDateTime& out);
    BOOL ParseHolidayName(const CString& strText, const COleDateTime& now, COleDateTime& out);
    BOOL ParseYearWord(const CString& strText, const COleDateTime& now, COleDateTime& out);
    BOOL ParseFixedWeekday(const CString& strText, const COleDateTime& now, COleDateTime& out);
    BOOL ParseOffsetFromToday(const CString& strText, const COleDateTime& now, COleDateTime& out);
    BOOL ParseNthWeekdayInMonth(const CString& strText, const COleDateTime& now, COleDateTime& out);
    BOOL ParseCountedAnchorOffset(const CString& strText, const COleDateTime& now,
                                  COleDateTime& out);
    BOOL ParseAnchorArithmetic(const CString& strText, const COleDateTime& now, COleDateTime& out);
    BOOL ParseWeekdaysAgo(const CString& strText, const COleDateTime& now, COleDateTime& out);
    BOOL ParseWeekdaysAhead(const CString& strText, const COleDateTime& now, COleDateTime& out);
    BOOL ParseHolidayWithDirection(const CString& strText, const COleDateTime& now,
                                   COleDateTime& out);
    BOOL ParseHolidayInYear(const CString& strText, const COleDateTime& now, COleDateTime& out);
    BOOL ParseTrailingUnit(const CString& strText, const COleDateTime& now, COleDateTime& out);

    // ---- Calendar month arithmetic ----------------------------------------------------------

    // 28 to 31; 0 for a month outside 1 to 12.
    int DaysInMonth(int nMonth, int nYear) const;
    // The calendar date n months after (before) the date of from, at midnight. Counts are 64-bit
    // so that 12 times a typed count cannot overflow; a result outside the representable range
    // is invalid.
    COleDateTime AddMonths(std::int64_t nMonths, const COleDateTime& from) const;
    COleDateTime SubtractMonths(std::int64_t nMonths, const COleDateTime& from) const;

    // ---- Weekday arithmetic -----------------------------------------------------------------

    // The n-th day with the weekday (1 = Sunday .. 7 = Saturday) counting backwards from
    // yesterday (forwards from tomorrow), at the current time of day, within 200 days. result
    // is written only on TRUE.
    BOOL NthWeekdayBefore(int n, int nWeekday, COleDateTime& result) const;
    BOOL NthWeekdayAfter(int n, int nWeekday, COleDateTime& result) const;

    // ---- N-th weekday of a month ------------------------------------------------------------

    // 1 to 12 for a month name or its abbreviation, 0 otherwise.
    int MonthFromName(LPCTSTR lpszName) const;
    // The n-th such weekday of the month this year, or next year once this year's has passed;
    // invalid when the month of the year examined has none.
    COleDateTime GetUpcomingNthWeekday(int n, int nWeekday, int nMonth) const;
    // Sets this value to the n-th such weekday of the month of that year when there is one,
    // else leaves it untouched. Always TRUE.
    BOOL SetToNthWeekday(int n, int nWeekday, int nMonth, int nYear);

    // ---- Holidays ---------------------------------------------------------------------------

    void GetEasterDate(int nYear, WORD& wMonth, WORD& wDay) const;
    // TRUE with the holiday's date in that year written into target.
    BOOL GetHolidayDate(CNaturalDateTime& target, LPCTSTR lpszName, int nYear) const;

    // ---- Process-wide shortcut map ----------------------------------------------------------
    // For callers that look codes up by name: filled by the first construction of a value in
    // the process (the flag then 1) and never written afterwards. Parsing does not read it; it
    // reads the compile-time table (core/Shortcuts.h), so no parse waits for the fill.

    static CMapStringToString s_mapShortcuts;
    static int s_bShortcutsBuilt;

protected:
    int m_nHourRule = kHourRuleFixed;
    int m_nMorningStartHour = 7;

    vantrell::core::Grammar m_grammar = vantrell::core::Grammar::Seed;

private:
    static void EnsureShortcutMap();

    // A context for a grammar operation of this value: its settings, the clock's moment.
    vantrell::core::ParseContext MakeContext() const;
};
