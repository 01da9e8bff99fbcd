// What the left mouse button does in the calendar: paging with the arrows, selecting a day or
// a range by pressing and dragging, the "Today" and "None" buttons, the month picker opened
// from a title, and the notifications that tell the parent a date was picked.
//
// Every press that starts a held state captures the mouse, arrows and buttons included, so
// that the release ends the held state wherever it happens: a button released off its face
// does nothing, and no press is left hanging until the next release over the calendar.

#include <new>

#include "platform/windows/WinApi.h"
#include "ui/calendar/CalendarCtrl.h"
#include "ui/calendar/MonthYearPicker.h"

namespace {

constexpr UINT kPickerClassStyle = CS_BYTEALIGNCLIENT | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;

}  // namespace

// The arrows are tested before the titles because TitleHit can overlap an arrow's hit area. A
// press on a day selects it at once, but the parent is notified only when OnLButtonUp ends the
// press.
void CCalendarCtrl::OnLButtonDown(UINT, CPoint point) {
    SetFocus();
    if (m_rcPrev.PtInRect(point)) {
        m_bArrowDown = TRUE;
        SetCapture();
        PagePrev(1);
    } else if (m_rcNext.PtInRect(point)) {
        m_bArrowDown = TRUE;
        SetCapture();
        PageNext(1);
    } else if (m_rcToday.PtInRect(point)) {
        m_bTodayTracking = m_bTodayPressed = TRUE;
        SetCapture();
        Repaint();
    } else if (m_rcNone.PtInRect(point)) {
        m_bNoneTracking = m_bNonePressed = TRUE;
        SetCapture();
        Repaint();
    } else if (CMonthBlock* block = HitTestHeader(point)) {
        OpenPicker(block);
    } else if (CDayCell* cell = HitTestCell(point)) {
        if (m_bMultiSelect)
            m_dtAnchor = cell->date;
        m_dtSelStart = cell->date;
        m_dtSelEnd = cell->date;
        SetCapture();
        m_bSelecting = TRUE;
        Repaint();
    }
    Default();
}

void CCalendarCtrl::OnMouseMove(UINT, CPoint point) {
    if (m_bSelecting) {
        if (const CDayCell* cell = HitTestCell(point)) {
            if (m_bMultiSelect) {
                // The anchor stays put while the other end follows the pointer, and the two are
                // ordered so that start never passes end: anchor on the 10th, pointer on the 7th
                // gives 7 to 10.
                const bool anchorFirst = m_dtAnchor <= cell->date;
                m_dtSelStart = anchorFirst ? m_dtAnchor : cell->date;
                m_dtSelEnd = anchorFirst ? cell->date : m_dtAnchor;
            } else {
                SetSelectedDate(cell->date);
            }
            Repaint();
        }
    } else if (m_bArrowDown) {
        // Each move over either arrow pages once more while the button is held.
        if (m_rcPrev.PtInRect(point))
            PagePrev(1);
        else if (m_rcNext.PtInRect(point))
            PageNext(1);
    } else if (m_bTodayTracking) {
        const BOOL inside = m_rcToday.PtInRect(point) ? TRUE : FALSE;
        if (inside != m_bTodayPressed) {
            m_bTodayPressed = inside;
            Repaint();
        }
    } else if (m_bNoneTracking) {
        const BOOL inside = m_rcNone.PtInRect(point) ? TRUE : FALSE;
        if (inside != m_bNonePressed) {
            m_bNonePressed = inside;
            Repaint();
        }
    }
    Default();
}

