/*
 * Registers the edit, button, static and dialog window classes and installs the frame painter. A
 * class name that is already registered is left as it stands, which lets every creating function
 * call EnsureControlClasses first.
 */
#include "platform/controls/ControlClasses.h"

#include "platform/controls/ButtonControl.h"
#include "platform/controls/DialogManager.h"
#include "platform/controls/EditControl.h"
#include "platform/controls/StaticControl.h"
#include "platform/controls/WindowChrome.h"
#include "platform/drawing/GdiTypes.h"
#include "platform/windows/WinApi.h"

namespace vantrell {

namespace {

void Register(const char* name, WNDPROC proc, UINT style, HCURSOR cursor, UINT_PTR background) {
    WNDCLASS existing;
    if (GetClassInfo(nullptr, name, &existing))
        return;
    WNDCLASS wc;
    wc.style = style;
    wc.lpfnWndProc = proc;
    // Room for one pointer at offset 0, the word that ControlStateOf and the dialog's StateOf
    // read.
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hCursor = cursor;
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    RegisterClass(&wc);
}

}  // namespace

void EnsureControlClasses() {
    InstallFramePainter();
    Register(kEditClass, EditWindowProc, CS_DBLCLKS, LoadCursor(nullptr, IDC_IBEAM), 0);
    Register(kButtonClass, ButtonWindowProc, CS_DBLCLKS, nullptr, 0);
    Register(kStaticClass, StaticWindowProc, 0, nullptr, 0);
    // The background is a system colour index plus one, so that index 0 stays distinct from no
    // background.
    Register(kDialogClass, DialogWindowProc, CS_SAVEBITS | CS_DBLCLKS, nullptr, COLOR_BTNFACE + 1);
}

}  // namespace vantrell
