// The time grammar: "now", "noon" and "midnight", bare clock numbers, o'clock phrases, counted
// offsets from the present, and minutes before or after another time phrase.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/NaturalDateTime.h"
#include "core/PhraseParser.h"
#include "platform/text/AsciiText.h"

using namespace vantrell;
using namespace vantrell::core;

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

static_assert(std::all_of(std::begin(kOffsetPrefixes), std::end(kOffsetPrefixes),
                          [](const OffsetPrefix& p) {
                              return p.prefix.size() == static_cast<std::size_t>(p.skip) + 1 &&
                                     p.prefix.back() == ' ' && p.prefix[p.prefix.size() - 2] != ' ';
                          }),
              "each prefix is its words and one blank");

// StartsWithNoCase(rest, p.prefix): the words of the prefix, then white space or the end (the
// prefix's trailing blank may be missing). Its last letter is compared first: of the three
// MINUTES forms only the one written is compared in full.
bool StartsWithPrefix(std::string_view rest, const OffsetPrefix& p) {
    const auto words = static_cast<std::size_t>(p.skip);
    return rest.size() >= words && AsciiToUpper(rest[words - 1]) == p.prefix[words - 1] &&
           SameNoCase(rest.substr(0, words), p.prefix.substr(0, words)) &&
           (rest.size() == words || IsAsciiWhiteSpace(rest[words]));
}

// The first letters of the prefixes, as bits from A: a rest that begins with none of them is
// turned down without a walk over the table.
constexpr std::uint32_t kOffsetPrefixLeads = [] {
    std::uint32_t leads = 0;
    for (const OffsetPrefix& p : kOffsetPrefixes)
        leads |= 1u << (p.prefix.front() - 'A');
    return leads;
}();

constexpr bool MayLeadOffsetPrefix(char upper) {
    return upper >= 'A' && upper <= 'Z' && ((kOffsetPrefixLeads >> (upper - 'A')) & 1u) != 0;
}

constexpr std::string_view kOClockForms[] = {"OCLOCK", "O'CLOCK", "O CLOCK"};

struct OffsetFromNow {
    std::string_view suffix;
    int minutesPerUnit;
};

constexpr OffsetFromNow kOffsetsFromNow[] = {
    {"MINUTES FROM NOW", 1},
    {"HOURS FROM NOW", 60},
    {"MINUTES AGO", -1},
    {"HOURS AGO", -60},
};

// The last two characters of the number written after "00", as the clock text takes it: 7 is
// "07", 123 is "23", -5 is "-5".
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

// Two characters that are both digits, as a number; -1 otherwise.
int TwoDigits(const char* two) {
    if (!IsAsciiDigit(two[0]) || !IsAsciiDigit(two[1]))
        return -1;
    return (two[0] - '0') * 10 + (two[1] - '0');
}

// The clock time HH:MM built from the last two characters of each number, as the standard
// parser reads it: valid on the zero date for hours 0 to 23 and minutes 0 to 59, invalid
// otherwise (the day count left as it was). The phrase was a clock time either way.
void SetClock(int hour, int minutes, COleDateTime& out) {
    char hh[2];
    char mm[2];
    LastTwoCharacters(hour, hh);
    LastTwoCharacters(minutes, mm);
    const int h = TwoDigits(hh);
    const int m = TwoDigits(mm);
    if (h < 0 || m < 0 || h > 23 || m > 59) {
        out.SetStatus(COleDateTime::invalid);
        return;
    }
    out.SetTime(h, m, 0);
}

// Whole-text match, ignoring case: the text is upper case, the literal too.
bool Is(std::string_view text, std::string_view literal) {
    return EqualsUpper(text, literal);
}

}  // namespace

