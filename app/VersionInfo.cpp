#include "app/VersionInfo.h"

namespace vantrell {

const VersionInfo& ProgramVersion() {
    static constexpr VersionInfo kVersion = {
        {1, 0, 0, 1},
        {1, 0, 0, 1},
        "1, 0, 0, 1",
        "1, 0, 0, 1",
        "Vantrell MFC Application",
        "Vantrell",
        "Vantrell.EXE",
        "Vantrell Application",
        "Copyright (C) 2026 The Vantrell developers",
    };
    return kVersion;
}

}  // namespace vantrell
