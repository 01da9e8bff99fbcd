#pragma once
// An owner-drawn month calendar: a child window showing a page of rows x columns month blocks,
// each with a title bar, a row of weekday initials and six weeks of days, optionally followed
// by a "Today" and a "None" button.
//
// The model (display month, page shape, selection, the table of hit rectangles that the latest
// paint filled) is plain data; the layout comes from CalendarLayout and the date rules from
// MonthPage, both usable without a window. Fonts and metrics, painting and the block table are
// in CalendarFonts.cpp, CalendarPaint.cpp and CalendarCtrl.cpp.

#include <memory>

#include "platform/datetime/COleDateTime.h"
#include "platform/drawing/CDC.h"
#include "platform/drawing/CRect.h"
#include "platform/text/CString.h"
#include "platform/windows/CWnd.h"
#include "ui/calendar/BoldDayCallback.h"
#include "ui/calendar/CalendarFont.h"
#include "ui/calendar/CalendarLayout.h"
#include "ui/calendar/MonthBlock.h"
#include "ui/calendar/MonthPage.h"

class CMonthYearPicker;

// Option bits read from the low word of the window style at creation.
inline constexpr DWORD CALS_MULTISELECT = 0x0040;
inline constexpr DWORD CALS_NOTODAYMARK = 0x0080;
inline constexpr DWORD CALS_TODAYBUTTON = 0x0100;
inline constexpr DWORD CALS_NONEBUTTON = 0x0200;
inline constexpr DWORD CALS_AUTOFONT = 0x0400;
inline constexpr DWORD CALS_NOBORDER = 0x0800;

inline constexpr UINT IDC_CALENDAR = 32999;

class CCalendarCtrl : public CWnd {
public:
    CCalendarCtrl();
    ~CCalendarCtrl() override;

    // ---- Display and selection ------------------------------------------------------------
    // Each part is stored on its own when in range (month 1..12, year 100..9999).
    void SetMonthYear(int nMonth, int nYear);
    // Both in 1..99, else ignored; rebuilds the block table and refits the fonts when automatic.
    void SetRowsCols(int nRows, int nCols);
    void SetSelectedDate(COleDateTime date);
    // Invalid in range-selection mode; otherwise the first selected day, status included.
    COleDateTime GetSelectedDate() const;
    void ClearSelection();
    void SetBoldDayCallback(BoldDayCallback pfn);
    void SetMonthName(int nMonth, LPCTSTR name);
    CString GetMonthName(int nMonth) const;
    BOOL IsSelected(const COleDateTime& date) const;
    BOOL IsToday(const COleDateTime& date) const;
    // An exception escaping the callback makes the day regular.
    BOOL IsBoldDay(const COleDateTime& date) const;

    // Moves the first displayed month by nMonths, stopping at January 100 and December 9999,
    // and empties the cell table. Paging forward and back is this with one page of months.
    void ShiftFirstMonth(int nMonths);

    // ---- Block table ------------------------------------------------------------------------
    void ResetCells();
    void AllocateBlocks();
    void SetBlockHeader(int row, int col, const RECT& rc);
    void SetBlockGrid(int row, int col, const RECT& rc);
    void SetCell(int row, int col, int index, const COleDateTime& date, const RECT& rc);
    CDayCell* HitTestCell(CPoint point);
    CMonthBlock* HitTestHeader(CPoint point);
    // Null for an index outside the table.
    CMonthBlock* GetBlock(int index);
    int GetBlockCount() const { return m_nBlocks; }
    int BlockIndex(int row, int col) const { return (row - 1) * m_nCols + (col - 1); }

    // ---- Fonts and metrics ----------------------------------------------------------------
    void SetHeaderFont(LPCTSTR face, int nPoints, BOOL bBold, BOOL bItalic, BOOL bUnderline,
                       COLORREF cr);
    void SetWeekdayFont(LPCTSTR face, int nPoints, BOOL bBold, BOOL bItalic, BOOL bUnderline,
                        COLORREF cr);
    void SetDayFont(LPCTSTR face, int nPoints, BOOL bBold, BOOL bItalic, BOOL bUnderline,
                    COLORREF cr);
    void SetBoldDayFont(LPCTSTR face, int nPoints, BOOL bBold, BOOL bItalic, BOOL bUnderline,
                        COLORREF cr);
    void SetFontFace(LPCTSTR face);
    void SetMinFontSize(int n);
    void SetFitLimit(int cx, int cy);
    void CreateFonts();
    CSize ComputeMonthSize();
    int GetButtonRowHeight();
    CSize GetBorderSize() const { return CSize(6, 6); }
    CSize GetMinSize();
    void SizeToFit();
    void AutoFitFont();
    // The point size chosen for a screen of the given width: 7, 8, 10 or 12.
    static int AutoFontPointSize(int screenWidth);

    vantrell::CalendarMetrics Metrics() const;
    // 4 with the frame, else 0: where the first block starts.
    int BorderInset() const { return m_bBorder ? vantrell::CalendarLayout::kFrameWidth : 0; }

