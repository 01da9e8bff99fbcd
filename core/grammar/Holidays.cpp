// The fifteen holidays: by name alone (the nearest occurrence, by each holiday's own rule),
// with a direction ("next easter", "this past labor day") and in a given year ("easter 2005").

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "core/NaturalDateTime.h"
#include "core/grammar/CalendarDay.h"
#include "core/grammar/DateFamilies.h"
#include "core/grammar/NthWeekdaySearch.h"
#include "platform/text/AsciiText.h"

using namespace vantrell;
using namespace vantrell::grammar;
using core::HolidayId;
using core::Rule;

namespace {

enum class DateRule {
    FixedDay,    // the same day every year
    FromEaster,  // a number of days from Easter Sunday
    NthWeekday,  // the n-th weekday of a month
    LastMonday,  // the last Monday in May: the fifth when there is one, else the fourth
};

// Which year the name alone means.
enum class AloneYear {
    Current,      // this year's, also once it has passed
    Next,         // always next year's
    NotYetPassed  // this year's until it has passed, then next year's
};

struct Holiday {
    HolidayId id;
    DateRule rule;
    int month;
    int day;      // FixedDay
    int offset;   // FromEaster: days from Easter Sunday
    int n;        // NthWeekday
    int weekday;  // NthWeekday, 1 = Sunday .. 7 = Saturday
    AloneYear alone;
};

constexpr Holiday kChristmas{HolidayId::Christmas, DateRule::FixedDay, 12, 25, 0, 0, 0,
                             AloneYear::Current};
constexpr Holiday kChristmasEve{HolidayId::ChristmasEve, DateRule::FixedDay, 12, 24, 0, 0, 0,
                                AloneYear::Current};
constexpr Holiday kNewYearsDay{HolidayId::NewYearsDay, DateRule::FixedDay, 1, 1, 0, 0, 0,
                               AloneYear::Next};
constexpr Holiday kNewYearsEve{HolidayId::NewYearsEve, DateRule::FixedDay, 12, 31, 0, 0, 0,
                               AloneYear::Current};
constexpr Holiday kHalloween{HolidayId::Halloween, DateRule::FixedDay, 10, 31, 0, 0, 0,
                             AloneYear::Current};
constexpr Holiday kIndependenceDay{HolidayId::IndependenceDay, DateRule::FixedDay, 7, 4, 0, 0, 0,
                                   AloneYear::NotYetPassed};
constexpr Holiday kEaster{HolidayId::Easter,      DateRule::FromEaster, 0, 0, 0, 0, 0,
                          AloneYear::NotYetPassed};
constexpr Holiday kGoodFriday{HolidayId::GoodFriday,  DateRule::FromEaster, 0, 0, -2, 0, 0,
                              AloneYear::NotYetPassed};
constexpr Holiday kAshWednesday{HolidayId::AshWednesday, DateRule::FromEaster, 0, 0, -46, 0, 0,
                                AloneYear::NotYetPassed};
constexpr Holiday kVeteransDay{HolidayId::VeteransDay, DateRule::FixedDay, 11, 11, 0, 0, 0,
                               AloneYear::NotYetPassed};
constexpr Holiday kMemorialDay{HolidayId::MemorialDay, DateRule::LastMonday, 5, 0, 0, 0, 2,
                               AloneYear::NotYetPassed};
constexpr Holiday kLaborDay{HolidayId::LaborDay,    DateRule::NthWeekday, 9, 0, 0, 1, 2,
                            AloneYear::NotYetPassed};
constexpr Holiday kColumbusDay{HolidayId::ColumbusDay, DateRule::NthWeekday, 10, 0, 0, 2, 2,
                               AloneYear::NotYetPassed};
constexpr Holiday kThanksgiving{HolidayId::Thanksgiving, DateRule::NthWeekday, 11, 0, 0, 4, 5,
                                AloneYear::NotYetPassed};
constexpr Holiday kPresidentsDay{HolidayId::PresidentsDay, DateRule::NthWeekday, 2, 0, 0, 3, 2,
                                 AloneYear::NotYetPassed};

struct HolidayName {
    std::string_view name;
    const Holiday* holiday;
};

// Matched as whole texts ignoring case, in this order.
constexpr HolidayName kHolidayNames[] = {
    {"CHRISTMAS", &kChristmas},
    {"XMAS", &kChristmas},
    {"X-MAS", &kChristmas},
    {"X-MASS", &kChristmas},
    {"XMASS", &kChristmas},
    {"X MASS", &kChristmas},
    {"CHRISTMAS EVE", &kChristmasEve},
    {"XMAS EVE", &kChristmasEve},
    {"X-MAS EVE", &kChristmasEve},
    {"X-MASS EVE", &kChristmasEve},
    {"XMASS EVE", &kChristmasEve},
    {"X MASS EVE", &kChristmasEve},
    {"NEW YEARS", &kNewYearsDay},
    {"NEW YEARS DAY", &kNewYearsDay},
    {"NEW YEARS EVE", &kNewYearsEve},
    {"NEW YEARS EVE DAY", &kNewYearsEve},
    {"HALLOWEEN", &kHalloween},
    {"JULY 4TH", &kIndependenceDay},
    {"JULY FOURTH", &kIndependenceDay},
    {"JULY FORTH", &kIndependenceDay},
    {"4TH OF JULY", &kIndependenceDay},
    {"FOURTH OF JULY", &kIndependenceDay},
    {"FORTH OF JULY", &kIndependenceDay},
    {"INDEPENDENCE DAY", &kIndependenceDay},
    {"EASTER", &kEaster},
    {"EASTER SUNDAY", &kEaster},
    {"GOOD FRIDAY", &kGoodFriday},
    {"ASH WEDNESDAY", &kAshWednesday},
    {"VETERANS DAY", &kVeteransDay},
    {"VETERAN DAY", &kVeteransDay},
    {"MEMORIAL DAY", &kMemorialDay},
    {"LABOR DAY", &kLaborDay},
    {"COLUMBUS DAY", &kColumbusDay},
    {"THANKSGIVING", &kThanksgiving},
    {"THANKSGIVING DAY", &kThanksgiving},
    {"WASHINGTON'S BIRTHDAY", &kPresidentsDay},
    {"WASHINGTONS BIRTHDAY", &kPresidentsDay},
    {"WASHINGTON BIRTHDAY", &kPresidentsDay},
    {"PRESIDENTS DAY", &kPresidentsDay},
    {"PRESIDENT'S DAY", &kPresidentsDay},
    {"PRESIDENT DAY", &kPresidentsDay},
};

// The names grouped by length, so that a lookup compares only names as long as the text. No
// two names are equal, so the grouping cannot change which one matches.
struct NamesByLength {
    static constexpr std::size_t kLongest = 21;
    std::array<HolidayName, std::size(kHolidayNames)> names{};
    std::array<std::size_t, kLongest + 2> first{};  // names of length n: [first[n], first[n+1])
};

constexpr NamesByLength GroupNamesByLength() {
    NamesByLength grouped;
    std::size_t at = 0;
    for (std::size_t length = 0; length <= NamesByLength::kLongest; ++length) {
        grouped.first[length] = at;
        for (const HolidayName& h : kHolidayNames) {
            if (h.name.size() == length)
                grouped.names[at++] = h;
        }
    }
    grouped.first[NamesByLength::kLongest + 1] = at;
    return grouped;
}

constexpr NamesByLength kNamesByLength = GroupNamesByLength();
static_assert(kNamesByLength.first[NamesByLength::kLongest + 1] == std::size(kHolidayNames),
              "every holiday name fits the grouping");

const Holiday* FindHoliday(std::string_view name) {
    if (name.size() > NamesByLength::kLongest)
        return nullptr;
    if (name.empty())
        return nullptr;
    // Names of one length mostly differ in their first letter: it is compared before the rest.
    const char initial = AsciiToUpper(name[0]);
    for (std::size_t i = kNamesByLength.first[name.size()];
         i < kNamesByLength.first[name.size() + 1]; ++i) {
        const HolidayName& candidate = kNamesByLength.names[i];
        if (candidate.name[0] == initial && EqualsUpper(name, candidate.name))
            return candidate.holiday;
    }
    return nullptr;
}

struct Direction {
    std::string_view prefix;
    int dropped;
    bool forward;
};

constexpr Direction kDirections[] = {
    {"NEXT ", 5, true},  {"THIS NEXT ", 10, true},  {"LAST ", 5, false},
    {"PAST ", 5, false}, {"THIS LAST ", 10, false}, {"THIS PAST ", 10, false},
};

// The Mondays that the last Monday in May can be, tried from above: May always has four or
// five, so a search that starts beyond them settles on the last.
constexpr int kLastMondayCounts[] = {6, 5, 4, 3};

}  // namespace

