// COleDateTime::Format: digits and names are written straight into a buffer on the stack, so
// that formatting a value for a field or a line of output costs about as much as working out
// its components.

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "platform/datetime/COleDateTime.h"
#include "platform/datetime/DateComponents.h"
#include "platform/datetime/LocalZone.h"

using namespace vantrell;

namespace {

constexpr std::string_view kMonthNames[12] = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
constexpr std::string_view kDayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};

// "00" to "99", two characters each.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// The text of one Format call: a buffer on the stack written through a cursor that the caller
// keeps in a register. Before each step there is room for the longest code; a text that
// outgrows the buffer moves what it has into a string and goes on.
class FormatOutput {
public:
    // The most one code writes: "%c" is 17 characters, "%s" at most 12.
    static constexpr std::size_t kRoomPerCode = 24;

    char* Begin() { return m_buffer; }

    // The cursor, with room for one code behind it.
    char* Room(char* p) {
        if (p > m_buffer + sizeof(m_buffer) - kRoomPerCode)
            return Spill(p);
        return p;
    }

    // Text of any length.
    char* Append(char* p, std::string_view text) {
        if (text.size() > kRoomPerCode) {
            p = Spill(p);
            m_spill.append(text);
            return p;
        }
        std::memcpy(p, text.data(), text.size());
        return p + text.size();
    }

    CString Take(char* p) {
        if (m_spill.empty())
            return CString(std::string_view(m_buffer, static_cast<std::size_t>(p - m_buffer)));
        Spill(p);
        return CString(std::move(m_spill));
    }

private:
    char* Spill(char* p) {
        m_spill.append(m_buffer, static_cast<std::size_t>(p - m_buffer));
        return m_buffer;
    }

    char m_buffer[128];
    std::string m_spill;
};

char* PutTwoDigits(char* p, unsigned value) {
    std::memcpy(p, &kDigitPairs[2 * value], 2);
    return p + 2;
}

// Two digits for a value below 100 (the fields of a date and a clock), or, without padding,
// as many as it has.
char* PutField(char* p, unsigned value, bool pad) {
    if (pad || value >= 10)
        return PutTwoDigits(p, value);
    *p = static_cast<char>('0' + value);
    return p + 1;
}

// A value below 10000 with at least `width` (1 to 4) digits, leading zeros included.
char* PutNumber(char* p, unsigned value, int width) {
    const int digits = value >= 1000 ? 4 : value >= 100 ? 3 : value >= 10 ? 2 : 1;
    if (width > digits) {
        // At most three zeros; writing four and stepping past the needed ones needs no loop.
        std::memcpy(p, "0000", 4);
        p += width - digits;
    }
    switch (digits) {
        case 4:
            return PutTwoDigits(PutTwoDigits(p, value / 100), value % 100);
        case 3:
            *p++ = static_cast<char>('0' + value / 100);
            return PutTwoDigits(p, value % 100);
        case 2:
            return PutTwoDigits(p, value);
        default:
            *p++ = static_cast<char>('0' + value);
            return p;
    }
}

char* PutSigned(char* p, std::int64_t value) {
    char digits[20];
    int n = 0;
    // Through the unsigned magnitude, so that no value overflows on negation.
    std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *p++ = '-';
    while (n > 0)
        *p++ = digits[--n];
    return p;
}

char* PutText(char* p, std::string_view text) {
    std::memcpy(p, text.data(), text.size());
    return p + text.size();
}

// +hhmm or -hhmm; seconds of an offset (old local mean times) are dropped, as strftime does.
char* PutUtcOffset(char* p, int offsetSeconds) {
    *p++ = offsetSeconds < 0 ? '-' : '+';
    const int minutes = (offsetSeconds < 0 ? -offsetSeconds : offsetSeconds) / 60;
    p = PutTwoDigits(p, static_cast<unsigned>(minutes / 60 % 100));
    return PutTwoDigits(p, static_cast<unsigned>(minutes % 60));
}

// What one Format call knows about the value: the day and the second of the day, rounded. The
// clock fields are a division away; the calendar date and the zone's reading are worked out
// when a code first asks, so that a time format never converts the day count.
class FormatSubject {
public:
    explicit FormatSubject(std::int64_t ms) : m_moment(RoundToSecond(ms)) {}

    unsigned Hour() const { return m_moment.secondOfDay / 3600; }
    unsigned Hour12() const { return Hour() % 12 == 0 ? 12 : Hour() % 12; }
    unsigned Minute() const { return m_moment.secondOfDay % 3600 / 60; }
    unsigned Second() const { return m_moment.secondOfDay % 60; }
    // 0 = Sunday .. 6 = Saturday.
    unsigned Weekday() const { return WeekdayFromDays(m_moment.serial); }

    unsigned Year() { return static_cast<unsigned>(Date().year); }
    unsigned Month() { return Date().month; }
    unsigned Day() { return Date().day; }
    unsigned DayOfYear() {
        return static_cast<unsigned>(vantrell::DayOfYear(m_moment.serial, Date()));
    }

    const ZoneReading& Zone() {
        if (!m_zone)
            m_zone = ReadWallTime(m_moment.WallSeconds());
        return *m_zone;
    }

private:
    const CivilDate& Date() {
        if (!m_date)
            m_date = CivilFromDays(m_moment.serial);
        return *m_date;
    }

    RoundedMoment m_moment;
    std::optional<CivilDate> m_date;
    std::optional<ZoneReading> m_zone;
};

