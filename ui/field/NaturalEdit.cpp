/*
 * An edit field that reads its text as a date and rewrites it in the field's own format. When the
 * focus leaves, OnKillFocus rewrites the text directly. When the text changes while the focus is
 * elsewhere, OnUpdate queues the reformatted text and posts a message, and OnApplyText writes it
 * once that message arrives. Edits made under the focus only restart the preview. Both rewrites go
 * through WriteOwnText, whose flag stops OnUpdate from reacting to the field's own change.
 */
#include "ui/field/NaturalEdit.h"

#include <algorithm>
#include <new>

#include "platform/controls/ControlStyles.h"
#include "platform/windows/WinApi.h"
#include "ui/calendar/CalendarPopup.h"
#include "ui/field/DatePreview.h"
#include "ui/field/DropButton.h"

CNaturalEdit::CNaturalEdit() = default;

// The destructor, which releases an open popup and the button, is with the drop-down hosting.

CString CNaturalEdit::GetFormat() const {
    return m_strFormat;
}

void CNaturalEdit::SetFormat(LPCTSTR lpszFormat) {
    m_strFormat = lpszFormat;
}

int CNaturalEdit::GetParseMode() const {
    return m_nParseMode;
}

void CNaturalEdit::SetParseMode(int nMode) {
    m_nParseMode = nMode;
}

vantrell::core::Grammar CNaturalEdit::GetGrammar() const {
    return m_grammar;
}

void CNaturalEdit::SetGrammar(vantrell::core::Grammar grammar) {
    m_grammar = grammar;
}

// Parses the current text afresh on every call, as no date is kept beside it. Callers must check
// the status of the result before using it.
CNaturalDateTime CNaturalEdit::GetDate() const {
    CNaturalDateTime parsed;
    CString text;
    GetWindowText(text);
    parsed.SetHourRule(m_nHourRule);
    parsed.SetMorningStartHour(m_nMorningStartHour);
    parsed.SetGrammar(m_grammar);
    // A text that does not parse leaves the value invalid, which is the answer.
    parsed.ParseDateTime(text, static_cast<DWORD>(m_nParseMode), LANG_USER_DEFAULT);
    return CNaturalDateTime(parsed);
}

// An invalid date empties the field. The change passes through OnUpdate like any other, so without
// the focus the formatted text is parsed and formatted once more.
void CNaturalEdit::SetDate(const COleDateTime& date) {
    if (date.GetStatus() != COleDateTime::valid) {
        SetWindowText("");
    } else {
        SetWindowText(date.Format(m_strFormat));
    }
}

// Only stores the choice. It has to be TRUE when the field is attached for a button to be made;
// setting it afterwards does not create one.
void CNaturalEdit::SetShowButton(BOOL bShow) {
    m_bShowButton = bShow;
}

void CNaturalEdit::SetCalendarStyle(DWORD dwStyle) {
    m_dwCalendarStyle = dwStyle;
}

void CNaturalEdit::SetBoldDayCallback(BOLDDAYCALLBACK pfnBoldDay) {
    m_pfnBoldDay = pfnBoldDay;
}

BOOL CNaturalEdit::AttachToDlgItem(CWnd* pParent, UINT nID) {
    if (pParent == nullptr || !::IsWindow(pParent->GetSafeHwnd()))
        return FALSE;
    CWnd* pChild = pParent->GetDlgItem(static_cast<int>(nID));
    if (pChild == nullptr || !::IsWindow(pChild->GetSafeHwnd()))
        return FALSE;
    return SubclassDlgItem(nID, pParent);
}

// Text that does not parse to a valid date comes back unchanged, so leaving the field never wipes
// out what was typed.
CString CNaturalEdit::ReformatText(const CString& text) const {
    CNaturalDateTime value;
    value.SetHourRule(m_nHourRule);
    value.SetMorningStartHour(m_nMorningStartHour);
    value.SetGrammar(m_grammar);
    if (value.ParseDateTime(text, static_cast<DWORD>(m_nParseMode), LANG_USER_DEFAULT) &&
        value.GetStatus() == COleDateTime::valid) {
        return value.Format(m_strFormat);
    }
    return text;
}

LRESULT CNaturalEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_APPLYTEXT)
        return OnApplyText(wParam, lParam);
    if (message == WM_CLOSEDROPDOWN)
        return OnCloseDropDown(wParam, lParam);
    if (message == WM_TIMER && wParam == kPreviewTimerId) {
        // ShowPreviewNow stops the timer first, so each pause in the typing leads to one preview
        // at most.
        ShowPreviewNow();
        return 0;
    }
    return CEdit::WindowProc(message, wParam, lParam);
}

