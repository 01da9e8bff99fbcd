#pragma once
// A single-line edit field that understands plain English. It attaches itself to an edit
// control that already exists in a dialog; when the field loses the keyboard focus, its text is
// parsed as a date or a time and, when that succeeds, replaced by the value written in the
// field's display format. Text that does not parse stays exactly as typed. Text written into the
// field while it does not own the focus (by the program, or by a drop-down calendar) is
// normalised the same way, one pass through the message queue later.
//
// A date field can own a drop-down button beside it and the calendar popup it opens; the
// members for them are declared here and the hosting operations live beside the button.

#include <memory>
#include <vector>

#include "core/NaturalDateTime.h"
#include "platform/controls/CEdit.h"
#include "ui/calendar/CalendarPopupOwner.h"

class CDropButton;
class CCalendarPopup;
class CDatePreview;

// Asked by the calendar for each day it draws: TRUE draws that day in the bold-day font.
using BOLDDAYCALLBACK = BOOL (*)(COleDateTime& date);

// Posted by the field to itself with a heap CString (wParam) to put into the field.
inline constexpr UINT WM_APPLYTEXT = WM_USER + 1001;

class CNaturalEdit : public CEdit, public CCalendarPopupOwner {
public:
    CNaturalEdit();
    ~CNaturalEdit() override;

    // ---- Operations added by the field, in this order ---------------------------------------

    virtual CString GetFormat() const;
    // The display format handed to COleDateTime::Format; the current text is not touched.
    virtual void SetFormat(LPCTSTR lpszFormat);
    virtual int GetParseMode() const;
    // 0 date and time, 1 (VAR_TIMEVALUEONLY) time only, 2 (VAR_DATEVALUEONLY) date only; stored
    // as given.
    virtual void SetParseMode(int nMode);
    // The grammar the field parses with: Seed (the default) or Extended.
    virtual vantrell::core::Grammar GetGrammar() const;
    virtual void SetGrammar(vantrell::core::Grammar grammar);
    // The current text parsed; an invalid value when it does not parse. The text is not changed.
    virtual CNaturalDateTime GetDate() const;
    // Writes the value in the display format, or empties the field for a value that is not valid.
    void SetDate(const COleDateTime& date) override;
    // Takes effect only before the field is attached.
    virtual void SetShowButton(BOOL bShow);
    virtual void SetCalendarStyle(DWORD dwStyle);
    virtual void SetBoldDayCallback(BOLDDAYCALLBACK pfnBoldDay);
    // FALSE, attaching nothing, when the parent is missing or dead or has no live child with that
    // id; otherwise the child's messages reach this object first from now on.
    virtual BOOL AttachToDlgItem(CWnd* pParent, UINT nID);

    // ---- Drop-down hosting (DropDownHosting.cpp) -------------------------------------------
    // Opens a fresh calendar popup under the field for its current text, closing any open one.
    // It drops down under the field, or above it when the work area has no room below, and is
    // shifted left as far as the work area needs.
    void ShowDropDown();
    // Closes the popup if one is open. When the keyboard was in the popup (or on the drop
    // button) and the dialog is still the active window, it comes back to the field.
    void HideDropDown();
    // Puts the button 1 pixel right of the field, 16 pixels wide, 2 pixels shorter than the field.
    void PositionButton();
    CDropButton* GetDropButton() const { return m_pButton; }
    CCalendarPopup* GetDropDown() const { return m_pPopup; }
    static constexpr int kButtonWidth = 16;
    HWND GetDropDownOwnerWindow() const override { return GetSafeHwnd(); }

