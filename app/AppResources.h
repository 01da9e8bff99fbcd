#pragma once
// The demonstration program's resources as data: the main dialog and the About box layouts,
// the string table, the application icon and the drop-down arrow bitmap. RegisterAppResources
// puts them where the dialogs, LoadString, LoadIcon and LoadBitmap look for them.

#include "platform/controls/DialogTemplate.h"
#include "platform/drawing/Icon.h"

namespace vantrell {

DialogTemplate MainDialogTemplate();   // IDD_MAIN
DialogTemplate AboutDialogTemplate();  // IDD_ABOUTBOX

// The icon pictures with their transparency (0xAARRGGBB).
IconImages AppIconImages();

// Registers everything; registering again replaces the earlier entries.
void RegisterAppResources();

}  // namespace vantrell
