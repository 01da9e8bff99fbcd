#include <charconv>
#include <cstring>
#include <string_view>

#include "core/NaturalDateTime.h"
#include "core/ParseDepthGuard.h"
#include "core/grammar/PhraseText.h"

namespace {

// The clock forms differ in when a bare hour below noon is moved to the afternoon.
enum class ClockForm { ThreeDigits, FourDigits, OtherNumber, OClock };

struct OffsetPrefix {
    std::string_view prefix;
    int skip;  // the prefix without its trailing blank
    int sign;  // -1 before the inner time, +1 after it
};

constexpr OffsetPrefix kOffsetPrefixes[] = {
    {"MINUTES TILL ", 12, -1},  {"TILL ", 4, -1},           {"TIL ", 3, -1},
    {"MINUTES UNTIL ", 13, -1}, {"UNTIL ", 5, -1},          {"MINUTES PAST ", 12, +1},
    {"PAST ", 4, +1},           {"MINUTES AFTER ", 13, +1}, {"AFTER ", 5, +1},
};

constexpr std::string_view kOClockForms[] = {"OCLOCK", "O'CLOCK", "O CLOCK"};

}  // namespace

namespace {

// The last two characters of the number written after "00", as the clock text takes it: 7 is
// "07", 123 is "23", -5 is "-5". Written in place, for the time grammar builds one per parse.
void LastTwoCharacters(int value, char* two) {
    char digits[16] = {'0', '0'};
    char* const end = std::to_chars(digits + 2, digits + sizeof digits, value).ptr;
    two[0] = end[-2];
    two[1] = end[-1];
}

int AdjustHour(int h, ClockForm form, int rule, int currentHour, int morningStart) {
    bool afternoon = false;
    if (form == ClockForm::OClock || rule == CNaturalDateTime::kHourRuleFixed) {
        afternoon = h < 7;
    } else if (rule == CNaturalDateTime::kHourRuleUpcoming) {
        afternoon = form == ClockForm::ThreeDigits ? h < currentHour : (h < 12 && h < currentHour);
    } else if (rule == CNaturalDateTime::kHourRuleCustom) {
        if (form == ClockForm::ThreeDigits)
            afternoon = h < morningStart;
        if (form == ClockForm::OtherNumber)
            afternoon = h < 12 && h < morningStart;
    }
    if (afternoon)
        h += 12;
    return h > 23 ? 23 : h;
}

}  // namespace

BOOL CNaturalDateTime::ParseTimePhrase(LPCTSTR lpszText, COleDateTime& out) {
    return ParseTrimmedTimePhrase(TrimText(lpszText, TRUE), out);
}

BOOL CNaturalDateTime::ParseTrimmedTimePhrase(const CString& s, COleDateTime& out) {
    const COleDateTime now = ReferenceMoment();
    out = now;
    const ParseDepthGuard depth(*this);
    if (!depth.WithinLimit())
        return FALSE;

    if (s.CompareNoCase("now") == 0)
        return TRUE;
    if (s.CompareNoCase("noon") == 0) {
        out.ParseDateTime("12:00 PM", 0, LANG_USER_DEFAULT);
        return TRUE;
    }
    if (s.CompareNoCase("midnight") == 0) {
        out.ParseDateTime("12:00 AM", 0, LANG_USER_DEFAULT);
        return TRUE;
    }

    // A clock time built as HH:MM from the last two digits of each number; the platform parse
    // decides its status (minutes such as 99 leave it invalid, yet the phrase was a clock time).
    const auto clock = [&](int h, int minutes, ClockForm form) {
        h = AdjustHour(h, form, m_nHourRule, now.GetHour(), m_nMorningStartHour);
        char text[5];
        LastTwoCharacters(h, text);
        text[2] = ':';
        LastTwoCharacters(minutes, text + 3);
        out.ParseDateTimeText(std::string_view(text, sizeof text), VAR_TIMEVALUEONLY);
        return TRUE;
    };

    if (IsNumeric(s)) {
        if (s.GetLength() == 3)
            return clock(TextToInt(s.Left(1)), TextToInt(s.Right(2)), ClockForm::ThreeDigits);
        if (s.GetLength() == 4)
            return clock(TextToInt(s.Left(2)), TextToInt(s.Right(2)), ClockForm::FourDigits);
        return clock(TextToInt(s), 0, ClockForm::OtherNumber);
    }

    const int firstBlank = s.Find(' ');
    const CString firstWord = firstBlank < 0 ? CString() : s.Left(firstBlank);

    for (const std::string_view form : kOClockForms) {
        const std::size_t at = s.View().find(form);
        if (at != std::string_view::npos && at >= 2)
            return clock(TextToInt(firstWord), 0, ClockForm::OClock);
    }

    struct Offset {
        std::string_view suffix;
        int hours;
        int minutes;
    };
    constexpr Offset kOffsets[] = {
        {"MINUTES FROM NOW", 0, 1},
        {"HOURS FROM NOW", 1, 0},
        {"MINUTES AGO", 0, -1},
        {"HOURS AGO", -1, 0},
    };
    for (const Offset& o : kOffsets) {
        if (!vantrell::phrase::EndsWith(s.View(), o.suffix))
            continue;
        // A count beyond int saturates; its span then leaves the range and the value is invalid.
        const long long minutes =
            static_cast<long long>(TextToInt(firstWord)) * (o.hours * 60 + o.minutes);
        out = now + COleDateTimeSpan(static_cast<double>(minutes) / 1440.0);
        return TRUE;
    }

    if (FirstWordIsNumeric(s)) {
        const int n = TextToInt(firstWord);
        CString rest = s.Mid(firstBlank + 1);
        rest.Trim();
        if (n >= 59 || n <= 0)
            return FALSE;
        for (const OffsetPrefix& p : kOffsetPrefixes) {
            if (!vantrell::phrase::StartsWith(rest.View(), p.prefix))
                continue;
            COleDateTime inner;
            if (!ParseTimePhrase(rest.Mid(p.skip), inner))
                return FALSE;
            COleDateTimeSpan span;
            span.SetDateTimeSpan(0, 0, p.sign * n, 0);
            out = inner + span;
            return TRUE;
        }
        return FALSE;
    }

    if (StartsWith(s, "HALF PAST ")) {
        COleDateTime inner;
        if (!ParseTimePhrase(s.Mid(10), inner))
            return FALSE;
        out = inner + COleDateTimeSpan(0, 0, 30, 0);
        return TRUE;
    }
    return FALSE;
}
