/*
 * Runs a dialog with two phrase-reading fields and adds an About command to its system menu. The
 * constructor loads the icon, SetGrammar records the grammar, and OnInitDialog then ties the
 * fields to their controls and configures them. From there on the fields work by themselves, and
 * the dialog deals with the About command, its icon and the fields' focus notices.
 */
#include "app/MainDialog.h"

#include "app/AboutDialog.h"
#include "app/Resource.h"
#include "platform/controls/CMenu.h"
#include "platform/controls/CWinApp.h"
#include "platform/controls/ControlStyles.h"
#include "platform/windows/CPaintDC.h"
#include "platform/windows/WinApi.h"

CMainDialog::CMainDialog(CWnd* pParent) : CDialog(IDD_MAIN, pParent) {
    // Without an application object the icon is loaded directly, so the dialog can also be built
    // on its own.
    m_hIcon = AfxGetApp() != nullptr ? AfxGetApp()->LoadIcon(IDI_MAIN)
                                     : vantrell::LoadIconResource(IDI_MAIN);
}

void CMainDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
}

BOOL CMainDialog::OnInitDialog() {
    CDialog::OnInitDialog();

    CMenu* pSysMenu = GetSystemMenu(FALSE);
    if (pSysMenu != nullptr) {
        CString strAboutMenu;
        strAboutMenu.LoadString(IDS_ABOUTBOX);
        // Without a text neither the separator nor the item is added.
        if (!strAboutMenu.IsEmpty()) {
            pSysMenu->AppendMenu(MF_SEPARATOR);
            pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
        }
    }

    // TRUE sets the large icon, FALSE the small one.
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    // Before attachment, so that the field makes its drop-down button.
    m_editDate.SetShowButton(TRUE);
    m_editDate.AttachToDlgItem(this, IDC_DATE);
    m_editTime.AttachToDlgItem(this, IDC_TIME);
    m_editDate.SetFormat("%m/%d/%Y");
    m_editTime.SetFormat("%I:%M %p");
    m_editDate.SetParseMode(static_cast<int>(VAR_DATEVALUEONLY));
    m_editTime.SetParseMode(static_cast<int>(VAR_TIMEVALUEONLY));
    m_editDate.SetGrammar(m_grammar);
    m_editTime.SetGrammar(m_grammar);
    // What a phrase will become shows under the field while it is typed.
    m_editDate.EnablePreview(TRUE);
    m_editTime.EnablePreview(TRUE);
    return TRUE;
}

// The value is stored as well as passed on, because OnInitDialog applies m_grammar again and would
// undo a setting made only on the fields.
void CMainDialog::SetGrammar(vantrell::core::Grammar grammar) {
    m_grammar = grammar;
    m_editDate.SetGrammar(grammar);
    m_editTime.SetGrammar(grammar);
}

void CMainDialog::OnSysCommand(UINT nID, LPARAM lParam) {
    // The system uses the low four bits of the command itself, so they are masked off before
    // comparing. IDM_ABOUTBOX (0x0010) must keep those bits zero.
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDialog dlgAbout;
        dlgAbout.DoModal();
    } else {
        CDialog::OnSysCommand(nID, lParam);
    }
}

void CMainDialog::OnPaint() {
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }
    // The paint DC validates the window's update region, without which WM_PAINT would keep coming.
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    int cxIcon = GetSystemMetrics(SM_CXICON);
    int cyIcon = GetSystemMetrics(SM_CYICON);
    CRect rect;
    GetClientRect(&rect);
    // Centres the icon, rounding an odd gap up: a client width of 37 and an icon of 32 give (37 -
    // 32 + 1) / 2 = 3.
    int x = (rect.Width() - cxIcon + 1) / 2;
    int y = (rect.Height() - cyIcon + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR CMainDialog::OnQueryDragIcon() {
    return reinterpret_cast<HCURSOR>(m_hIcon);
}

// The low word of wParam is the control's id and the high word its notification code. TRUE marks a
// field's loss of focus as handled, so the base class does not see it.
BOOL CMainDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam);
    UINT code = HIWORD(wParam);
    if (code == EN_KILLFOCUS && (id == IDC_DATE || id == IDC_TIME)) {
        OnKillFocusField();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CMainDialog::OnKillFocusField() {}
