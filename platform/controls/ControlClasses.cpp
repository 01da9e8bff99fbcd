#include "platform/controls/ControlClasses.h"

#include "platform/controls/ButtonControl.h"
#include "platform/controls/DialogManager.h"
#include "platform/controls/EditControl.h"
#include "platform/controls/StaticControl.h"
#include "platform/controls/WindowChrome.h"
#include "platform/drawing/GdiTypes.h"
#include "platform/windows/WinApi.h"

namespace vantrell {

void RegisterControlClass(const char* name, WNDPROC proc, UINT style, HCURSOR cursor,
                          UINT_PTR background) {
    WNDCLASS existing;
    if (GetClassInfo(nullptr, name, &existing))
        return;
    WNDCLASS wc;
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hCursor = cursor;
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    RegisterClass(&wc);
}

void EnsureControlClasses() {
    InstallFramePainter();
    RegisterControlClass(kEditClass, EditWindowProc, CS_DBLCLKS, LoadCursor(nullptr, IDC_IBEAM), 0);
    RegisterControlClass(kButtonClass, ButtonWindowProc, CS_DBLCLKS, nullptr, 0);
    RegisterControlClass(kStaticClass, StaticWindowProc, 0, nullptr, 0);
    RegisterControlClass(kDialogClass, DialogWindowProc, CS_SAVEBITS | CS_DBLCLKS, nullptr,
                         COLOR_BTNFACE + 1);
}

}  // namespace vantrell