char* PutTwoSeparated(char* p, unsigned a, char separator, unsigned b) {
    p = PutTwoDigits(p, a);
    *p++ = separator;
    return PutTwoDigits(p, b);
}

// mm/dd/yy, as "%x" and "%D" write it.
char* PutShortDate(char* p, FormatSubject& s) {
    p = PutTwoSeparated(p, s.Month(), '/', s.Day());
    *p++ = '/';
    return PutTwoDigits(p, s.Year() % 100);
}

// HH:MM:SS, as "%X" and "%T" write it.
char* PutClock(char* p, const FormatSubject& s) {
    p = PutTwoSeparated(p, s.Hour(), ':', s.Minute());
    *p++ = ':';
    return PutTwoDigits(p, s.Second());
}

// One code, with `pad` false after '#': numbers then lose their leading zeros ("%#e" its
// leading blank); the composite codes always pad.
// "%Z" is written by the caller (its text has no bound).
char* PutCode(char* p, char code, bool pad, FormatSubject& s) {
    switch (code) {
        case 'Y':
            p = PutNumber(p, s.Year(), pad ? 4 : 1);
            break;
        case 'y':
            p = PutField(p, s.Year() % 100, pad);
            break;
        case 'm':
            p = PutField(p, s.Month(), pad);
            break;
        case 'd':
            p = PutField(p, s.Day(), pad);
            break;
        case 'e':
            if (pad && s.Day() < 10)
                *p++ = ' ';
            p = PutNumber(p, s.Day(), 1);
            break;
        case 'H':
            p = PutField(p, s.Hour(), pad);
            break;
        case 'I':
            p = PutField(p, s.Hour12(), pad);
            break;
        case 'M':
            p = PutField(p, s.Minute(), pad);
            break;
        case 'S':
            p = PutField(p, s.Second(), pad);
            break;
        case 'j':
            p = PutNumber(p, s.DayOfYear(), pad ? 3 : 1);
            break;
        case 'w':
            p = PutNumber(p, s.Weekday(), 1);
            break;
        case 'u':  // 1 = Monday .. 7 = Sunday
            p = PutNumber(p, s.Weekday() == 0 ? 7 : s.Weekday(), 1);
            break;
        case 'p':
            p = PutText(p, s.Hour() < 12 ? "AM" : "PM");
            break;
        case 'B':
            p = PutText(p, kMonthNames[s.Month() - 1]);
            break;
        case 'b':
            p = PutText(p, kMonthNames[s.Month() - 1].substr(0, 3));
            break;
        case 'A':
            p = PutText(p, kDayNames[s.Weekday()]);
            break;
        case 'a':
            p = PutText(p, kDayNames[s.Weekday()].substr(0, 3));
            break;
        case 'x':
        case 'D':
            p = PutShortDate(p, s);
            break;
        case 'X':
        case 'T':
            p = PutClock(p, s);
            break;
        case 'c':
            p = PutShortDate(p, s);
            *p++ = ' ';
            p = PutClock(p, s);
            break;
        case 'F':
            p = PutNumber(p, s.Year(), 4);
            *p++ = '-';
            p = PutTwoSeparated(p, s.Month(), '-', s.Day());
            break;
        case 'R':
            p = PutTwoSeparated(p, s.Hour(), ':', s.Minute());
            break;
        case 's':
            p = PutSigned(p, s.Zone().epochSeconds);
            break;
        case 'z':
            p = PutUtcOffset(p, s.Zone().utcOffsetSeconds);
            break;
        case '%':
            *p++ = '%';
            break;
        default:
            // Unknown codes are kept as typed rather than dropped.
            *p++ = '%';
            *p++ = code;
            break;
    }
    return p;
}

}  // namespace

CString COleDateTime::Format(LPCTSTR lpszFormat) const {
    const auto ms = ToLinearMs();
    if (!ms || !lpszFormat)
        return CString();
    FormatSubject subject(*ms);
    FormatOutput out;
    char* cursor = out.Begin();
    for (const char* p = lpszFormat; *p; ++p) {
        cursor = out.Room(cursor);
        if (*p != '%') {
            *cursor++ = *p;
            continue;
        }
        bool pad = true;
        if (p[1] == '#') {
            pad = false;
            ++p;
        }
        if (!p[1]) {
            *cursor++ = '%';
            break;
        }
        const char code = *++p;
        cursor = code == 'Z' ? out.Append(cursor, subject.Zone().abbreviation)
                             : PutCode(cursor, code, pad, subject);
    }
    return out.Take(cursor);
}

CString COleDateTime::Format(DWORD dwFlags, LCID) const {
    const auto ms = ToLinearMs();
    if (!ms)
        return CString();
    const DateComponents c = DecomposeMs(*ms);
    const bool onZeroDate = c.year == 1899 && c.month == 12 && c.day == 30;
    const bool atMidnight = c.hour == 0 && c.minute == 0 && c.second == 0;
    if (dwFlags & VAR_DATEVALUEONLY)
        return Format("%#m/%#d/%Y");
    if (dwFlags & VAR_TIMEVALUEONLY)
        return Format("%#I:%M:%S %p");
    if (onZeroDate)
        return Format("%#I:%M:%S %p");
    if (atMidnight)
        return Format("%#m/%#d/%Y");
    return Format("%#m/%#d/%Y %#I:%M:%S %p");
}