void CCalendarCtrl::OnLButtonUp(UINT, CPoint) {
    // ReleaseCapture sends WM_CAPTURECHANGED before it returns. The flag keeps OnCaptureChanged
    // from treating that as a lost press, which would clear m_bTodayPressed or m_bNonePressed
    // before the code below reads it, and so drop the click.
    auto releaseOwnCapture = [this] {
        if (::GetCapture() != m_hWnd)
            return;
        m_bReleasingCapture = TRUE;
        ::ReleaseCapture();
        m_bReleasingCapture = FALSE;
    };

    if (m_bSelecting) {
        releaseOwnCapture();
        m_bSelecting = FALSE;
        Repaint();
        NotifyClick();
    } else if (m_bArrowDown) {
        releaseOwnCapture();
        m_bArrowDown = FALSE;
        Repaint();
    } else if (m_bTodayTracking) {
        releaseOwnCapture();
        const BOOL pressed = m_bTodayPressed;
        m_bTodayTracking = m_bTodayPressed = FALSE;
        if (pressed)
            SelectToday();
        Repaint();
    } else if (m_bNoneTracking) {
        releaseOwnCapture();
        const BOOL pressed = m_bNonePressed;
        m_bNoneTracking = m_bNonePressed = FALSE;
        if (pressed)
            SelectNone();
        Repaint();
    } else if (m_bPickerActive) {
        if (m_pPicker != nullptr && m_pPickerBlock != nullptr) {
            // The clicked block's place in reading order: row 2, column 1 of 3 columns gives 3.
            // Choosing June there makes March the first month, so June appears in the block whose
            // title was pressed.
            const int n = (m_pPickerBlock->nRow - 1) * m_nCols + (m_pPickerBlock->nCol - 1);
            // A row before January 100 or after December 9999 gives the nearest month there is.
            const vantrell::MonthYear chosen =
                vantrell::MonthYear{m_pPicker->GetChosenMonth(), m_pPicker->GetChosenYear()}
                    .Plus(-n)
                    .PlusClamped(0);
            SetMonthYear(chosen.month, chosen.year);
        }
        // Comes after the choice has been read, since it deletes the picker.
        ClosePicker();
        Repaint();
    }
    Default();
}

void CCalendarCtrl::OnLButtonDblClk(UINT, CPoint point) {
    // Quick clicks on an arrow arrive as press, release, double click, release: the double
    // click is the second press and pages once more, held like a press.
    if (m_rcPrev.PtInRect(point) || m_rcNext.PtInRect(point)) {
        m_bArrowDown = TRUE;
        SetCapture();
        if (m_rcPrev.PtInRect(point))
            PagePrev(1);
        else
            PageNext(1);
    } else if (const CDayCell* cell = HitTestCell(point)) {
        // No held state starts here, so the release that follows does nothing more; the parent
        // gets NM_CLICK from the first release and then NM_DBLCLK.
        m_dtSelStart = cell->date;
        m_dtSelEnd = cell->date;
        Repaint();
        NotifyDblClick();
    }
    Default();
}

// pWnd is the window that gains the capture. Losing it to another window, or to none, ends a held
// press without a notification, unless the calendar is releasing the capture itself.
void CCalendarCtrl::OnCaptureChanged(CWnd* pWnd) {
    if (!m_bReleasingCapture && (pWnd == nullptr || pWnd->GetSafeHwnd() != m_hWnd))
        AbandonHeldPress();
    Default();
}

// The capture sends mouse messages to the calendar, so the picker is shown each message here
// first. The message then goes on as usual, and the release still reaches OnLButtonUp.
BOOL CCalendarCtrl::PreTranslateMessage(MSG* pMsg) {
    if (m_bPickerActive && m_pPicker != nullptr)
        m_pPicker->TrackMouse(pMsg);
    return CWnd::PreTranslateMessage(pMsg);
}

// Moves by the number of months on the page, 6 for 2 rows of 3, and repaints once after the last
// step.
void CCalendarCtrl::PagePrev(int nPages) {
    for (int i = 0; i < nPages; ++i) {
        BeginWaitCursor();
        ShiftFirstMonth(-m_nRows * m_nCols);
        EndWaitCursor();
    }
    Repaint();
}

void CCalendarCtrl::PageNext(int nPages) {
    for (int i = 0; i < nPages; ++i) {
        BeginWaitCursor();
        ShiftFirstMonth(m_nRows * m_nCols);
        EndWaitCursor();
    }
    Repaint();
}