bool vantrell::core::ParseSeedTime(ParseContext& ctx, const Phrase& phrase, COleDateTime& out) {
    const COleDateTime& now = ctx.Now();
    out = now;
    const ParseDepth depth(ctx);
    if (!depth.WithinLimit())
        return false;
    const std::string_view s = phrase.Text();

    if (Is(s, "NOW")) {
        ctx.SetRule(Rule::TimeWord);
        return true;
    }
    if (Is(s, "NOON")) {
        out.SetTime(12, 0, 0);
        ctx.SetRule(Rule::TimeWord);
        return true;
    }
    if (Is(s, "MIDNIGHT")) {
        out.SetTime(0, 0, 0);
        ctx.SetRule(Rule::TimeWord);
        return true;
    }

    const auto clock = [&](int h, int minutes, ClockForm form, Rule rule) {
        h = AdjustHour(h, form, ctx.HourRule(), now.GetHour(), ctx.MorningStart());
        SetClock(h, minutes, out);
        ctx.SetRule(rule);
        return true;
    };

    // Both numeric forms begin with a digit or a minus sign (the count word may also be set off
    // by white space in front of it): any other first character turns them down without a
    // search for the first blank.
    const char opening = s.empty() ? '\0' : s.front();
    const bool mayBeNumeric = IsAsciiDigit(opening) || opening == '-' || IsAsciiWhiteSpace(opening);

    if (mayBeNumeric && phrase.IsNumeric()) {
        if (s.size() == 3)
            return clock(TextToInt(s.substr(0, 1)), TextToInt(s.substr(1)), ClockForm::ThreeDigits,
                         Rule::ClockNumber);
        if (s.size() == 4)
            return clock(TextToInt(s.substr(0, 2)), TextToInt(s.substr(2)), ClockForm::FourDigits,
                         Rule::ClockNumber);
        return clock(TextToInt(s), 0, ClockForm::OtherNumber, Rule::ClockNumber);
    }

    // The count of the forms below is the word in front of the first blank; looked for only by
    // a form that matched, as a long phrase would search most of its text for the blank.
    const auto firstWord = [s] { return AtFirstBlank(s).before; };
    // Every o'clock form holds CLOCK, from the third character on. A long phrase asks its
    // token array, which has looked once for all its tails.
    const core::PhraseShared* shared = phrase.Shared();
    const bool mayHoldClock =
        s.size() >= 8 &&
        (phrase.Size() > 32 && shared
             ? shared->LastClock() != core::PhraseShared::kNoClock &&
                   shared->LastClock() >= static_cast<std::size_t>(s.data() - shared->base) + 3
             : s.find("CLOCK", 3) != std::string_view::npos);
    if (mayHoldClock) {
        for (const std::string_view form : kOClockForms) {
            const std::size_t at = s.find(form);
            if (at != std::string_view::npos && at >= 2) {
                ctx.NoteCountAt(s);
                return clock(TextToInt(firstWord()), 0, ClockForm::OClock, Rule::OClock);
            }
        }
    }

    // Every offset from the present ends in AGO or NOW.
    const Keyword last = phrase.LastKeyword();
    if (last == Keyword::Ago || last == Keyword::Now) {
        for (const OffsetFromNow& o : kOffsetsFromNow) {
            if (!EndsWithUpper(s, o.suffix))
                continue;
            // A count beyond int saturates; its span then leaves the range and the value is
            // invalid.
            const long long minutes =
                static_cast<long long>(TextToInt(firstWord())) * o.minutesPerUnit;
            out = now + COleDateTimeSpan(static_cast<double>(minutes) / 1440.0);
            ctx.NoteCountAt(s);
            ctx.SetRule(Rule::TimeOffsetFromNow);
            return true;
        }
    }

    // The word in front of the first blank is numeric (as FirstWordIsNumeric tells).
    if (mayBeNumeric && phrase.FirstWordIsNumeric()) {
        const BlankSplit first = AtFirstBlank(s);
        const int n = TextToInt(first.before);
        const std::string_view rest = TrimWhiteSpace(first.after);
        // Each prefix begins with a letter that the rest must begin with.
        const char lead = rest.empty() ? '\0' : AsciiToUpper(rest.front());
        if (!MayLeadOffsetPrefix(lead))
            return false;
        for (const OffsetPrefix& p : kOffsetPrefixes) {
            if (!StartsWithPrefix(rest, p))
                continue;
            // Counts of 1 to 58 are read.
            if (n >= 59 || n <= 0) {
                ctx.Refuse();
                return false;
            }
            COleDateTime inner;
            const std::size_t skip = std::min<std::size_t>(p.skip, rest.size());
            const TimeOffsetLevel offset(ctx);
            if (!ParseSubPhrase(ctx, phrase.Tail(rest.substr(skip)), ParseMode::Time, inner))
                return false;
            COleDateTimeSpan span;
            span.SetDateTimeSpan(0, 0, p.sign * n, 0);
            out = inner + span;
            ctx.SetOuterRule(Rule::MinutesBeforeOrAfter);
            return true;
        }
        return false;
    }

    if (StartsWithNoCase(s, "HALF PAST ")) {
        COleDateTime inner;
        const TimeOffsetLevel offset(ctx);
        if (!ParseSubPhrase(ctx, phrase.Tail(s.substr(std::min<std::size_t>(10, s.size()))),
                            ParseMode::Time, inner))
            return false;
        out = inner + COleDateTimeSpan(0, 0, 30, 0);
        ctx.SetOuterRule(Rule::HalfPast);
        return true;
    }
    return false;
}

BOOL CNaturalDateTime::ParseTimePhrase(LPCTSTR lpszText, COleDateTime& out) {
    ParseContext ctx = MakeContext();
    const std::string upper(TrimText(lpszText, TRUE).View());
    const PhraseTokens phrase(upper);
    return ParsePhrase(ctx, phrase.View(), ParseMode::Time, out) ? TRUE : FALSE;
}
