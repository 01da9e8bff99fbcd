/*
 * Keeps the program's numbered texts in one process-wide map, which Register fills, or overwrites
 * for a repeated number, and CString::LoadString reads through Load.
 */
#include "platform/text/StringTable.h"

#include <unordered_map>

namespace vantrell {

namespace {

// Built on first use, so a static initialiser elsewhere can register texts.
std::unordered_map<UINT, CString>& Strings() {
    static std::unordered_map<UINT, CString> strings;
    return strings;
}

}  // namespace

void StringTable::Register(UINT id, const CString& text) {
    Strings()[id] = text;
}

bool StringTable::Load(UINT id, CString& text) {
    const auto it = Strings().find(id);
    if (it == Strings().end()) {
        text.Empty();
        return false;
    }
    text = it->second;
    return true;
}

void StringTable::Clear() {
    Strings().clear();
}

}  // namespace vantrell

BOOL CString::LoadString(UINT id) {
    return vantrell::StringTable::Load(id, *this) ? TRUE : FALSE;
}