void grammar::EasterSunday(int year, int& month, int& day) {
    // Gauss's rule with the constant 24 for every year and a century correction of the other.
    const unsigned y = static_cast<WORD>(year);
    unsigned c = 0;
    if (y < 1700) {
        c = 4;
    } else if (y < 1800) {
        c = 5;
    } else if (y < 1900) {
        c = 6;
    } else if (y < 2100) {
        c = 0;
    } else if (y < 2200) {
        c = 1;
    } else if (y < 2300) {
        c = 2;
    } else if (y < 2500) {
        c = 3;
    }
    const unsigned a = y % 19;
    const unsigned d = (19 * a + 24) % 30;
    const unsigned e = (c + 2 * (y % 4) + 4 * (y % 7) + 6 * d + 5) % 7;
    const unsigned sum = 22 + d + e;
    if (sum >= 32) {
        month = 4;
        day = static_cast<int>(sum - 31);
    } else {
        month = 3;
        day = static_cast<int>(sum);
    }
}

void CNaturalDateTime::GetEasterDate(int nYear, WORD& wMonth, WORD& wDay) const {
    int month = 0;
    int day = 0;
    EasterSunday(nYear, month, day);
    wMonth = static_cast<WORD>(month);
    wDay = static_cast<WORD>(day);
}

