/*
 * Runs a drop-down window around one calendar. OnCreate configures the calendar from the popup's
 * members and sizes the window to it, so date, style and bold-day callback must be set before the
 * window is created. Escape, a press outside (noticed by OnTimer or OnActivate) and a picked date
 * all end in RequestClose, which only posts a message to the owner. Without an owner none of them
 * closes anything.
 */
#include "ui/calendar/CalendarPopup.h"

#include "platform/windows/WinApi.h"

CCalendarPopup::CCalendarPopup() : m_date(COleDateTime::GetCurrentTime()) {}

CCalendarPopup::~CCalendarPopup() {
    // The window goes while this object is still a popup, so that its messages find it.
    if (::IsWindow(GetSafeHwnd())) {
        StopWatchTimer();
        DestroyWindow();
    }
}

int CCalendarPopup::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_calendar.Create(nullptr, "", m_dwCalendarStyle | WS_CHILD | WS_VISIBLE | CALS_AUTOFONT,
                      CRect(0, 0, 0, 0), this, IDC_CALENDAR);
    // Not shrunk towards the popup's present size of 0 x 0 when the fonts are fitted below.
    m_calendar.SetFitLimit(-2, -2);
    m_calendar.SetSelectedDate(m_date);
    // m_date may be invalid, meaning no date. It is still passed on as the selection, but the page
    // needs a real month to show and falls back to the current one.
    const COleDateTime shown =
        m_date.GetStatus() == COleDateTime::valid ? m_date : COleDateTime::GetCurrentTime();
    m_calendar.SetMonthYear(shown.GetMonth(), shown.GetYear());
    m_calendar.SetBoldDayCallback(m_pfnBoldDay);
    m_calendar.SetRowsCols(1, 1);
    // Asked only after SetRowsCols, so that the size is that of a single month.
    const CSize size = m_calendar.GetMinSize();
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE);
    return 0;
}

BOOL CCalendarPopup::OnEraseBkgnd(CDC*) {
    return FALSE;
}

BOOL CCalendarPopup::PreTranslateMessage(MSG* pMsg) {
    if (m_pOwner != nullptr && pMsg != nullptr && pMsg->message == WM_KEYDOWN &&
        pMsg->wParam == VK_ESCAPE)
        RequestClose();
    return CWnd::PreTranslateMessage(pMsg);
}

void CCalendarPopup::StartWatchTimer() {
    if (m_bTimerRunning)
        return;
    m_bTimerRunning = TRUE;
    m_nTimerId = SetTimer(kWatchTimerId, kWatchTimerMs, nullptr);
}

void CCalendarPopup::StopWatchTimer() {
    // The timer belongs to the window, so there is nothing to kill without one. The flag is
    // cleared either way, and StartWatchTimer can start again.
    if (::IsWindow(GetSafeHwnd()))
        KillTimer(m_nTimerId);
    m_bTimerRunning = FALSE;
}

void CCalendarPopup::OnTimer(UINT_PTR) {
    POINT cursor{};
    if (::GetCursorPos(&cursor)) {
        CRect client;
        GetClientRect(&client);
        ClientToScreen(&client);
        const bool outside = !client.PtInRect(cursor);
        // The high bit says that the button is down at this moment, whichever window received the
        // press. Both rectangle and pointer are in screen coordinates by now.
        const bool pressed = (::GetAsyncKeyState(static_cast<int>(VK_LBUTTON)) & 0x8000) != 0;
        if (outside && pressed && m_pOwner != nullptr && !HoldsCapture())
            RequestClose();
    }
    Default();
}

BOOL CCalendarPopup::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header == nullptr || header->idFrom != IDC_CALENDAR || header->code != NM_CLICK)
        return CWnd::OnNotify(wParam, lParam, pResult);
    m_date = m_calendar.GetSelectedDate();
    if (m_pOwner != nullptr) {
        // The date is handed over first, while the popup certainly still exists; the close request
        // is only posted.
        m_pOwner->SetDate(m_date);
        RequestClose();
    }
    if (pResult != nullptr)
        *pResult = 0;
    return TRUE;
}

void CCalendarPopup::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
    CWnd::OnActivate(nState, pWndOther, bMinimized);
    if (nState != WA_INACTIVE || !IsWindowVisible())
        return;  // hidden: the field is closing it already
    // Windows passes no window when the activation goes to another program; other is then null and
    // the popup closes like for any foreign window.
    const HWND other = pWndOther != nullptr ? pWndOther->GetSafeHwnd() : nullptr;
    if (other != nullptr && ::GetParent(other) == m_hWnd)
        return;  // a window of the popup's own, the month list
    if (!HoldsCapture())
        RequestClose();
}

void CCalendarPopup::OnSetFocus(CWnd* pOldWnd) {
    CWnd::OnSetFocus(pOldWnd);
    if (::IsWindow(m_calendar.GetSafeHwnd()) && m_calendar.IsWindowVisible())
        m_calendar.SetFocus();
}

bool CCalendarPopup::HoldsCapture() const {
    const HWND capture = ::GetCapture();
    return capture != nullptr && (capture == m_hWnd || capture == m_calendar.GetSafeHwnd());
}

void CCalendarPopup::RequestClose() {
    if (m_pOwner == nullptr)
        return;
    // The owner's window may already be gone, in which case the request is dropped.
    const HWND owner = m_pOwner->GetDropDownOwnerWindow();
    if (owner == nullptr || !::IsWindow(owner))
        return;
    ::PostMessage(owner, WM_CLOSEDROPDOWN, 0, 0);
}
