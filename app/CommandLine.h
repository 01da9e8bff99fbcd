#pragma once
// What `vantrell` is asked to do by its arguments. The program itself takes no input from the
// command line; the arguments only ask for its version or for a short usage text.

#include <string>
#include <string_view>
#include <vector>

namespace vantrell {

struct CommandLine {
    enum class Action { Run, Version, Help, Error };
    Action action = Action::Run;
    std::string error;  // set for Action::Error
};

CommandLine ParseCommandLine(const std::vector<std::string_view>& args);

// `vantrell --version`: the product name and the version block, one fact a line.
std::string VersionText();
// `vantrell --help`.
std::string HelpText();

}  // namespace vantrell
