#include "app/DemoApp.h"

#include "app/MainDialog.h"

CDemoApp::CDemoApp() : CWinApp(nullptr) {}

BOOL CDemoApp::InitInstance() {
    AfxEnableControlContainer();
    Enable3dControls();

    CMainDialog dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    // The dialog is gone; the program ends instead of entering the application's message loop.
    m_pMainWnd = nullptr;
    return FALSE;
}
