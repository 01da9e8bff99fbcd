#pragma once
// The window object of a single-line edit control. Its window belongs to the edit class, whose
// procedure does the editing; this object sends it the edit messages, and a class derived
// from it (attached with SubclassDlgItem) sees every message before that procedure does.

#include "platform/windows/CWnd.h"

class CEdit : public CWnd {
public:
    CEdit() = default;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Low word: start of the selection; high word: its end.
    DWORD GetSel() const;
    void GetSel(int& nStartChar, int& nEndChar) const;
    void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE);
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
    void LimitText(int nChars = 0);
    void SetLimitText(UINT nMax);
    UINT GetLimitText() const;
    BOOL CanUndo() const;
    BOOL Undo();
    void EmptyUndoBuffer();
    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE);
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    void Cut();
    void Copy();
    void Paste();
    void Clear();
    int CharFromPos(CPoint pt) const;
    CPoint PosFromChar(UINT nChar) const;
};
