#pragma once
// The program's version block: what the file says about itself, and what `vantrell --version`
// prints.

#include <string_view>

namespace vantrell {

// The legal notice of the version block and the About box.
inline constexpr std::string_view kLegalNotice = "Copyright (C) 2026 Vantrell";

struct VersionInfo {
    int fileVersion[4];
    int productVersion[4];
    std::string_view fileVersionText;
    std::string_view productVersionText;
    std::string_view fileDescription;
    std::string_view internalName;
    std::string_view originalFilename;
    std::string_view productName;
    std::string_view legalCopyright;
};

const VersionInfo& ProgramVersion();

}  // namespace vantrell
