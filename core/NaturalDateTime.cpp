/*
 * Gives the date value its copying, its parse settings and its calendar tests. Each constructor
 * shown makes sure the process-wide shortcut map is filled before the object can be used. The
 * settings reach a parse only through MakeContext, which copies their current values into a new
 * context, so a later change does not touch a context already made. The weekday and month tests
 * compare what the base class getters return, and the day filter is built on those tests.
 */
#include "core/NaturalDateTime.h"

#include "platform/datetime/CivilDays.h"

// constinit guarantees that the map is initialized at compile time, so a date object constructed
// during the static initialization of another source file can already fill it.
constinit CMapStringToString CNaturalDateTime::s_mapShortcuts;
int CNaturalDateTime::s_bShortcutsBuilt = 0;

// The flag is raised only after the build has returned, so a build ended by an exception is tried
// again by the next constructor.
void CNaturalDateTime::EnsureShortcutMap() {
    if (s_bShortcutsBuilt == 0) {
        BuildShortcutMap();
        s_bShortcutsBuilt = 1;
    }
}

CNaturalDateTime::CNaturalDateTime() {
    EnsureShortcutMap();
}

// Only the base part is copied. The settings are not in the initializer list, so they take their
// defaults from the class: the fixed hour rule, 7 as the morning start and the Seed grammar.
CNaturalDateTime::CNaturalDateTime(const CNaturalDateTime& other) : COleDateTime(other) {
    EnsureShortcutMap();
}

CNaturalDateTime& CNaturalDateTime::operator=(const CNaturalDateTime& other) {
    m_dt = other.m_dt;
    m_status = other.m_status;
    return *this;
}

// Leaves the hour rule, morning start and grammar of this object as they are, so a parse result
// can be assigned without losing the configuration.
CNaturalDateTime& CNaturalDateTime::operator=(const COleDateTime& other) {
    m_dt = other.m_dt;
    m_status = other.m_status;
    return *this;
}

CNaturalDateTime::~CNaturalDateTime() = default;

vantrell::core::ParseContext CNaturalDateTime::MakeContext() const {
    return vantrell::core::ParseContext(m_nHourRule, m_nMorningStartHour, m_grammar);
}

void CNaturalDateTime::Assign(const COleDateTime& other) {
    m_dt = other.m_dt;
    m_status = other.m_status;
}

void CNaturalDateTime::Assign(const CNaturalDateTime& other) {
    m_dt = other.m_dt;
    m_status = other.m_status;
    m_nHourRule = other.m_nHourRule;
    m_nMorningStartHour = other.m_nMorningStartHour;
    m_grammar = other.m_grammar;
}

// Filters from 3 on are the weekday number plus 2: filter 5 is kFilterSunday + 2, Tuesday, for
// which GetDayOfWeek gives 3.
BOOL CNaturalDateTime::MatchesDayFilter(int nFilter) const {
    switch (nFilter) {
        case kFilterAll:
            return TRUE;
        case kFilterWeekdays:
            return IsWeekday();
        case kFilterWeekends:
            return IsWeekend();
        case kFilterSunday + 0:
            return IsSunday();
        case kFilterSunday + 1:
            return IsMonday();
        case kFilterSunday + 2:
            return IsTuesday();
        case kFilterSunday + 3:
            return IsWednesday();
        case kFilterSunday + 4:
            return IsThursday();
        case kFilterSunday + 5:
            return IsFriday();
        case kFilterSunday + 6:
            return IsSaturday();
        default:
            return FALSE;
    }
}

int CNaturalDateTime::GetMorningStartHour() const {
    return m_nMorningStartHour;
}

void CNaturalDateTime::SetMorningStartHour(int nHour) {
    if (nHour >= 1 && nHour <= 11)
        m_nMorningStartHour = nHour;
}

int CNaturalDateTime::GetHourRule() const {
    return m_nHourRule;
}

void CNaturalDateTime::SetHourRule(int nRule) {
    // Relies on the rule constants being consecutive, from 0 to 3. A number outside them leaves
    // the previous rule in force.
    if (nRule >= kHourRuleFixed && nRule <= kHourRuleLiteral)
        m_nHourRule = nRule;
}

BOOL CNaturalDateTime::IsWeekend() const {
    return (IsSaturday() || IsSunday()) ? TRUE : FALSE;
}
// Defined as the complement of the weekend, so a value whose GetDayOfWeek is neither 1 nor 7
// counts as a weekday whatever the getter returned. Check IsValid first where that matters.
BOOL CNaturalDateTime::IsWeekday() const {
    return IsWeekend() ? FALSE : TRUE;
}

#define VANTRELL_PREDICATE(name, getter, value)    \
    BOOL CNaturalDateTime::name() const {          \
        return getter() == (value) ? TRUE : FALSE; \
    }
// Weekdays count from 1 for Sunday and months from 1 for January. For Friday, 14 March 2003 the
// getters give 6 and 3, so IsFriday and IsMarch hold.
VANTRELL_PREDICATE(IsSunday, GetDayOfWeek, 1)
VANTRELL_PREDICATE(IsMonday, GetDayOfWeek, 2)
VANTRELL_PREDICATE(IsTuesday, GetDayOfWeek, 3)
VANTRELL_PREDICATE(IsWednesday, GetDayOfWeek, 4)
VANTRELL_PREDICATE(IsThursday, GetDayOfWeek, 5)
VANTRELL_PREDICATE(IsFriday, GetDayOfWeek, 6)
VANTRELL_PREDICATE(IsSaturday, GetDayOfWeek, 7)
VANTRELL_PREDICATE(IsJanuary, GetMonth, 1)
VANTRELL_PREDICATE(IsFebruary, GetMonth, 2)
VANTRELL_PREDICATE(IsMarch, GetMonth, 3)
VANTRELL_PREDICATE(IsApril, GetMonth, 4)
VANTRELL_PREDICATE(IsMay, GetMonth, 5)
VANTRELL_PREDICATE(IsJune, GetMonth, 6)
VANTRELL_PREDICATE(IsJuly, GetMonth, 7)
VANTRELL_PREDICATE(IsAugust, GetMonth, 8)
VANTRELL_PREDICATE(IsSeptember, GetMonth, 9)
VANTRELL_PREDICATE(IsOctober, GetMonth, 10)
VANTRELL_PREDICATE(IsNovember, GetMonth, 11)
VANTRELL_PREDICATE(IsDecember, GetMonth, 12)
#undef VANTRELL_PREDICATE

BOOL CNaturalDateTime::IsLeapYear() const {
    return IsLeapYear(GetYear());
}

BOOL CNaturalDateTime::IsLeapYear(int nYear) const {
    // A century year is a leap year only when 400 divides it: 2000 is one, 1900 is not.
    return vantrell::IsGregorianLeapYear(nYear) ? TRUE : FALSE;
}

BOOL CNaturalDateTime::IsValid() const {
    // Any status other than valid gives FALSE, not just invalid.
    return m_status == valid ? TRUE : FALSE;
}
