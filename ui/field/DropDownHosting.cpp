// The drop-down of a date field: the button beside it, made during the first default
// processing after the field was attached, kept in place when the field moves or changes
// size; the calendar popup opened under the field and closed on the popup's request; and the
// release of both when the field goes.

#include "platform/controls/ControlStyles.h"
#include "platform/windows/WinApi.h"
#include "ui/calendar/CalendarPopup.h"
#include "ui/calendar/PopupPlacement.h"
#include "ui/field/DatePreview.h"
#include "ui/field/DropButton.h"
#include "ui/field/NaturalEdit.h"

namespace {

constexpr UINT kPopupClassStyle = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_BYTEALIGNCLIENT;
constexpr UINT kRepaintNow = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;

}  // namespace

CNaturalEdit::~CNaturalEdit() {
    HidePreview();
    SetPopup(nullptr);
    SetButton(nullptr);
}

void CNaturalEdit::SetButton(std::unique_ptr<CDropButton> button) {
    // The old button goes after the member no longer names it, so that nothing reaches it
    // through the field while its window is destroyed.
    std::unique_ptr<CDropButton> old = std::move(m_button);
    m_button = std::move(button);
    m_pButton = m_button.get();
    old.reset();
}

void CNaturalEdit::SetPopup(std::unique_ptr<CCalendarPopup> popup) {
    std::unique_ptr<CCalendarPopup> old = std::move(m_popup);
    m_popup = std::move(popup);
    m_pPopup = m_popup.get();
    old.reset();
}

LRESULT CNaturalEdit::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CEdit::DefWindowProc(message, wParam, lParam);
    if (m_bButtonPending && ::IsWindow(m_hWnd)) {
        // Cleared first: whatever the creation sends us must not make a second button.
        m_bButtonPending = FALSE;
        // A field that goes before it ever got a message needs no button any more.
        const bool ending = message == WM_DESTROY || message == WM_NCDESTROY;
        if (m_bShowButton && m_pButton == nullptr && !ending) {
            CWnd* pParent = GetParent();
            SetButton(std::make_unique<CDropButton>());
            m_pButton->m_pOwner = this;
            m_pButton->Create("", WS_CHILD | WS_VISIBLE | BS_BITMAP, CRect(0, 0, 0, 0), pParent,
                              CDropButton::kButtonId);
            PositionButton();
        }
    }
    return result;
}

void CNaturalEdit::PreSubclassWindow() {
    CEdit::PreSubclassWindow();
    if (!m_bButtonPending)
        return;
    m_bButtonPending = m_bShowButton;
    if (m_bButtonPending)
        PostMessage(WM_NULL);
}

void CNaturalEdit::PositionButton() {
    if (m_pButton == nullptr || !::IsWindow(m_pButton->GetSafeHwnd()))
        return;
    CWnd* pParent = GetParent();
    if (pParent == nullptr)
        return;
    CRect rc;
    GetWindowRect(&rc);
    pParent->ScreenToClient(&rc);
    m_pButton->SetWindowPos(nullptr, rc.right + 1, rc.top + 1, kButtonWidth,
                            (rc.bottom - 1) - (rc.top + 1), 0);
}

void CNaturalEdit::ShowDropDown() {
    HidePreview();
    if (m_pPopup != nullptr) {
        if (::IsWindow(m_pPopup->GetSafeHwnd()))
            m_pPopup->ShowWindow(SW_HIDE);
        SetPopup(nullptr);
    }

    CRect anchor;
    GetClientRect(&anchor);
    ClientToScreen(&anchor);

    SetPopup(std::make_unique<CCalendarPopup>());
    m_pPopup->m_pOwner = this;
    const COleDateTime date = GetDate();
    m_pPopup->m_date = date;
    m_pPopup->m_dwCalendarStyle = m_dwCalendarStyle;
    m_pPopup->m_pfnBoldDay = m_pfnBoldDay;

    LPCTSTR cls = AfxRegisterWndClass(kPopupClassStyle);
    m_pPopup->CreateEx(0, cls, "", WS_POPUP, anchor.left - 2, anchor.bottom, 0, 0, m_hWnd, 0);
    // Sized now: kept inside the work area before anybody sees it.
    if (::IsWindow(m_pPopup->GetSafeHwnd())) {
        CRect placed;
        m_pPopup->GetWindowRect(&placed);
        const CPoint at =
            vantrell::PlaceUnderAnchor(anchor, placed.Size(), vantrell::PopupWorkArea(), -2);
        if (at != placed.TopLeft())
            m_pPopup->SetWindowPos(nullptr, at.x, at.y, 0, 0,
                                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    m_pPopup->ShowWindow(SW_SHOWNORMAL);
    m_pPopup->StartWatchTimer();
    RedrawWindow(nullptr, nullptr, kRepaintNow);
}

void CNaturalEdit::HideDropDown() {
    if (m_pPopup == nullptr)
        return;
    // Where the keyboard is before the popup goes: in the popup (a pick, Escape, Today, None)
    // or on the drop button that opened it, it belongs back in the field. A press on another
    // control of the dialog has moved it there already, and that stays.
    const HWND focus = ::GetFocus();
    const HWND popup = m_pPopup->GetSafeHwnd();
    const bool keyboardInPopup =
        focus != nullptr && popup != nullptr && (focus == popup || ::IsChild(popup, focus));
    const bool keyboardOnButton =
        focus != nullptr && m_pButton != nullptr && focus == m_pButton->GetSafeHwnd();
    if (::IsWindow(popup))
        m_pPopup->ShowWindow(SW_HIDE);
    m_pPopup->StopWatchTimer();
    SetPopup(nullptr);
    // Only while our dialog is the active window: a close because another program took the
    // activation must not take it back.
    const HWND top = ::GetAncestorTopLevel(m_hWnd);
    if ((keyboardInPopup || keyboardOnButton) && ::IsWindow(m_hWnd) && ::GetActiveWindow() == top &&
        ::IsWindowVisible(m_hWnd) && ::IsWindowEnabled(m_hWnd)) {
        SetFocus();
        // As after tabbing in: the whole text is selected, and typing replaces it.
        SetSel(0, -1);
    }
}

LRESULT CNaturalEdit::OnCloseDropDown(WPARAM, LPARAM) {
    HideDropDown();
    return 0;
}

void CNaturalEdit::OnDestroy() {
    HidePreview();
    SetButton(nullptr);
    // An open popup belongs to the dialog's window, not the field's, and would stay on the
    // screen with nobody to close it. It is only hidden here, not deleted: this can run from
    // inside one of its own handlers; the destructor deletes it.
    if (m_pPopup != nullptr && ::IsWindow(m_pPopup->GetSafeHwnd())) {
        m_pPopup->ShowWindow(SW_HIDE);
        m_pPopup->StopWatchTimer();
    }
    CEdit::OnDestroy();
}

void CNaturalEdit::OnMove(int x, int y) {
    CEdit::OnMove(x, y);
    if (m_bShowButton)
        PositionButton();
}

void CNaturalEdit::OnSize(UINT nType, int cx, int cy) {
    CEdit::OnSize(nType, cx, cy);
    if (m_bShowButton)
        PositionButton();
}
