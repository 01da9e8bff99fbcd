/*
 * Turns the program's arguments into a CommandLine in one pass from left to right, and holds the
 * help text. The order of the tests matters: after "--" everything is a phrase, then come the
 * short forms and a trailing +FORMAT, then phrases, and only what is left is taken apart as a long
 * option. Settings are written as they are met, so a repeated option overrides the earlier one,
 * while sources add up in order. Bad arguments end the pass through Fail, which throws UsageError.
 */
#include "tools/parse/CommandLine.h"

#include <optional>
#include <string_view>

#include "platform/datetime/LocalMomentText.h"

namespace vantrell::cli {

// The defaults and limits named here, such as 0 to 3 and 1 to 11, are plain text. Changing one in
// the parser or in Settings means changing it here too.
const char* const kUsage =
    "Usage: vantrell-parse [OPTION]... [PHRASE|-]... [+FORMAT]\n"
    "Turn plain-English dates and times (\"christmas\", \"2 weeks from now\",\n"
    "\"half past 7\") into calendar values, one answer line for each phrase.\n"
    "Without PHRASE, or for '-', read one phrase per line from standard input;\n"
    "when that is not a regular file, each answer is written at once, so that\n"
    "the program can run as a co-process.\n"
    "\n"
    "  -f, --file FILE         read one phrase per line from FILE ('-': standard\n"
    "                          input)\n"
    "      --mode date|time|both\n"
    "                          read a date, a time of day, or either (default)\n"
    "      --grammar seed|extended\n"
    "                          seed: only the original phrase shapes, each answer\n"
    "                          fixed for ever; extended (default): also \"in a\n"
    "                          week\", \"tomorrow at 3pm\", \"end of the month\" ...\n"
    "      --now 'YYYY-MM-DD[ HH:MM[:SS]]'\n"
    "                          the reference moment of relative phrases (default:\n"
    "                          the local time; a bare date means midnight)\n"
    "      --format FORMAT, +FORMAT\n"
    "                          output format, default '%Y-%m-%d %H:%M:%S'; codes\n"
    "                          as strftime: %Y %m %d %H %M %S %p %A %B %j %F %T\n"
    "                          %s %z %% and more; no newline\n"
    "      --json              one JSON object per line: input, status, value\n"
    "                          (ISO 8601; only for an answer with a date), date and\n"
    "                          time as the mode reads them, text (through --format or\n"
    "                          +FORMAT, when given)\n"
    "      --explain           add the rule that read each phrase: after a tab,\n"
    "                          or in JSON as \"rule\"\n"
    "      --hour-rule N       how a bare hour is read: 0 below 7 is afternoon\n"
    "                          (default), 1 upcoming, 2 below the morning-start\n"
    "                          hour, 3 24-hour\n"
    "      --morning-start H   first morning hour for --hour-rule 2 (1-11,\n"
    "                          default 7)\n"
    "  -h, --help              show this help and exit\n"
    "  -V, --version           show the version and exit\n"
    "      --                  every later argument is a phrase\n"
    "\n"
    "Each answer is the formatted value, 'invalid' for a recognised phrase\n"
    "without a valid value (such as the clock number 799), 'unrecognized', or\n"
    "'invalid input' for an input line holding a NUL byte or longer than 4 MiB.\n"
    "In JSON, input bytes that are not UTF-8 come back as the \\u00XX escapes of\n"
    "their values.\n"
    "\n"
    "Exit status:\n"
    "  0  every phrase gave a valid value\n"
    "  1  some phrase gave no valid value\n"
    "  2  usage error\n"
    "  3  input or output error (an unreadable file, a failed write); output\n"
    "     stops at the first failed write\n";

namespace {

// Gives the number when it lies between low and high, both included, and nothing otherwise. The
// length is tested first, so ParseFixedDigits is asked for one or two digits; "007" is refused for
// its length, and "12" with a high of 11 for its value.
std::optional<int> IntInRange(std::string_view text, int low, int high) {
    if (text.empty() || text.size() > 2)
        return std::nullopt;
    const auto n = ParseFixedDigits(text, text.size());
    if (!n || *n < low || *n > high)
        return std::nullopt;
    return n;
}

// Since this does not return, callers can use a checked value right after the call. The exception
// also discards the half-filled CommandLine.
[[noreturn]] void Fail(std::string message) {
    throw UsageError{std::move(message)};
}

// Both ways of giving a format end here. formatGiven records that one was asked for, which the
// text alone cannot tell when it equals the default.
void SetFormat(Settings& settings, std::string_view format) {
    if (format.find('\n') != std::string_view::npos)
        Fail("the format may not hold a newline: each answer is one line");
    settings.format = format;
    settings.formatGiven = true;
}

}  // namespace

// Long options take "--name value" or "--name=value". A lone "-" and -f name inputs; any other
// argument that does not start with "--" is a phrase, so that "-5" stays a clock time.
CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    Settings& settings = line.settings;
    bool phrasesOnly = false;
    bool formatOption = false;
    // An optional and not an empty text, because a lone "+" gives a format too, an empty one.
    std::optional<std::string_view> plusFormat;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Tested before everything else, so that after "--" even "-", "-h" or a last "+%Y" is a
        // phrase.
        if (phrasesOnly) {
            settings.sources.push_back({Source::Kind::Phrase, std::string(arg)});
            continue;
        }
        // Has to come before the phrase test below, which would take a single dash for a phrase.
        if (arg == "-") {
            settings.sources.push_back({Source::Kind::StandardInput, {}});
            continue;
        }
        // Returns without looking at the rest, so a mistake further on goes unreported, while one
        // before this has already thrown.
        if (arg == "-h" || arg == "-V") {
            line.action = arg == "-h" ? CommandLine::Action::Help : CommandLine::Action::Version;
            return line;
        }
        if (arg == "-f") {
            if (i + 1 >= argc)
                Fail("option '-f' needs a value");
            // Takes the next argument whatever it looks like, so "-f --json" names a file called
            // --json; moving i keeps the loop from reading it again. "-fNAME" in one word does not
            // match and becomes a phrase.
            const std::string_view file = argv[++i];
            settings.sources.push_back(file == "-" ? Source{Source::Kind::StandardInput, {}}
                                                   : Source{Source::Kind::File, std::string(file)});
            continue;
        }
        // Only the last argument can be a format; an earlier "+%Y" falls through and becomes a
        // phrase. A last argument that an option has taken as its value does not get here.
        if (i == argc - 1 && arg.size() >= 1 && arg[0] == '+') {
            plusFormat = arg.substr(1);
            continue;
        }
        // An empty argument is a phrase too. Past this test the argument is known to start with
        // "--".
        if (arg.size() < 2 || arg.substr(0, 2) != "--") {
            settings.sources.push_back({Source::Kind::Phrase, std::string(arg)});
            continue;
        }
        if (arg == "--") {
            phrasesOnly = true;
            continue;
        }
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        // Splits at the first '=', so the value may hold others: "--format=a=b" gives the value
        // "a=b". "--format=" gives an empty value, which counts as given and leaves the next
        // argument alone.
        if (const auto eq = arg.find('='); eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        // Call this once per option: without an inline value, each call moves the loop's own i on
        // by one. The view it returns points into argv, so it stays valid after this round of the
        // loop.
        const auto value = [&]() -> std::string_view {
            if (inlineValue)
                return *inlineValue;
            if (i + 1 >= argc)
                Fail("option '" + std::string(name) + "' needs a value");
            return argv[++i];
        };
        // Refuses forms such as "--json=1", whose value would otherwise be dropped without a word.
        const auto flag = [&]() {
            if (inlineValue)
                Fail("option '" + std::string(name) + "' takes no value");
        };
        if (name == "--help" || name == "--version") {
            flag();
            line.action =
                name == "--help" ? CommandLine::Action::Help : CommandLine::Action::Version;
            return line;
        }
        if (name == "--json") {
            flag();
            settings.json = true;
        } else if (name == "--explain") {
            flag();
            settings.explain = true;
        } else if (name == "--file") {
            const std::string_view file = value();
            settings.sources.push_back(file == "-" ? Source{Source::Kind::StandardInput, {}}
                                                   : Source{Source::Kind::File, std::string(file)});
        } else if (name == "--mode") {
            const std::string_view mode = value();
            if (mode == "date") {
                settings.parse.mode = Mode::Date;
            } else if (mode == "time") {
                settings.parse.mode = Mode::Time;
            } else if (mode == "both") {
                settings.parse.mode = Mode::Both;
            } else {
                Fail("invalid mode '" + std::string(mode) + "' (date, time or both)");
            }
        } else if (name == "--grammar") {
            const std::string_view grammar = value();
            if (grammar == "seed") {
                settings.parse.grammar = Grammar::Seed;
            } else if (grammar == "extended") {
                settings.parse.grammar = Grammar::Extended;
            } else {
                Fail("invalid grammar '" + std::string(grammar) + "' (seed or extended)");
            }
        } else if (name == "--now") {
            const std::string_view text = value();
            const auto moment = ParseLocalMoment(text);
            if (!moment)
                Fail("invalid reference moment '" + std::string(text) +
                     "' (YYYY-MM-DD HH:MM:SS, years 100 to 9999)");
            settings.parse.now = DateTime{moment->year, moment->month,  moment->day,
                                          moment->hour, moment->minute, moment->second};
        } else if (name == "--format") {
            SetFormat(settings, value());
            // Kept apart from formatGiven, which is set for +FORMAT as well and so could not show
            // that both were used.
            formatOption = true;
        } else if (name == "--hour-rule") {
            const std::string_view text = value();
            const auto rule = IntInRange(text, 0, 3);
            if (!rule)
                Fail("invalid hour rule '" + std::string(text) + "' (0 to 3)");
            // The number becomes the enum value directly, so HourRule has to keep the numbering
            // that kUsage prints. The range test above keeps other numbers out.
            settings.parse.hour_rule = static_cast<HourRule>(*rule);
        } else if (name == "--morning-start") {
            const std::string_view text = value();
            const auto hour = IntInRange(text, 1, 11);
            if (!hour)
                Fail("invalid morning-start hour '" + std::string(text) + "' (1 to 11)");
            // Stored whichever hour rule is set, so the two options may come in either order.
            settings.parse.morning_start = *hour;
        } else {
            Fail("unknown option '" + std::string(name) + "'");
        }
    }
    // A repeated --format is allowed and the later one counts, but --format beside +FORMAT is
    // refused, even when both hold the same text.
    if (plusFormat) {
        if (formatOption)
            Fail("two output formats: give either --format or +FORMAT");
        SetFormat(settings, *plusFormat);
    }
    return line;
}

}  // namespace vantrell::cli
