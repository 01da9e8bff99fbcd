/*
 * Turns the arguments into one action and a grammar, and composes the version and help texts.
 * Nothing here prints or exits: the caller gets a CommandLine to switch on and strings to write
 * out. The first bad argument ends the parse with Error and a message. Otherwise the last of
 * --version and --help wins, and so does the last grammar given.
 */
#include "app/CommandLine.h"

#include "app/VersionInfo.h"

namespace vantrell {

// Expects the arguments without the program name. An empty list gives the defaults, Run with the
// extended grammar. Parsing goes on after --version or --help, so "--version --bogus" ends as
// Error and not as Version.
CommandLine ParseCommandLine(const std::vector<std::string_view>& args) {
    CommandLine result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // substr shortens itself on a short argument, so the prefix test needs no length check.
        if (arg == "--grammar" || arg.substr(0, 10) == "--grammar=") {
            std::string_view value;
            // "--grammar" has 9 characters, so a longer argument must have matched "--grammar="
            // and its value starts at 10. With nothing after the equals sign the value is empty
            // and is reported as an invalid grammar below.
            if (arg.size() > 9) {
                value = arg.substr(10);
            } else if (i + 1 < args.size()) {
                // Moves the loop past the value so that it is not read as an option. "--grammar
                // --help" therefore complains about the grammar '--help'.
                value = args[++i];
            } else {
                result.action = CommandLine::Action::Error;
                result.error = "option '--grammar' needs a value (seed or extended)";
                return result;
            }
            if (value == "seed") {
                result.grammar = vantrell::core::Grammar::Seed;
            } else if (value == "extended") {
                result.grammar = vantrell::core::Grammar::Extended;
            } else {
                result.action = CommandLine::Action::Error;
                result.error = "invalid grammar '" + std::string(value) + "' (seed or extended)";
                return result;
            }
        } else if (arg == "--version" || arg == "-V") {
            result.action = CommandLine::Action::Version;
        } else if (arg == "--help" || arg == "-h") {
            result.action = CommandLine::Action::Help;
        } else {
            result.action = CommandLine::Action::Error;
            result.error = "unknown argument '" + std::string(arg) + "'";
            return result;
        }
    }
    return result;
}

std::string VersionText() {
    const VersionInfo& v = ProgramVersion();
    std::string text;
    text += std::string(v.productName) + " " + std::to_string(v.productVersion[0]) + "." +
            std::to_string(v.productVersion[1]) + "." + std::to_string(v.productVersion[2]) + "." +
            std::to_string(v.productVersion[3]) + "\n";
    text += "FileVersion: " + std::string(v.fileVersionText) + "\n";
    text += "ProductVersion: " + std::string(v.productVersionText) + "\n";
    text += "FileDescription: " + std::string(v.fileDescription) + "\n";
    text += "InternalName: " + std::string(v.internalName) + "\n";
    text += "OriginalFilename: " + std::string(v.originalFilename) + "\n";
    text += "ProductName: " + std::string(v.productName) + "\n";
    text += "LegalCopyright: " + std::string(v.legalCopyright) + "\n";
    return text;
}

// Written by hand and not derived from the parser, so a new option has to be added both here and
// in ParseCommandLine.
std::string HelpText() {
    return "Usage: vantrell [--grammar seed|extended] [--version | --help]\n"
           "\n"
           "Opens the Vantrell demonstration dialog on the X display named by DISPLAY: a date\n"
           "field and a time field that understand plain English (\"christmas\", \"2 weeks from\n"
           "now\", \"last sunday\", \"noon\", \"half past 7\"). Leave a field with Tab or a click\n"
           "and its text becomes a date (mm/dd/yyyy) or a time (hh:mm AM/PM).\n"
           "\n"
           "  --grammar seed|extended\n"
           "                  the phrases the fields read: exactly the original grammar (seed),\n"
           "                  or that and the wider phrases people type (extended, the default;\n"
           "                  \"tomorrow at 3pm\", \"in a week\", \"end of next month\")\n"
           "  --version, -V   print the version block and exit\n"
           "  --help, -h      print this text and exit\n"
           "\n"
           "Set VANTRELL_TRACE=text to have every change of a window's text written to standard\n"
           "error. Set VANTRELL_NOW='YYYY-MM-DD HH:MM:SS' to start the clock that relative\n"
           "phrases are read from at that moment instead of now.\n";
}

}  // namespace vantrell
