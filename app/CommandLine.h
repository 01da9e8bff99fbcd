#pragma once
// What `vantrell` is asked to do by its arguments: its version, a short usage text, or the
// grammar its fields read with.

#include <string>
#include <string_view>
#include <vector>

#include "core/NaturalDateTime.h"

namespace vantrell {

struct CommandLine {
    enum class Action { Run, Version, Help, Error };
    Action action = Action::Run;
    std::string error;  // set for Action::Error
    // --grammar seed|extended: the exact grammar, or the exact grammar and its extension.
    core::Grammar grammar = core::Grammar::Extended;
};

CommandLine ParseCommandLine(const std::vector<std::string_view>& args);

// `vantrell --version`: the product name and the version block, one fact a line.
std::string VersionText();
// `vantrell --help`.
std::string HelpText();

}  // namespace vantrell
