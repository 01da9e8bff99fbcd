#pragma once
// What vantrell-parse is asked to do, read from its arguments.

#include <string>
#include <vector>

#include "vantrell/vantrell.h"

namespace vantrell::cli {

// Where phrases come from, in the order the arguments give them.
struct Source {
    enum class Kind { Phrase, StandardInput, File };
    Kind kind = Kind::Phrase;
    std::string text;  // the phrase, or the file's name
};

struct Settings {
    vantrell::Options parse;
    std::string format = "%Y-%m-%d %H:%M:%S";
    bool formatGiven = false;  // by --format or +FORMAT
    bool json = false;
    bool explain = false;
    std::vector<Source> sources;  // none: standard input
};

struct CommandLine {
    enum class Action { Run, Help, Version };
    Action action = Action::Run;
    Settings settings;
};

struct UsageError {
    std::string message;
};

// Throws UsageError for arguments that make no sense.
CommandLine ParseCommandLine(int argc, const char* const* argv);

extern const char* const kUsage;

}  // namespace vantrell::cli
