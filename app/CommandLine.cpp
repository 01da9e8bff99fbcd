#include "app/CommandLine.h"

#include "app/VersionInfo.h"

namespace vantrell {

CommandLine ParseCommandLine(const std::vector<std::string_view>& args) {
    CommandLine result;
    for (std::string_view arg : args) {
        if (arg == "--version" || arg == "-V") {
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

std::string HelpText() {
    return "Usage: vantrell [--version | --help]\n"
           "\n"
           "Opens the Vantrell demonstration dialog on the X display named by DISPLAY: a date\n"
           "field and a time field that understand plain English (\"christmas\", \"2 weeks from\n"
           "now\", \"last sunday\", \"noon\", \"half past 7\"). Leave a field with Tab or a click\n"
           "and its text becomes a date (mm/dd/yyyy) or a time (hh:mm AM/PM).\n"
           "\n"
           "  --version, -V   print the version block and exit\n"
           "  --help, -h      print this text and exit\n"
           "\n"
           "Set VANTRELL_TRACE=text to have every change of a window's text written to standard\n"
           "error. Set VANTRELL_NOW='YYYY-MM-DD HH:MM:SS' to start the clock that relative\n"
           "phrases are read from at that moment instead of now.\n";
}

}  // namespace vantrell
