#include "app/DemoApp.h"

#include "app/MainDialog.h"

CDemoApp::CDemoApp() : CWinApp(nullptr) {}

BOOL CDemoApp::InitInstance() {
    AfxEnableControlContainer();
    Enable3dControls();

    CMainDialog dlg;
    dlg.SetGrammar(m_grammar);
    m_pMainWnd = &dlg;
    dlg.DoModal();
    // The dialog object ends with this function; nothing may find it through the application.
    m_pMainWnd = nullptr;
    // The program ends here instead of entering the application's own message loop.
    return FALSE;
}
