#pragma once
// A dialog: a window made from a template of controls, run modally with DoModal (which
// returns the value given to EndDialog) or modelessly with Create. Enter runs the default
// button, Escape and the close box cancel; OnOK and OnCancel end a modal dialog with IDOK and
// IDCANCEL.

#include "platform/controls/CMenu.h"
#include "platform/controls/DialogTemplate.h"
#include "platform/drawing/GdiTypes.h"
#include "platform/windows/CWnd.h"

class CDialog;

// What DoDataExchange gets: the direction of the exchange and the dialog.
class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
};

class CDialog : public CWnd {
public:
    CDialog() = default;
    // The template is the dialog layout registered under that number (vantrell::DialogResources).
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // Runs the dialog modally over its owner (the parent given, else the application's main
    // window), which is disabled meanwhile. Returns the EndDialog value, -1 when the dialog
    // could not be made.
    virtual int DoModal();
    // A modeless dialog.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    BOOL CreateIndirect(const vantrell::DialogTemplate& layout, CWnd* pParentWnd = nullptr);
    // A template held by the caller instead of a registered one; it must outlive the dialog.
    void InitModalIndirect(const vantrell::DialogTemplate* layout, CWnd* pParentWnd = nullptr);
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* pDX);
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void SetDefID(UINT nID);
    DWORD GetDefID() const;
    void MapDialogRect(LPRECT lpRect) const;

    // The window's system menu; see vantrell::GetSystemMenuOf.
    CMenu* GetSystemMenu(BOOL bRevert) const;
    HICON SetIcon(HICON hIcon, BOOL bBigIcon);
    HICON GetIcon(BOOL bBigIcon) const;

    BOOL PreTranslateMessage(MSG* pMsg) override;

    UINT m_nIDHelp = 0;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    UINT m_nIDTemplate = 0;
    const vantrell::DialogTemplate* m_lpDialogTemplate = nullptr;
    CWnd* m_pParentWnd = nullptr;

private:
    const vantrell::DialogTemplate* Layout() const;
};
