/*
 * Runs dialogs built from a layout, modally through DoModal or modelessly through Create. Both go
 * through CreateDialogFromTemplate, which gets this object along with the layout; WM_INITDIALOG is
 * then routed by OnWndMsg to OnInitDialog. Commands with IDOK and IDCANCEL go through OnCommand to
 * OnOK and OnCancel, and the value these give to EndDialog becomes the result of DoModal.
 */
#include "platform/controls/CDialog.h"

#include "platform/controls/CWinApp.h"
#include "platform/controls/ControlStyles.h"
#include "platform/controls/DialogManager.h"
#include "platform/controls/DialogResources.h"
#include "platform/controls/WindowChrome.h"
#include "platform/windows/WinApi.h"

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDHelp(nIDTemplate), m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

// A layout set by InitModalIndirect wins over the template number, in Create as well as in
// DoModal, and stays in force until another call replaces it.
const vantrell::DialogTemplate* CDialog::Layout() const {
    if (m_lpDialogTemplate)
        return m_lpDialogTemplate;
    return vantrell::DialogResources::Find(m_nIDTemplate);
}

void CDialog::InitModalIndirect(const vantrell::DialogTemplate* layout, CWnd* pParentWnd) {
    m_lpDialogTemplate = layout;
    m_pParentWnd = pParentWnd;
}

int CDialog::DoModal() {
    const vantrell::DialogTemplate* layout = Layout();
    // Leaves before the owner is touched, so there is nothing to restore on this path.
    if (!layout || m_hWnd)
        return -1;

    // The owner: the parent given, else the main window unless that is this dialog, else the
    // active window; always a top-level window.
    HWND owner = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : nullptr;
    if (!owner) {
        CWnd* main = AfxGetMainWnd();
        if (main && main != this)
            owner = main->GetSafeHwnd();
    }
    if (!owner)
        owner = ::GetActiveWindow();
    if (owner)
        owner = ::GetAncestorTopLevel(owner);

    // An owner that is already disabled, for instance by an outer modal dialog, must still be
    // disabled when this one closes, so only a change made here is undone later.
    const bool disableOwner = owner && ::IsWindowEnabled(owner);
    if (disableOwner)
        ::EnableWindow(owner, FALSE);

    int result = -1;
    const HWND hDlg = vantrell::CreateDialogFromTemplate(*layout, owner, this, 0, true);
    if (hDlg) {
        // OnInitDialog may call EndDialog before the creation returns. The loop is skipped then,
        // since the end it would wait for has already come.
        result = vantrell::DialogHasEnded(hDlg) ? vantrell::DialogResult(hDlg) : RunModalLoop();
    }

    // Hidden before the owner comes back, so that the activation passes straight to it.
    if (m_hWnd)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    // The owner may have been destroyed while the dialog ran, hence the IsWindow tests.
    if (disableOwner && ::IsWindow(owner))
        ::EnableWindow(owner, TRUE);
    // The owner is activated only if the dialog is gone or still active, or if no window is
    // active; another window the user has moved to keeps the activation.
    if (owner && ::IsWindow(owner) &&
        (!m_hWnd || ::GetActiveWindow() == m_hWnd || !::GetActiveWindow())) {
        ::SetActiveWindow(owner);
    }
    if (m_hWnd)
        DestroyWindow();
    // The result was copied to a local earlier, so it outlives the window.
    return result;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    m_nIDTemplate = nIDTemplate;
    m_pParentWnd = pParentWnd;
    const vantrell::DialogTemplate* layout = Layout();
    if (!layout)
        return FALSE;
    return CreateIndirect(*layout, pParentWnd);
}

BOOL CDialog::CreateIndirect(const vantrell::DialogTemplate& layout, CWnd* pParentWnd) {
    if (m_hWnd)
        return FALSE;
    m_pParentWnd = pParentWnd;
    return vantrell::CreateDialogFromTemplate(
               layout, pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr, this)
               ? TRUE
               : FALSE;
}

void CDialog::EndDialog(int nResult) {
    if (m_hWnd)
        ::EndDialog(m_hWnd, nResult);
}

// An override that does not call this one must load the controls itself. TRUE lets the dialog
// manager set the first focus; an override that sets the focus returns FALSE.
BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

// The controls are read before EndDialog, while their windows still exist.
void CDialog::OnOK() {
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

// With lParam 0, wParam is a direction: 0 for the next control, 1 for the previous one. With
// lParam nonzero, as in GotoDlgCtrl, wParam is the window to focus.
void CDialog::NextDlgCtrl() const {
    SendMessage(WM_NEXTDLGCTL, 0, 0);
}
void CDialog::PrevDlgCtrl() const {
    SendMessage(WM_NEXTDLGCTL, 1, 0);
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
    if (pWndCtrl)
        SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWndCtrl->GetSafeHwnd()), 1);
}

void CDialog::SetDefID(UINT nID) {
    SendMessage(DM_SETDEFID, nID);
}
DWORD CDialog::GetDefID() const {
    return static_cast<DWORD>(SendMessage(DM_GETDEFID));
}

void CDialog::MapDialogRect(LPRECT lpRect) const {
    ::MapDialogRect(m_hWnd, lpRect);
}

CMenu* CDialog::GetSystemMenu(BOOL bRevert) const {
    return vantrell::GetSystemMenuOf(m_hWnd, bRevert != FALSE);
}

HICON CDialog::SetIcon(HICON hIcon, BOOL bBigIcon) {
    return reinterpret_cast<HICON>(
        SendMessage(WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(hIcon)));
}

HICON CDialog::GetIcon(BOOL bBigIcon) const {
    return reinterpret_cast<HICON>(SendMessage(WM_GETICON, bBigIcon ? ICON_BIG : ICON_SMALL));
}

// IsDialogMessage handles the dialog keys such as Tab, Enter and Escape. TRUE means the message is
// used up and must not be dispatched again.
BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    if (!m_hWnd || !pMsg)
        return FALSE;
    return ::IsDialogMessage(m_hWnd, pMsg);
}

BOOL CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_INITDIALOG) {
        *pResult = OnInitDialog();
        return TRUE;
    }
    return CWnd::OnWndMsg(message, wParam, lParam, pResult);
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    // Lets through clicks and commands without a control window, and keeps out other notifications
    // that share the number. With IDOK as 1, wParam 0x00000001 calls OnOK, while 0x03000001
    // (EN_CHANGE) from a control goes to the base class.
    if (code == BN_CLICKED || lParam == 0) {
        if (id == static_cast<UINT>(IDOK)) {
            OnOK();
            return TRUE;
        }
        if (id == static_cast<UINT>(IDCANCEL)) {
            OnCancel();
            return TRUE;
        }
    }
    return CWnd::OnCommand(wParam, lParam);
}
