#pragma once
// VANTRELL_TRACE=text: each time a window's text is set, one line on standard error,
//     text id=<control id> "<text>"
// A debugging aid that stays in the product: it is how end-to-end tests read what a field
// holds without looking at pixels.

#include "platform/windows/WindowRecord.h"

namespace vantrell {

void TraceWindowText(const WindowRecord& window);

}  // namespace vantrell