BOOL CNaturalDateTime::GetHolidayDate(CNaturalDateTime& target, LPCTSTR lpszName, int nYear) const {
    return HolidayDate(static_cast<COleDateTime&>(target),
                       std::string_view(lpszName ? lpszName : ""), nYear,
                       COleDateTime::GetCurrentTime())
               ? TRUE
               : FALSE;
}

namespace {

COleDateTime EasterMidnight(int year) {
    int month = 0;
    int day = 0;
    EasterSunday(year, month, day);
    return MidnightOf(year, month, day);
}

}  // namespace

namespace {

// The holiday's date in a year of 100 to 9999 into target (set to now first); false when the
// year has no such day.
bool DateInYear(const Holiday& holiday, int year, const COleDateTime& now, COleDateTime& target) {
    target = now;
    switch (holiday.rule) {
        case DateRule::FixedDay:
            target = MidnightOf(year, holiday.month, holiday.day);
            return true;
        case DateRule::FromEaster:
            target = ShiftDays(EasterMidnight(year), holiday.offset);
            return true;
        case DateRule::LastMonday:
            target.SetStatus(COleDateTime::invalid);
            for (int n : kLastMondayCounts) {
                const auto day = NthWeekdayOfMonth(n, holiday.weekday, holiday.month, year);
                if (day) {
                    target = MidnightOf(year, holiday.month, *day);
                    break;
                }
            }
            return target.GetStatus() == COleDateTime::valid;
        case DateRule::NthWeekday: {
            const auto day = NthWeekdayOfMonth(holiday.n, holiday.weekday, holiday.month, year);
            if (day)
                target = MidnightOf(year, holiday.month, *day);
            return target.GetStatus() == COleDateTime::valid;
        }
    }
    return false;
}

}  // namespace

bool grammar::HolidayDate(COleDateTime& target, std::string_view name, int year,
                          const COleDateTime& now, HolidayId* found) {
    if (year < 100 || year > 9999)
        return false;
    target = now;
    const Holiday* holiday = FindHoliday(name);
    if (!holiday)
        return false;
    if (found)
        *found = holiday->id;
    return DateInYear(*holiday, year, now, target);
}

