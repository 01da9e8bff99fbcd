#pragma once
// The natural-language date and time parser as a library: "christmas", "2 weeks from now",
// "last sunday", "half past 7", "tomorrow at 3pm".
//
//     vantrell::Options options;
//     options.mode = vantrell::Mode::Date;
//     vantrell::Result r = vantrell::parse("3rd thursday in november", options);
//     if (r) std::cout << vantrell::format(r, "%A %d %B %Y") << '\n';
//
// Everything here is a value type. parse() never throws for a text it cannot read, keeps no
// state between calls and may be called from any number of threads at once. The header needs
// C++17 and nothing but the standard library.

#include <optional>
#include <string>
#include <string_view>

namespace vantrell {

// What the text is read as: a calendar date (at midnight, or at the reference time of day for
// phrases that keep it, such as "tomorrow"), a clock time (on the zero date, 30 December 1899),
// or whichever the text is.
enum class Mode { Date, Time, Both };

// Seed: the exact grammar, every answer fixed for ever. Extended: the Seed grammar first, then
// the wider phrases people type ("in a week", "tomorrow at 3pm", "end of the month").
enum class Grammar { Seed, Extended };

// How a bare hour 1 to 11 ("5") is read.
enum class HourRule {
    Fixed,     // below 7 is afternoon
    Upcoming,  // an hour already passed today is afternoon
    Custom,    // below Options::morning_start is afternoon
    Literal,   // a 24-hour value
};

// A local civil date and time: no zone, as a person reads it off a wall clock.
struct DateTime {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

inline bool operator==(const DateTime& a, const DateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
           a.minute == b.minute && a.second == b.second;
}
inline bool operator!=(const DateTime& a, const DateTime& b) {
    return !(a == b);
}

struct Options {
    Mode mode = Mode::Both;
    Grammar grammar = Grammar::Extended;
    HourRule hour_rule = HourRule::Fixed;
    int morning_start = 7;  // 1 to 11, for HourRule::Custom
    // The moment relative phrases count from; the local time when empty. The clock is then read
    // at most once per parse. A moment that does not exist (30 February) counts as no moment:
    // relative phrases fail, absolute ones ("12/25/2002", "noon") still parse.
    std::optional<DateTime> now;
};

// (Not "Status": <X11/Xlib.h> defines that name as a macro, and this header must compile after
// any header of the platform, Xlib's and glib's included.)
enum class ParseStatus {
    Valid,         // value holds the answer
    Invalid,       // the text was read, but the value it names does not exist (the clock "799")
    Unrecognized,  // no phrase the grammar reads, or one it turns down ("february 30")
};

struct Result {
    ParseStatus status = ParseStatus::Unrecognized;
    DateTime value;    // meaningful when status is Valid
    std::string rule;  // the rule that read the text ("holiday: christmas"), chained by " > "

    explicit operator bool() const { return status == ParseStatus::Valid; }
    // A time-mode answer, or one that lies on the zero date, carries no calendar date.
    bool has_date() const {
        return status == ParseStatus::Valid &&
               !(value.year == 1899 && value.month == 12 && value.day == 30);
    }
};

Result parse(std::string_view text, const Options& options = {});

// The value through strftime-style codes (%Y %m %d %H %M %S %A %B %p %F %T ... and %%);
// empty for a result that is not Valid.
std::string format(const Result& result, std::string_view strftime_format);

// "1.0.0.1"
std::string_view version();

}  // namespace vantrell
