#pragma once
// The text clipboard and the primary selection as the controls see them. It forwards to the display
// back end that the window layer runs on; without one (a test of a control alone) it keeps the text
// in-process.

#include "platform/text/CString.h"

namespace vantrell {

class Clipboard {
public:
    static void SetText(const CString& text);
    // False when the clipboard holds no text.
    static bool GetText(CString& text);
    // The text a person selected last, which a middle click pastes (the desktop's primary
    // selection where it has one).
    static void SetPrimaryText(const CString& text);
    static bool GetPrimaryText(CString& text);
};

}  // namespace vantrell
