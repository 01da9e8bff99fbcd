/*
 * Returns one constant block that lives for the whole run; its values match the fields of
 * VersionInfo by position.
 */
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
        kLegalNotice,
    };
    return kVersion;
}

}  // namespace vantrell
