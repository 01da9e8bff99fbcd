#pragma once
// The text clipboard as the controls see it. It forwards to the display back end that the
// window layer runs on; without one (a test of a control alone) it keeps the text in-process.

#include "platform/text/CString.h"

namespace vantrell {

class Clipboard {
public:
    static void SetText(const CString& text);
    // False when the clipboard holds no text.
    static bool GetText(CString& text);
};

}  // namespace vantrell