// Makes the current month the first block even when it was on the page already. The time of day is
// dropped, as in KeyboardStartDay.
void CCalendarCtrl::SelectToday() {
    const COleDateTime now = COleDateTime::GetCurrentTime();
    COleDateTime today;
    today.SetDateTime(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0);
    m_nMonth = today.GetMonth();
    m_nYear = today.GetYear();
    ResetCells();
    m_dtSelStart = today;
    m_dtSelEnd = today;
    Repaint();
    NotifyClick();
}

// NM_CLICK is sent here too, so the parent can receive it with no day selected.
void CCalendarCtrl::SelectNone() {
    const COleDateTime now = COleDateTime::GetCurrentTime();
    m_nMonth = now.GetMonth();
    m_nYear = now.GetYear();
    ResetCells();
    ClearSelection();
    Repaint();
    NotifyClick();
}

void CCalendarCtrl::NotifyClick() {
    Notify(NM_CLICK);
}

void CCalendarCtrl::NotifyDblClick() {
    Notify(NM_DBLCLK);
}

// SendMessage returns after the parent has handled the message, so the header can live on the
// stack, and the parent must not keep its address. Without a parent nothing is sent.
void CCalendarCtrl::Notify(UINT code) {
    CWnd* pParent = GetParent();
    if (pParent == nullptr)
        return;
    NMHDR header;
    header.hwndFrom = m_hWnd;
    header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    header.code = code;
    pParent->SendMessage(WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()),
                         reinterpret_cast<LPARAM>(&header));
}

void CCalendarCtrl::OpenPicker(CMonthBlock* block) {
    const int n = (block->nRow - 1) * m_nCols + (block->nCol - 1);
    const vantrell::MonthYear shown = FirstMonth().Plus(n);

    DeletePicker();
    m_picker = std::make_unique<CMonthYearPicker>();  // std::bad_alloc leaves no state entered
    m_pPicker = m_picker.get();
    m_pPickerBlock = block;
    LPCTSTR cls = AfxRegisterWndClass(kPickerClassStyle);
    m_nPickerTimer = SetTimer(kPickerTimerId, kPickerTimerMs, nullptr);
    // Set before CreateEx, so the month and the calendar are in place for the messages sent while
    // the window is created.
    m_pPicker->SetMonthYear(shown.month, shown.year);
    m_pPicker->SetCalendar(this);
    m_pPicker->CreateEx(0, cls, "", WS_POPUP | WS_BORDER, 0, 0, 0, 0, m_hWnd, 0);
    m_pPicker->PlaceAtCursor();
    m_pPicker->ShowWindow(SW_SHOWNORMAL);
    // The calendar, not the picker, takes the capture, so the release arrives in OnLButtonUp,
    // which reads the choice.
    SetCapture();
    m_bPickerActive = TRUE;
}

void CCalendarCtrl::ClosePicker() {
    DeletePicker();
    m_pPickerBlock = nullptr;
    if (m_nPickerTimer != 0) {
        if (::IsWindow(m_hWnd))
            KillTimer(m_nPickerTimer);
        m_nPickerTimer = 0;
    }
    m_bPickerActive = FALSE;
    // Checked so that a capture held by another window is left alone.
    if (::IsWindow(m_hWnd) && ::GetCapture() == m_hWnd) {
        m_bReleasingCapture = TRUE;
        ::ReleaseCapture();
        m_bReleasingCapture = FALSE;
    }
}

// Ends a held press without acting on it: no button action, no month change, no notification. Days
// already dragged over stay selected.
void CCalendarCtrl::AbandonHeldPress() {
    // Taken before the flags are cleared, so that an idle calendar is not repainted.
    const bool held = m_bSelecting || m_bArrowDown || m_bTodayTracking || m_bNoneTracking ||
                      m_bPickerActive || m_pPicker != nullptr;
    m_bSelecting = FALSE;
    m_bArrowDown = FALSE;
    m_bTodayTracking = m_bTodayPressed = FALSE;
    m_bNoneTracking = m_bNonePressed = FALSE;
    if (m_bPickerActive || m_pPicker != nullptr) {
        m_bReleasingCapture = TRUE;  // the capture is gone already
        ClosePicker();
        m_bReleasingCapture = FALSE;
    }
    if (held && ::IsWindow(m_hWnd))
        Repaint();
}
