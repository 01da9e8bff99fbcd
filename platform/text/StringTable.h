#pragma once
// The program's string resources: numbered texts registered once at start-up and read with
// LoadString. A missing number reads as an empty text, never as an error.

#include "platform/text/CString.h"

namespace vantrell {

class StringTable {
public:
    static void Register(UINT id, const CString& text);
    // False and `text` emptied when no string has that number.
    static bool Load(UINT id, CString& text);
    static void Clear();
};

}  // namespace vantrell