BOOL CNaturalEdit::PreTranslateMessage(MSG* pMsg) {
    if (pMsg != nullptr && pMsg->hwnd == m_hWnd) {
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE && GetPreview() != nullptr) {
            // The first Escape only takes the preview away; the next one reaches the dialog.
            HidePreview();
            return TRUE;
        }
        // The habit of drop-down fields: Alt+Down or F4 opens the list, here the calendar.
        const bool altDown = pMsg->message == WM_SYSKEYDOWN && pMsg->wParam == VK_DOWN;
        // Alt+F4 is not caught here, because with Alt held the key arrives as WM_SYSKEYDOWN.
        const bool f4 = pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F4;
        // A field without a button leaves both keys to the base class.
        if ((altDown || f4) && m_pButton != nullptr && ::IsWindow(m_pButton->GetSafeHwnd())) {
            ShowDropDown();
            return TRUE;
        }
    }
    return CEdit::PreTranslateMessage(pMsg);
}

void CNaturalEdit::OnKillFocus(CWnd* pNewWnd) {
    HidePreview();
    if (::IsWindow(m_hWnd)) {
        CString text;
        GetWindowText(text);
        // Written before the base class handles the focus loss, so its processing already finds
        // the reformatted text.
        WriteOwnText(ReformatText(text));
    }
    CEdit::OnKillFocus(pNewWnd);
}

BOOL CNaturalEdit::OnCommandReflect(UINT nNotifyCode, LRESULT* pResult) {
    if (nNotifyCode == EN_UPDATE) {
        OnUpdate();
        if (pResult != nullptr)
            *pResult = 0;
        return TRUE;
    }
    return CEdit::OnCommandReflect(nNotifyCode, pResult);
}

void CNaturalEdit::OnUpdate() {
    // Set while WriteOwnText runs; without this test each rewrite would queue another one.
    if (m_bUpdating)
        return;
    CWnd* pFocus = GetFocus();
    if (pFocus != nullptr && pFocus->GetSafeHwnd() == m_hWnd) {
        // Typed, not written from outside: only the preview follows it.
        OnTextEditedForPreview();
        return;
    }

    CString text;
    GetWindowText(text);
    CString* pText = nullptr;
    try {
        // If memory runs out here or in the next step, the list stays as it was and a null pointer
        // is posted, which OnApplyText ignores.
        m_pendingTexts.reserve(m_pendingTexts.size() + 1);
        m_pendingTexts.push_back(std::make_unique<CString>(ReformatText(text)));
        pText = m_pendingTexts.back().get();
    } catch (const std::bad_alloc&) {
        pText = nullptr;  // the text stays as it is
    }
    // The write is posted because the control is still in the middle of the change that sent
    // EN_UPDATE. The list keeps ownership of the string meanwhile; if posting fails, the entry
    // just added is dropped, as no message will ever claim it.
    if (!PostMessage(WM_APPLYTEXT, reinterpret_cast<WPARAM>(pText), 0) && pText != nullptr) {
        m_pendingTexts.pop_back();
    }
}

LRESULT CNaturalEdit::OnApplyText(WPARAM wParam, LPARAM /*lParam*/) {
    auto* pText = reinterpret_cast<CString*>(wParam);
    if (pText == nullptr)
        return 0;
    // The pointer is only compared, not followed, until it is found in the list.
    auto it = std::find_if(m_pendingTexts.begin(), m_pendingTexts.end(),
                           [pText](const std::unique_ptr<CString>& p) { return p.get() == pText; });
    // Anything but a string this field posted is not ours to read or free.
    if (it == m_pendingTexts.end())
        return 0;
    // Taken off the list before the write, so a repeated message with the same pointer finds
    // nothing.
    std::unique_ptr<CString> owned = std::move(*it);
    m_pendingTexts.erase(it);
    WriteOwnText(*owned);
    return 0;
}

void CNaturalEdit::WriteOwnText(LPCTSTR lpszText) {
    // The destructor clears the flag on every way out, an exception included; a flag left set
    // would make OnUpdate ignore all later changes.
    struct UpdatingScope {
        BOOL& flag;
        explicit UpdatingScope(BOOL& f) : flag(f) { flag = TRUE; }
        ~UpdatingScope() { flag = FALSE; }
    } scope(m_bUpdating);
    SetWindowText(lpszText);
}