    // ---- Messages ---------------------------------------------------------------------------
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* pDC) override;
    // The system-change handlers run the default processing, then repaint; fonts, metrics and
    // stored colours stay as they are.
    void OnDevModeChange(LPTSTR lpDeviceName);
    void OnFontChange() override;
    void OnTimeChange();
    void OnPaletteChanged(CWnd* pFocusWnd);
    void OnSettingChange(UINT uFlags, LPCTSTR lpszSection) override;
    void OnSysColorChange() override;
    // Routes the three system-change messages that the window base has no handler for.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // ---- Mouse interaction (CalendarMouse.cpp) ------------------------------------------
    // A press on an arrow pages, on a button holds it, on a title opens the month picker, on a
    // day selects it; the next release ends what the press began. Every press captures the
    // mouse, so a release outside the window still ends it.
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    // Losing the capture to another window ends a held press without acting on it.
    void OnCaptureChanged(CWnd* pWnd) override;
    // Feeds the open month picker every message meant for the calendar before it is dispatched.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void PagePrev(int nPages);
    void PageNext(int nPages);
    void SelectToday();
    void SelectNone();
    // WM_NOTIFY with NM_CLICK / NM_DBLCLK, sent: the parent has handled it when these return.
    void NotifyClick();
    void NotifyDblClick();
    // Double clicks on an arrow page once more; on a day they select it and notify NM_DBLCLK.

    // ---- Keyboard (CalendarKeyboard.cpp) -------------------------------------------------
    // The arrows move the selected day by a day or a week, Page Up/Down by a month (the same
    // day, or the month's last), Ctrl+Page Up/Down by a year, Home/End to the first or last
    // day of its month; whole pages follow when the day leaves the months shown. With nothing
    // selected the first key selects today (when shown) or the 1st of the first month. Enter
    // sends NM_CLICK for a selected day, as a click on it does. Nothing while a press is held.
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    UINT OnGetDlgCode() override;
    // The key handling itself; FALSE for a key the calendar has no use for.
    BOOL HandleCalendarKey(UINT nChar);
    // Whether the month of `date` is one of the page's blocks.
    bool IsMonthShown(const COleDateTime& date) const;
    // Timer id of the month picker's tracking ticks, on the calendar's own window.
    static constexpr UINT_PTR kPickerTimerId = 1001;
    static constexpr UINT kPickerTimerMs = 30;

    // ---- Painting ---------------------------------------------------------------------------
    // The vertical coordinate comes first in the three block painters.
    int DrawMonthHeader(CDC* pDC, int y0, int x0, int row, int col, int month, int year);
    int DrawWeekdayRow(CDC* pDC, int y1, int x0, int row, int col);
    int DrawDayGrid(CDC* pDC, int y2, int x0, int row, int col, int month, int year);
    int DrawButtons(CDC* pDC, int yb);
    // Paints the whole client area onto pDC (the body of OnPaint, usable on any context).
    void PaintCalendar(CDC* pDC);
    // The synchronous full repaint that every change of the look ends with.
    void Repaint();

    // ---- Data, in declaration order -------------------------------------------------------
    int m_nMonth;
    int m_nYear;
    CCalendarFont m_fontHeader;
    CCalendarFont m_fontWeekday;
    CCalendarFont m_fontDay;
    CCalendarFont m_fontBoldDay;
    COLORREF m_crBack;
    BOOL m_bTodayMark = TRUE;
    BOOL m_bTodayButton = FALSE;
    BOOL m_bNoneButton = FALSE;
    COLORREF m_crOtherMonth;
    CString m_strMonthNames[13];  // 1..12; index 0 unused
    int m_nRows = 1;
    int m_nCols = 1;
    BOOL m_bMultiSelect = FALSE;
    BOOL m_bBorder = TRUE;
    BOOL m_bAutoFont = FALSE;
    CSize m_sizeFitLimit{-1, -1};
    CString m_strFontFace{"Tahoma"};
    int m_nMinFontSize = 5;
    BoldDayCallback m_pfnBoldDay = nullptr;
    BOOL m_bSelecting = FALSE;
    COleDateTime m_dtAnchor;
    BOOL m_bArrowDown = FALSE;
    BOOL m_bTodayTracking = FALSE;
    BOOL m_bTodayPressed = FALSE;
    BOOL m_bNoneTracking = FALSE;
    BOOL m_bNonePressed = FALSE;
    BOOL m_bPickerActive = FALSE;
    CMonthYearPicker* m_pPicker = nullptr;  // owned, through m_picker
    UINT_PTR m_nPickerTimer = 0;
    CMonthBlock* m_pPickerBlock = nullptr;
    CRect m_rcPrev;
    CRect m_rcNext;
    CRect m_rcToday;
    CRect m_rcNone;
    BOOL m_bFontsValid = FALSE;
    BOOL m_bMetricsValid = FALSE;
    int m_nHeaderHeight = 0;
    int m_nCellWidth = 0;
    int m_nWeekdayHeight = 0;
    int m_nCellHeight = 0;
    int m_nBlockWidth = 0;
    int m_nBlockHeight = 0;
    COleDateTime m_dtSelStart;
    COleDateTime m_dtSelEnd;
    std::unique_ptr<CMonthBlock[]> m_pBlocks;
    int m_nBlocks = 0;

private:
    std::unique_ptr<CMonthYearPicker> m_picker;  // always m_pPicker's owner
    // The day the keys move from: the selection, else today when shown, else the 1st.
    COleDateTime KeyboardStartDay() const;
    // Selects `day` alone, paging until its month is shown, and repaints.
    void SelectDayByKeyboard(const COleDateTime& day);
    static void StoreFont(CCalendarFont& font, LPCTSTR face, int nPoints, BOOL bBold, BOOL bItalic,
                          BOOL bUnderline, COLORREF cr, BOOL& fontsValid);
    void ApplyAutoFontSize(int points);
    void DeletePicker();
    // Opens the month picker on the month shown in block (mouse handlers).
    void OpenPicker(CMonthBlock* block);
    // Destroys the picker, stops its timer and releases the capture.
    void ClosePicker();
    void Notify(UINT code);
    // Ends every held press without acting on it.
    void AbandonHeldPress();
    // Inside ReleaseCapture of our own: the capture change it raises is expected.
    BOOL m_bReleasingCapture = FALSE;
    vantrell::MonthYear FirstMonth() const { return vantrell::MonthYear{m_nMonth, m_nYear}; }
};
