#pragma once
// The borderless window that drops down under an entry field and hosts one month of the
// calendar. It sizes itself to the calendar, selects the field's date in it, and hands a
// picked date back to the field. It never hides or destroys itself: Escape, a picked date and
// a left press anywhere outside it each post WM_CLOSEDROPDOWN to the owning field, which
// destroys the popup from that message's handler once the popup's own handler has returned.
//
// A press outside is seen by a 10 ms watch of the pointer and the button, which catches a
// press on any window, the program's own or another's, as long as the button is held across
// a tick. A press shorter than that is still seen when it lands on one of the program's own
// windows, because it activates that window.

#include "platform/datetime/COleDateTime.h"
#include "platform/windows/CWnd.h"
#include "platform/windows/WinMessages.h"
#include "ui/calendar/BoldDayCallback.h"
#include "ui/calendar/CalendarCtrl.h"
#include "ui/calendar/CalendarPopupOwner.h"

// Posted by the popup to its field for every close request.
inline constexpr UINT WM_CLOSEDROPDOWN = WM_USER + 102;

class CCalendarPopup : public CWnd {
public:
    CCalendarPopup();
    ~CCalendarPopup() override;

    // Escape on the popup or the calendar in it asks the field to close the popup; the key
    // goes on to its window all the same.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Starts the watch for a press outside (once; a second call does nothing).
    void StartWatchTimer();
    void StopWatchTimer();

    static constexpr UINT_PTR kWatchTimerId = 1001;
    static constexpr UINT kWatchTimerMs = 10;

    // ---- Data, in declaration order -------------------------------------------------------
    CCalendarCtrl m_calendar;
    // Handed over by the field before the window exists; afterwards the date picked.
    COleDateTime m_date;
    DWORD m_dwCalendarStyle = CALS_TODAYBUTTON | CALS_NONEBUTTON;
    BoldDayCallback m_pfnBoldDay = nullptr;
    CCalendarPopupOwner* m_pOwner = nullptr;  // the field that dropped it down
    BOOL m_bTimerRunning = FALSE;
    UINT_PTR m_nTimerId = 0;

protected:
    // Creates and configures the calendar and takes its size.
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    // The calendar covers the whole popup: nothing to erase.
    BOOL OnEraseBkgnd(CDC* pDC) override;
    // The watch: a left press outside the popup, while the calendar holds no capture.
    void OnTimer(UINT_PTR nIDEvent) override;
    // NM_CLICK from the calendar: the selected date goes to the field.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // Another of the program's windows becoming active (a press on the dialog, however short)
    // closes the popup too; the month list that the calendar opens does not.
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) override;
    // The keyboard given to the popup goes on to the calendar, which answers the keys.
    void OnSetFocus(CWnd* pOldWnd) override;

private:
    void RequestClose();
    // The popup or its calendar holds the mouse: a press there is being dragged or the month
    // list is open, wherever the pointer is.
    bool HoldsCapture() const;
};