    // ---- Live preview (FieldPreview.cpp) -----------------------------------------------------
    // While the field has the keyboard and its text changes, a small popup under the field
    // shows, after a pause in the typing, what the text will become when the field is left
    // ("Fri 12/25/2026", or "not understood" in grey). It never takes the focus and goes on
    // focus loss, on Escape and when the calendar opens. On unless turned off here.
    void EnablePreview(BOOL bEnable);
    BOOL IsPreviewEnabled() const { return m_bPreview; }
    // The preview window while one is shown, else null.
    CDatePreview* GetPreview() const;
    // What the preview shows for a text: the value in the display format, with the weekday in
    // front when the value has a date and the format names none; or kNotUnderstood.
    CString PreviewText(const CString& text, BOOL* pUnderstood = nullptr) const;
    static constexpr const char* kNotUnderstood = "not understood";
    // How long the typing has to pause before the preview follows it, on the program's clock.
    static constexpr UINT kPreviewDelayMs = 300;
    static constexpr UINT_PTR kPreviewTimerId = 0x7E50;

    // The text the field shows for `text` after a parse: the value in the display format when the
    // text parses to a valid value, otherwise `text` unchanged, character for character.
    CString ReformatText(const CString& text) const;

    // Escape hides a shown preview (and goes no further, so the dialog stays); Alt+Down and F4
    // open the calendar of a field that has a drop-down button.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnKillFocus(CWnd* pNewWnd) override;
    BOOL OnCommandReflect(UINT nNotifyCode, LRESULT* pResult) override;

    // Reflected EN_UPDATE: text changed from outside is normalised later.
    void OnUpdate();
    // WM_APPLYTEXT.
    LRESULT OnApplyText(WPARAM wParam, LPARAM lParam);
    // Makes the button during the first default processing after attachment.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // At attachment: whether a button is wanted is settled now, and a message is queued so
    // that the first default processing comes even when nothing else reaches the field.
    void PreSubclassWindow() override;
    // WM_CLOSEDROPDOWN, posted by the popup.
    LRESULT OnCloseDropDown(WPARAM wParam, LPARAM lParam);
    void OnDestroy() override;
    void OnMove(int x, int y) override;
    void OnSize(UINT nType, int cx, int cy) override;

    CString m_strFormat = "%m/%d/%Y";
    BOOL m_bUpdating = FALSE;  // TRUE only while the field writes its own text
    int m_nParseMode = 0;
    int m_nHourRule = 0;
    int m_nMorningStartHour = 7;
    vantrell::core::Grammar m_grammar = vantrell::core::Grammar::Seed;
    DWORD m_dwCalendarStyle = 0x0300;  // CALS_TODAYBUTTON | CALS_NONEBUTTON
    BOLDDAYCALLBACK m_pfnBoldDay = nullptr;
    BOOL m_bShowButton = FALSE;
    BOOL m_bButtonPending = TRUE;  // the button can only be made at the first default processing
    CDropButton* m_pButton = nullptr;    // owned, through m_button
    CCalendarPopup* m_pPopup = nullptr;  // owned, through m_popup

private:
    // The owners of m_pButton and m_pPopup, which always equal their .get().
    void SetButton(std::unique_ptr<CDropButton> button);
    void SetPopup(std::unique_ptr<CCalendarPopup> popup);
    std::unique_ptr<CDropButton> m_button;
    std::unique_ptr<CCalendarPopup> m_popup;

    // The preview: the text changed under the keyboard (re)starts the pause; the pause ending
    // shows what the text will become.
    void OnTextEditedForPreview();
    void ShowPreviewNow();
    void HidePreview();
    BOOL m_bPreview = TRUE;
    BOOL m_bPreviewTimer = FALSE;
    std::unique_ptr<CDatePreview> m_preview;

    // Sets the window text with m_bUpdating raised, so that the change notification of the
    // field's own write is ignored.
    void WriteOwnText(LPCTSTR lpszText);

    // The strings posted with WM_APPLYTEXT and not yet applied. The field owns them, so a message
    // still queued when the field goes away leaks nothing, and WM_APPLYTEXT only ever takes a
    // string the field itself posted.
    std::vector<std::unique_ptr<CString>> m_pendingTexts;
};
