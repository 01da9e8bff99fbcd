// The field's live preview: the text edited under the keyboard restarts a pause on the
// program's clock; when the pause ends the preview window shows what the field will make of
// the text when it is left. Focus loss, Escape and the calendar opening take it away.

#include "platform/windows/WinApi.h"
#include "ui/field/DatePreview.h"
#include "ui/field/NaturalEdit.h"

void CNaturalEdit::EnablePreview(BOOL bEnable) {
    m_bPreview = bEnable ? TRUE : FALSE;
    if (!m_bPreview)
        HidePreview();
}

CDatePreview* CNaturalEdit::GetPreview() const {
    if (m_preview == nullptr || !::IsWindow(m_preview->GetSafeHwnd()) ||
        !m_preview->IsWindowVisible())
        return nullptr;
    return m_preview.get();
}

CString CNaturalEdit::PreviewText(const CString& text, BOOL* pUnderstood) const {
    CNaturalDateTime value;
    value.SetHourRule(m_nHourRule);
    value.SetMorningStartHour(m_nMorningStartHour);
    const BOOL understood =
        value.ParseDateTime(text, static_cast<DWORD>(m_nParseMode), LANG_USER_DEFAULT) &&
        value.GetStatus() == COleDateTime::valid;
    if (pUnderstood != nullptr)
        *pUnderstood = understood;
    if (!understood)
        return CString(kNotUnderstood);
    CString shown = value.Format(m_strFormat);
    // The weekday is what a person checks a date by; a time alone has none.
    const bool namesWeekday = m_strFormat.Find("%a") >= 0 || m_strFormat.Find("%A") >= 0 ||
                              m_strFormat.Find("%#a") >= 0 || m_strFormat.Find("%#A") >= 0;
    const bool hasDate =
        m_nParseMode != static_cast<int>(VAR_TIMEVALUEONLY) && !value.IsZeroDate(value);
    if (hasDate && !namesWeekday)
        shown = value.Format("%a ") + shown;
    return shown;
}

void CNaturalEdit::OnTextEditedForPreview() {
    HidePreview();
    if (!m_bPreview || !::IsWindow(m_hWnd) || m_pPopup != nullptr)
        return;
    // Each change starts the pause again: the preview follows only once the typing rests.
    m_bPreviewTimer = SetTimer(kPreviewTimerId, kPreviewDelayMs, nullptr) != 0;
}

void CNaturalEdit::ShowPreviewNow() {
    if (m_bPreviewTimer) {
        KillTimer(kPreviewTimerId);
        m_bPreviewTimer = FALSE;
    }
    const HWND focus = ::GetFocus();
    if (!m_bPreview || focus != m_hWnd || m_pPopup != nullptr)
        return;
    CString text;
    GetWindowText(text);
    CString blank = text;
    blank.Trim();
    if (blank.IsEmpty()) {
        HidePreview();
        return;
    }
    if (m_preview == nullptr) {
        auto preview = std::make_unique<CDatePreview>();
        if (!preview->CreateFor(this))
            return;
        m_preview = std::move(preview);
    }
    BOOL understood = FALSE;
    const CString shown = PreviewText(text, &understood);
    CRect anchor;
    GetWindowRect(&anchor);
    m_preview->ShowText(shown, understood, anchor);
}

void CNaturalEdit::HidePreview() {
    if (m_bPreviewTimer) {
        if (::IsWindow(m_hWnd))
            KillTimer(kPreviewTimerId);
        m_bPreviewTimer = FALSE;
    }
    if (m_preview != nullptr && ::IsWindow(m_preview->GetSafeHwnd()) &&
        m_preview->IsWindowVisible())
        m_preview->ShowWindow(SW_HIDE);
}