bool grammar::ParseHolidayName(ParseContext& ctx, const Phrase& phrase, COleDateTime& out) {
    const Holiday* holiday = FindHoliday(phrase.Text());
    if (!holiday)
        return false;
    const auto& today = ctx.Today();
    if (!today)
        return false;
    const COleDateTime& now = ctx.Now();
    const int year = today->year;
    const auto detail = static_cast<std::uint8_t>(holiday->id);

    switch (holiday->rule) {
        case DateRule::FixedDay: {
            const int first = holiday->alone == AloneYear::Next ? year + 1 : year;
            COleDateTime date = MidnightOf(first, holiday->month, holiday->day);
            if (holiday->alone == AloneYear::NotYetPassed && HasPassed(date, now))
                date = MidnightOf(year + 1, holiday->month, holiday->day);
            out = date;
            ctx.SetRule(Rule::Holiday, detail);
            return true;
        }
        case DateRule::FromEaster: {
            // Good Friday and Ash Wednesday move on with Easter Sunday, not on their own day.
            COleDateTime easter = EasterMidnight(year);
            if (HasPassed(easter, now))
                easter = EasterMidnight(year + 1);
            out = ShiftDays(easter, holiday->offset);
            ctx.SetRule(Rule::Holiday, detail);
            return true;
        }
        case DateRule::LastMonday:
            // Each attempt chooses its own year, so a passed fifth Monday may give way to next
            // year's fourth.
            for (int n : kLastMondayCounts) {
                const COleDateTime date =
                    UpcomingNthWeekday(n, holiday->weekday, holiday->month, now);
                if (date.GetStatus() == COleDateTime::valid) {
                    out = date;
                    ctx.SetRule(Rule::Holiday, detail);
                    return true;
                }
            }
            return false;
        case DateRule::NthWeekday: {
            const COleDateTime date =
                UpcomingNthWeekday(holiday->n, holiday->weekday, holiday->month, now);
            if (date.GetStatus() != COleDateTime::valid)
                return false;
            out = date;
            ctx.SetRule(Rule::Holiday, detail);
            return true;
        }
    }
    return false;
}

bool grammar::ParseHolidayWithDirection(ParseContext& ctx, const Phrase& phrase,
                                        COleDateTime& out) {
    const std::string_view text = phrase.Text();
    const Direction* direction = nullptr;
    for (const Direction& d : kDirections) {
        if (StartsWithNoCase(text, d.prefix)) {
            direction = &d;
            break;
        }
    }
    if (!direction)
        return false;
    const std::string_view name =
        TrimWhiteSpace(text.substr(std::min<std::size_t>(direction->dropped, text.size())));

    const Holiday* holiday = FindHoliday(name);
    if (!holiday)
        return false;
    // The year the reference moment lies in; none when it is not a valid value.
    const auto& today = ctx.Today();
    if (!today)
        return false;
    const COleDateTime& now = ctx.Now();
    const int year = today->year;
    COleDateTime date;
    if (!DateInYear(*holiday, year, now, date))
        return false;
    // Forwards, a holiday that has passed (today's included) gives way to next year's;
    // backwards, one that is still to come gives way to last year's, so that on Christmas Day
    // "last christmas" is today.
    const int otherYear = direction->forward ? year + 1 : year - 1;
    if (direction->forward == HasPassed(date, now) && otherYear >= 100 && otherYear <= 9999)
        DateInYear(*holiday, otherYear, now, date);
    out = date;
    ctx.SetRule(Rule::HolidayNextOrLast, static_cast<std::uint8_t>(holiday->id));
    return true;
}

bool grammar::ParseHolidayInYear(ParseContext& ctx, const Phrase& phrase, COleDateTime& out) {
    const std::string_view text = phrase.Text();
    if (!LastWordIsNumeric(text))
        return false;
    const BlankSplit last = AtLastBlank(text);
    const std::string_view name = TrimWhiteSpace(last.before);
    const int year = TextToInt(last.after);
    COleDateTime date;
    HolidayId id{};
    if (!HolidayDate(date, name, year, ctx.Now(), &id)) {
        if (FindHoliday(name))
            ctx.Refuse();  // a holiday, in a year outside 100 to 9999
        return false;
    }
    out = date;
    ctx.SetRule(Rule::HolidayInYear, static_cast<std::uint8_t>(id));
    return true;
}
