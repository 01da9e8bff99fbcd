#pragma once
// The demonstration dialog: a date field and a time field that understand plain English, with
// labels that explain what to type. Its system menu carries an About item. It reads nothing back
// from the fields: what they write into themselves is the program's whole effect.

#include "platform/controls/CDialog.h"
#include "platform/drawing/Icon.h"
#include "ui/field/NaturalEdit.h"

class CMainDialog : public CDialog {
public:
    explicit CMainDialog(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

    // The grammar both fields parse with (Seed by default); set it before the dialog runs.
    void SetGrammar(vantrell::core::Grammar grammar);

    // The fields, for whoever drives the dialog (tests, a host program).
    CNaturalEdit& DateField() { return m_editDate; }
    CNaturalEdit& TimeField() { return m_editTime; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSysCommand(UINT nID, LPARAM lParam) override;
    void OnPaint() override;
    HCURSOR OnQueryDragIcon() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // EN_KILLFOCUS of either field: the fields reformat themselves, the dialog has nothing to do.
    void OnKillFocusField();

    // Declared in this order: the time field is destroyed before the date field.
    CNaturalEdit m_editDate;
    CNaturalEdit m_editTime;
    HICON m_hIcon = nullptr;
    vantrell::core::Grammar m_grammar = vantrell::core::Grammar::Seed;
};
