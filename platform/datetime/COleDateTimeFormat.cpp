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

// The text of one Format call. Codes write through a pointer into room that is always there;
// a format whose text outgrows the buffer moves what it has into a string and goes on.
class FormatOutput {
public:
    // The most one code writes: "%c" is 17 characters, "%s" at most 12.
    static constexpr std::size_t kRoomPerCode = 24;

    char* Room() {
        if (m_used > sizeof(m_buffer) - kRoomPerCode)
            Spill();
        return m_buffer + m_used;
    }
    void Commit(const char* end) { m_used = static_cast<std::size_t>(end - m_buffer); }

    void Put(char ch) {
        char* p = Room();
        *p = ch;
        Commit(p + 1);
    }
    void Append(std::string_view text) {
        if (text.size() > kRoomPerCode) {
            Spill();
            m_spill.append(text);
            return;
        }
        char* p = Room();
        std::memcpy(p, text.data(), text.size());
        Commit(p + text.size());
    }

    CString Take() {
        if (m_spill.empty())
            return CString(std::string_view(m_buffer, m_used));
        Spill();
        return CString(std::move(m_spill));
    }

private:
    void Spill() {
        m_spill.append(m_buffer, m_used);
        m_used = 0;
    }

    char m_buffer[128];
    std::size_t m_used = 0;
    std::string m_spill;
};

char* PutTwoDigits(char* p, unsigned value) {
    std::memcpy(p, &kDigitPairs[2 * value], 2);
    return p + 2;
}

// A value below 10000 with at least `width` digits (leading zeros).
char* PutNumber(char* p, unsigned value, int width) {
    const int digits = value >= 1000 ? 4 : value >= 100 ? 3 : value >= 10 ? 2 : 1;
    for (int i = digits; i < width; ++i)
        *p++ = '0';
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

char* PutNumber(char* p, int value, int width, bool pad) {
    return PutNumber(p, static_cast<unsigned>(value), pad ? width : 1);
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

char* PutTwoSeparated(char* p, unsigned a, char separator, unsigned b) {
    p = PutTwoDigits(p, a);
    *p++ = separator;
    return PutTwoDigits(p, b);
}

// mm/dd/yy, as "%x" and "%D" write it.
char* PutShortDate(char* p, const DateComponents& c) {
    p = PutTwoSeparated(p, static_cast<unsigned>(c.month), '/', static_cast<unsigned>(c.day));
    *p++ = '/';
    return PutTwoDigits(p, static_cast<unsigned>(c.year % 100));
}

// HH:MM:SS, as "%X" and "%T" write it.
char* PutClock(char* p, const DateComponents& c) {
    p = PutTwoSeparated(p, static_cast<unsigned>(c.hour), ':', static_cast<unsigned>(c.minute));
    *p++ = ':';
    return PutTwoDigits(p, static_cast<unsigned>(c.second));
}

// +hhmm or -hhmm; seconds of an offset (old local mean times) are dropped, as strftime does.
char* PutUtcOffset(char* p, int offsetSeconds) {
    *p++ = offsetSeconds < 0 ? '-' : '+';
    const int minutes = (offsetSeconds < 0 ? -offsetSeconds : offsetSeconds) / 60;
    p = PutTwoDigits(p, static_cast<unsigned>(minutes / 60 % 100));
    return PutTwoDigits(p, static_cast<unsigned>(minutes % 60));
}

// What one Format call knows about the value: its components, and the zone's reading of it
// once a code has asked for that.
struct FormatSubject {
    DateComponents c;
    std::optional<ZoneReading> zone;

    const ZoneReading& Zone() {
        if (!zone)
            zone = ReadWallTime(c.wallSeconds);
        return *zone;
    }
};

// One code, with `pad` false after '#': numbers then lose their leading zeros ("%#e" its
// leading blank); the composite codes always pad.
void PutCode(FormatOutput& out, char code, bool pad, FormatSubject& subject) {
    const DateComponents& c = subject.c;
    char* p = out.Room();
    switch (code) {
        case 'Y':
            p = PutNumber(p, c.year, 4, pad);
            break;
        case 'y':
            p = PutNumber(p, c.year % 100, 2, pad);
            break;
        case 'm':
            p = PutNumber(p, c.month, 2, pad);
            break;
        case 'd':
            p = PutNumber(p, c.day, 2, pad);
            break;
        case 'e':
            if (pad && c.day < 10)
                *p++ = ' ';
            p = PutNumber(p, c.day, 1, false);
            break;
        case 'H':
            p = PutNumber(p, c.hour, 2, pad);
            break;
        case 'I':
            p = PutNumber(p, c.hour % 12 == 0 ? 12 : c.hour % 12, 2, pad);
            break;
        case 'M':
            p = PutNumber(p, c.minute, 2, pad);
            break;
        case 'S':
            p = PutNumber(p, c.second, 2, pad);
            break;
        case 'j':
            p = PutNumber(p, c.dayOfYear, 3, pad);
            break;
        case 'w':
            p = PutNumber(p, c.dayOfWeek - 1, 1, pad);
            break;
        case 'u':  // 1 = Monday .. 7 = Sunday
            p = PutNumber(p, c.dayOfWeek == 1 ? 7 : c.dayOfWeek - 1, 1, pad);
            break;
        case 'p':
            p = PutText(p, c.hour < 12 ? "AM" : "PM");
            break;
        case 'B':
            p = PutText(p, kMonthNames[c.month - 1]);
            break;
        case 'b':
            p = PutText(p, kMonthNames[c.month - 1].substr(0, 3));
            break;
        case 'A':
            p = PutText(p, kDayNames[c.dayOfWeek - 1]);
            break;
        case 'a':
            p = PutText(p, kDayNames[c.dayOfWeek - 1].substr(0, 3));
            break;
        case 'x':
        case 'D':
            p = PutShortDate(p, c);
            break;
        case 'X':
        case 'T':
            p = PutClock(p, c);
            break;
        case 'c':
            p = PutShortDate(p, c);
            *p++ = ' ';
            p = PutClock(p, c);
            break;
        case 'F':
            p = PutNumber(p, c.year, 4, true);
            *p++ = '-';
            p = PutTwoSeparated(p, static_cast<unsigned>(c.month), '-',
                                static_cast<unsigned>(c.day));
            break;
        case 'R':
            p = PutTwoSeparated(p, static_cast<unsigned>(c.hour), ':',
                                static_cast<unsigned>(c.minute));
            break;
        case 's':
            p = PutSigned(p, subject.Zone().epochSeconds);
            break;
        case 'z':
            p = PutUtcOffset(p, subject.Zone().utcOffsetSeconds);
            break;
        case 'Z':
            // Any length: through Append, which makes room for it.
            out.Append(subject.Zone().abbreviation);
            return;
        case '%':
            *p++ = '%';
            break;
        default:
            // Unknown codes are kept as typed rather than dropped.
            *p++ = '%';
            *p++ = code;
            break;
    }
    out.Commit(p);
}

}  // namespace

CString COleDateTime::Format(LPCTSTR lpszFormat) const {
    const auto ms = ToLinearMs();
    if (!ms || !lpszFormat)
        return CString();
    FormatSubject subject{DecomposeMs(*ms), std::nullopt};
    FormatOutput out;
    for (const char* p = lpszFormat; *p; ++p) {
        if (*p != '%') {
            out.Put(*p);
            continue;
        }
        bool pad = true;
        if (p[1] == '#') {
            pad = false;
            ++p;
        }
        if (!p[1]) {
            out.Put('%');
            break;
        }
        PutCode(out, *++p, pad, subject);
    }
    return out.Take();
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
