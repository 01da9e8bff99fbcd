/*
 * Drives the life of the application: RunApplication installs the window manager, calls
 * InitInstance and then Run, whose message loop gives the exit code that ExitInstance returns. The
 * first CWinApp constructed is the one AfxGetApp finds.
 */
#include "platform/controls/CWinApp.h"

#include "platform/controls/ControlClasses.h"
#include "platform/drawing/Icon.h"
#include "platform/windows/EventLoop.h"
#include "platform/windows/WinApi.h"
#include "platform/windows/WindowManager.h"

namespace {
CWinApp* g_app = nullptr;
}  // namespace

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_strAppName(lpszAppName ? lpszAppName : "") {
    // Points into the buffer of m_strAppName, so changing that string later would leave it stale.
    m_pszAppName = m_strAppName.GetString();
    if (!g_app)
        g_app = this;
}

CWinApp::~CWinApp() {
    if (g_app == this)
        g_app = nullptr;
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::Run() {
    m_nExitCode = vantrell::RunMessageLoop();
    return ExitInstance();
}

int CWinApp::ExitInstance() {
    return m_nExitCode;
}

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    return vantrell::LoadIconResource(nIDResource);
}

HICON CWinApp::LoadIcon(LPCTSTR lpszResourceName) const {
    const auto id = reinterpret_cast<std::uintptr_t>(lpszResourceName);
    // A resource number is passed as a pointer with only its low 16 bits used, as
    // MAKEINTRESOURCE(128) does; a real name gives null.
    return (id >> 16) == 0 ? vantrell::LoadIconResource(static_cast<UINT>(id)) : nullptr;
}

HCURSOR CWinApp::LoadStandardCursor(LPCTSTR lpszCursorName) const {
    return ::LoadCursor(nullptr, lpszCursorName);
}

void CWinApp::OnHelp() {}

CWinApp* AfxGetApp() {
    return g_app;
}

CWnd* AfxGetMainWnd() {
    return g_app ? g_app->m_pMainWnd : nullptr;
}

void AfxEnableControlContainer() {}

namespace vantrell {

int RunApplication(CWinApp& app, DisplayBackend& backend) {
    WindowManager::Install(backend);
    EnsureControlClasses();
    int code = 0;
    if (app.InitInstance()) {
        code = app.Run();
    } else {
        // ExitInstance also runs after a failed start.
        code = app.ExitInstance();
    }
    // Cleared first, so that the application's main window is no longer handed out during the
    // shutdown.
    app.m_pMainWnd = nullptr;
    WindowManager::Uninstall();
    return code;
}

}  // namespace vantrell
