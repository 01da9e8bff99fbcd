// vantrell-parse: plain-English dates and times on the command line, like `date -d`.
//
//   vantrell-parse [--mode date|time|both] [--now 'YYYY-MM-DD HH:MM:SS'] [--format FMT]
//                  [--json] [--hour-rule 0-3] [--morning-start 1-11] [PHRASE ...]
//
// Without phrases it reads one phrase per line from standard input and answers each with one
// flushed line, so that it can run as a co-process.

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/NaturalDateTime.h"
#include "platform/datetime/Clock.h"
#include "platform/datetime/LocalMomentText.h"

namespace {

constexpr const char* kVersion = "1.0.0.1";

constexpr const char* kUsage =
    "Usage: vantrell-parse [OPTION]... [PHRASE]...\n"
    "Turn plain-English dates and times (\"christmas\", \"2 weeks from now\", \"half past 7\")\n"
    "into calendar values. Without PHRASE, read one phrase per line from standard input and\n"
    "write one line for each, flushed at once.\n"
    "\n"
    "  --mode date|time|both   what to read: a date, a time of day, or either (default both)\n"
    "  --now 'YYYY-MM-DD[ HH:MM[:SS]]'\n"
    "                          the reference moment of relative phrases (default: the local\n"
    "                          time; a bare date means midnight)\n"
    "  --format FMT            output format (default '%Y-%m-%d %H:%M:%S'); codes %Y %y %m %d\n"
    "                          %H %I %M %S %p %B %b %A %a %j %w %%\n"
    "  --json                  one JSON object per line: input, status, ISO 8601 value\n"
    "  --hour-rule N           how a bare hour is read: 0 below 7 is afternoon (default),\n"
    "                          1 upcoming, 2 below the morning-start hour, 3 24-hour\n"
    "  --morning-start H       first morning hour for --hour-rule 2 (1-11, default 7)\n"
    "  --help                  show this help and exit\n"
    "  --version               show the version and exit\n"
    "\n"
    "Each line is the formatted value, 'invalid' for a recognised phrase without a valid value\n"
    "(such as the clock number 799), or 'unrecognized'.\n"
    "Exit status: 0 when every phrase gave a valid value, 1 otherwise, 2 for a usage error.\n";

struct Options {
    DWORD flags = 0;
    std::string format = "%Y-%m-%d %H:%M:%S";
    bool json = false;
    int hourRule = 0;
    int morningStart = 7;
    std::vector<std::string> phrases;
};

struct UsageError {
    std::string message;
};

std::optional<int> SmallNumber(std::string_view text, std::size_t digits) {
    if (text.size() != digits)
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<int> IntInRange(std::string_view text, int low, int high) {
    if (text.empty() || text.size() > 2)
        return std::nullopt;
    const auto n = SmallNumber(text, text.size());
    if (!n || *n < low || *n > high)
        return std::nullopt;
    return n;
}

// Accepts "--name value" and "--name=value".
Options ParseArguments(int argc, char** argv, bool& exitNow) {
    Options options;
    bool phrasesOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (phrasesOnly || arg.size() < 2 || arg.substr(0, 2) != "--") {
            options.phrases.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            phrasesOnly = true;
            continue;
        }
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        if (const auto eq = arg.find('='); eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        const auto value = [&]() -> std::string_view {
            if (inlineValue)
                return *inlineValue;
            if (i + 1 >= argc)
                throw UsageError{"option '" + std::string(name) + "' needs a value"};
            return argv[++i];
        };
        if (name == "--help" || name == "--version") {
            if (inlineValue)
                throw UsageError{"option '" + std::string(name) + "' takes no value"};
            std::cout << (name == "--help" ? kUsage
                                           : std::string("vantrell-parse ") + kVersion + "\n");
            exitNow = true;
            return options;
        }
        if (name == "--json") {
            if (inlineValue)
                throw UsageError{"option '--json' takes no value"};
            options.json = true;
        } else if (name == "--mode") {
            const std::string_view mode = value();
            if (mode == "date") {
                options.flags = VAR_DATEVALUEONLY;
            } else if (mode == "time") {
                options.flags = VAR_TIMEVALUEONLY;
            } else if (mode == "both") {
                options.flags = 0;
            } else {
                throw UsageError{"invalid mode '" + std::string(mode) + "' (date, time or both)"};
            }
        } else if (name == "--now") {
            const std::string_view text = value();
            const auto moment = vantrell::ParseLocalMoment(text);
            if (!moment)
                throw UsageError{"invalid reference moment '" + std::string(text) +
                                 "' (YYYY-MM-DD HH:MM:SS, years 100 to 9999)"};
            vantrell::Clock::SetFixed(*moment);
        } else if (name == "--format") {
            options.format = value();
        } else if (name == "--hour-rule") {
            const std::string_view text = value();
            const auto rule = IntInRange(text, 0, 3);
            if (!rule)
                throw UsageError{"invalid hour rule '" + std::string(text) + "' (0 to 3)"};
            options.hourRule = *rule;
        } else if (name == "--morning-start") {
            const std::string_view text = value();
            const auto hour = IntInRange(text, 1, 11);
            if (!hour)
                throw UsageError{"invalid morning-start hour '" + std::string(text) +
                                 "' (1 to 11)"};
            options.morningStart = *hour;
        } else {
            throw UsageError{"unknown option '" + std::string(name) + "'"};
        }
    }
    return options;
}

// A JSON string literal. Bytes above 127 are escaped one by one, so the output is valid JSON
// (and ASCII) whatever the input's encoding.
std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", byte);
            out += buffer;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Parses one phrase and prints its line; true when the value is valid.
bool Answer(const Options& options, const std::string& phrase) {
    CNaturalDateTime value;
    value.SetHourRule(options.hourRule);
    value.SetMorningStartHour(options.morningStart);
    const BOOL parsed = value.ParseDateTime(phrase.c_str(), options.flags, LANG_USER_DEFAULT);
    const bool valid = parsed && value.IsValid();
    const char* status = valid ? "valid" : parsed ? "invalid" : "unrecognized";
    std::string line;
    if (options.json) {
        line = "{\"input\":" + JsonString(phrase) + ",\"status\":\"" + status + "\",\"value\":";
        line += valid ? JsonString(value.Format("%Y-%m-%dT%H:%M:%S").View()) : "null";
        line += "}";
    } else {
        line = valid ? std::string(value.Format(options.format.c_str()).View()) : status;
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
    return valid;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        bool exitNow = false;
        options = ParseArguments(argc, argv, exitNow);
        if (exitNow)
            return 0;
    } catch (const UsageError& error) {
        std::cerr << "vantrell-parse: " << error.message << "\n"
                  << "Try 'vantrell-parse --help' for more information.\n";
        return 2;
    }

    bool allValid = true;
    if (!options.phrases.empty()) {
        for (const std::string& phrase : options.phrases)
            allValid = Answer(options, phrase) && allValid;
        return allValid ? 0 : 1;
    }
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        allValid = Answer(options, line) && allValid;
    }
    return allValid ? 0 : 1;
}
