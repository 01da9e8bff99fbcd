/*
 * Wraps the edit and clipboard messages of an edit control: the methods pack their arguments into
 * a message and unpack the answer. The text, the selection and the undo state stay with the
 * window.
 */
#include "platform/controls/CEdit.h"

#include "platform/controls/ControlClasses.h"
#include "platform/controls/ControlStyles.h"

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    vantrell::EnsureControlClasses();
    return CWnd::Create(vantrell::kEditClass, "", dwStyle, rect, pParentWnd, nID);
}

// Each position has only 16 bits here, so one above 65535 does not fit; the overload with two
// references gets full DWORDs.
DWORD CEdit::GetSel() const {
    return static_cast<DWORD>(SendMessage(EM_GETSEL));
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
    // Zeroed so that both results are defined even if the message writes nothing.
    DWORD start = 0;
    DWORD end = 0;
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    nStartChar = static_cast<int>(start);
    nEndChar = static_cast<int>(end);
}

void CEdit::SetSel(DWORD dwSelection, BOOL bNoScroll) {
    // Each half is sign-extended, so that 0xFFFF becomes -1, which has a meaning of its own in
    // EM_SETSEL. A dwSelection of 0xFFFF0000 becomes SetSel(0, -1), which selects the whole text.
    SetSel(static_cast<int>(static_cast<std::int16_t>(LOWORD(dwSelection))),
           static_cast<int>(static_cast<std::int16_t>(HIWORD(dwSelection))), bNoScroll);
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL) {
    SendMessage(EM_SETSEL, static_cast<WPARAM>(static_cast<std::intptr_t>(nStartChar)), nEndChar);
}

void CEdit::ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo) {
    SendMessage(EM_REPLACESEL, static_cast<WPARAM>(bCanUndo),
                reinterpret_cast<LPARAM>(lpszNewText));
}

void CEdit::LimitText(int nChars) {
    // A negative count would turn into a huge unsigned limit, so it is raised to 0, which in
    // EM_LIMITTEXT asks for the default maximum.
    SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(nChars < 0 ? 0 : nChars));
}
void CEdit::SetLimitText(UINT nMax) {
    SendMessage(EM_LIMITTEXT, nMax);
}
UINT CEdit::GetLimitText() const {
    return static_cast<UINT>(SendMessage(EM_GETLIMITTEXT));
}
BOOL CEdit::CanUndo() const {
    return static_cast<BOOL>(SendMessage(EM_CANUNDO));
}
BOOL CEdit::Undo() {
    return static_cast<BOOL>(SendMessage(EM_UNDO));
}
void CEdit::EmptyUndoBuffer() {
    SendMessage(EM_EMPTYUNDOBUFFER);
}
BOOL CEdit::GetModify() const {
    return static_cast<BOOL>(SendMessage(EM_GETMODIFY));
}
void CEdit::SetModify(BOOL bModified) {
    SendMessage(EM_SETMODIFY, static_cast<WPARAM>(bModified));
}
BOOL CEdit::SetReadOnly(BOOL bReadOnly) {
    return static_cast<BOOL>(SendMessage(EM_SETREADONLY, static_cast<WPARAM>(bReadOnly)));
}
void CEdit::Cut() {
    SendMessage(WM_CUT);
}
void CEdit::Copy() {
    SendMessage(WM_COPY);
}
void CEdit::Paste() {
    SendMessage(WM_PASTE);
}
void CEdit::Clear() {
    SendMessage(WM_CLEAR);
}
int CEdit::CharFromPos(CPoint pt) const {
    return static_cast<int>(SendMessage(EM_CHARFROMPOS, 0, pt.ToLParam()));
}

CPoint CEdit::PosFromChar(UINT nChar) const {
    const auto packed = static_cast<std::uintptr_t>(SendMessage(EM_POSFROMCHAR, nChar));
    // The coordinates are signed, because a character scrolled out on the left has a negative x:
    // 0x0002FFFB gives (-5, 2).
    return CPoint(static_cast<std::int16_t>(LOWORD(packed)),
                  static_cast<std::int16_t>(HIWORD(packed)));
}
