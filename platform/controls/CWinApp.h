#pragma once
// The application object: one per program, made at start-up. RunApplication runs it:
// InitInstance, then (when that returns TRUE) the message loop until WM_QUIT, then
// ExitInstance. A program that runs a modal dialog from InitInstance returns FALSE there and
// ends when the dialog closes.

#include "platform/display/DisplayBackend.h"
#include "platform/drawing/GdiTypes.h"
#include "platform/windows/CWnd.h"

class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    // The message loop; returns the exit code that ExitInstance gives.
    virtual int Run();
    virtual int ExitInstance();

    // Dialogs already have the three-dimensional look; kept so that programs written for
    // the class library read unchanged.
    BOOL Enable3dControls() { return TRUE; }
    BOOL Enable3dControlsStatic() { return TRUE; }

    // Icons from the program's resources (vantrell::Resources).
    HICON LoadIcon(UINT nIDResource) const;
    HICON LoadIcon(LPCTSTR lpszResourceName) const;
    HCURSOR LoadStandardCursor(LPCTSTR lpszCursorName) const;

    // Help has no content in this system: the standard command is accepted and does nothing.
    void OnHelp();

    CWnd* m_pMainWnd = nullptr;
    CString m_strAppName;
    LPCTSTR m_pszAppName = nullptr;
    int m_nExitCode = 0;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
// The controls are always available; nothing needs enabling.
void AfxEnableControlContainer();

namespace vantrell {

// Installs a window manager on the back end, runs the application object and returns the
// program's exit code. The window manager is uninstalled afterwards.
int RunApplication(CWinApp& app, DisplayBackend& backend);

}  // namespace vantrell
