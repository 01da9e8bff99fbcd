#pragma once
// The program's dialog layouts, registered by number at start-up and looked up when a dialog
// is created from its template id.

#include "platform/controls/DialogTemplate.h"

namespace vantrell {

class DialogResources {
public:
    static void Register(UINT id, DialogTemplate layout);
    // Null when no layout has that number.
    static const DialogTemplate* Find(UINT id);
    static void Clear();
};

}  // namespace vantrell
