/*
 * Keeps the calendar's state: the first month shown, the selected range, the month names and the
 * table of blocks that hit testing searches. SetBlockHeader(), SetBlockGrid() and SetCell() fill
 * the table with rectangles, and HitTestCell() and HitTestHeader() turn a point back into an entry
 * of it. Moving to another month resets the cells, while a new page shape replaces the whole
 * table, so pointers into it must not be kept across SetRowsCols().
 */
#include "ui/calendar/CalendarCtrl.h"

#include "platform/drawing/SysColors.h"
#include "ui/calendar/MonthYearPicker.h"

namespace {

COleDateTime InvalidDate() {
    COleDateTime dt;
    dt.SetStatus(COleDateTime::invalid);
    return dt;
}

bool IsValid(const COleDateTime& dt) {
    return dt.GetStatus() == COleDateTime::valid;
}

}  // namespace

CCalendarCtrl::CCalendarCtrl()
    : m_nMonth(COleDateTime::GetCurrentTime().GetMonth()),
      m_nYear(COleDateTime::GetCurrentTime().GetYear()),
      m_fontHeader("Tahoma", 8, TRUE, GetSysColor(COLOR_BTNTEXT)),
      m_fontWeekday("Tahoma", 8, FALSE, GetSysColor(COLOR_BTNTEXT)),
      m_fontDay("Tahoma", 8, FALSE, GetSysColor(COLOR_BTNTEXT)),
      m_fontBoldDay("Tahoma", 8, TRUE, GetSysColor(COLOR_BTNTEXT)),
      m_crBack(GetSysColor(COLOR_WINDOW)),
      m_crOtherMonth(GetSysColor(COLOR_GRAYTEXT)) {
    // Day 1 exists in every month, so each of these dates is valid. SetMonthName() can replace the
    // names later.
    for (int m = 1; m <= 12; ++m) {
        m_strMonthNames[m] = COleDateTime(2000, m, 1, 0, 0, 0).Format("%B");
    }
    AllocateBlocks();
}

CCalendarCtrl::~CCalendarCtrl() {
    ClearSelection();
    ResetCells();
    m_pBlocks.reset();
    m_nBlocks = 0;
    m_pPickerBlock = nullptr;
    DeletePicker();
    // The timer belongs to the window, so it can be killed only while there is one; the id is
    // cleared either way.
    if (m_nPickerTimer != 0) {
        if (GetSafeHwnd() != nullptr)
            KillTimer(m_nPickerTimer);
        m_nPickerTimer = 0;
    }
}

// ---- Display and selection ------------------------------------------------------------------

void CCalendarCtrl::SetMonthYear(int nMonth, int nYear) {
    // Month and year are judged apart: SetMonthYear(13, 2024) keeps the old month and takes the
    // year. The cells are reset as soon as one part was taken.
    bool stored = false;
    if (nMonth >= 1 && nMonth <= 12) {
        m_nMonth = nMonth;
        stored = true;
    }
    if (nYear >= vantrell::kFirstCalendarYear && nYear <= vantrell::kLastCalendarYear) {
        m_nYear = nYear;
        stored = true;
    }
    if (stored)
        ResetCells();
}

void CCalendarCtrl::ShiftFirstMonth(int nMonths) {
    ResetCells();
    const vantrell::MonthYear to = FirstMonth().PlusClamped(nMonths);
    m_nMonth = to.month;
    m_nYear = to.year;
}

void CCalendarCtrl::SetRowsCols(int nRows, int nCols) {
    // The bounds also limit the size of the table, to 99 * 99 = 9801 blocks.
    if (nRows < 1 || nRows > 99 || nCols < 1 || nCols > 99)
        return;
    m_nRows = nRows;
    m_nCols = nCols;
    AllocateBlocks();
    if (m_bAutoFont)
        AutoFitFont();
}

void CCalendarCtrl::SetSelectedDate(COleDateTime date) {
    if (!IsValid(date)) {
        ClearSelection();
        return;
    }
    // The time of day is dropped because IsSelected() compares whole moments: the day given at
    // midnight matches, while the same day at 10:00 lies after m_dtSelEnd and does not.
    m_dtSelStart.SetDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0);
    m_dtSelEnd = m_dtSelStart;
}

COleDateTime CCalendarCtrl::GetSelectedDate() const {
    if (m_bMultiSelect)
        return InvalidDate();
    return m_dtSelStart;
}

void CCalendarCtrl::ClearSelection() {
    m_dtSelStart.SetStatus(COleDateTime::invalid);
    m_dtSelEnd.SetStatus(COleDateTime::invalid);
}

void CCalendarCtrl::SetBoldDayCallback(BoldDayCallback pfn) {
    m_pfnBoldDay = pfn;
}

void CCalendarCtrl::SetMonthName(int nMonth, LPCTSTR name) {
    if (nMonth >= 1 && nMonth <= 12)
        m_strMonthNames[nMonth] = name;
}

CString CCalendarCtrl::GetMonthName(int nMonth) const {
    if (nMonth < 1 || nMonth > 12)
        return CString();
    return m_strMonthNames[nMonth];
}

BOOL CCalendarCtrl::IsSelected(const COleDateTime& date) const {
    if (!IsValid(date) || !IsValid(m_dtSelStart) || !IsValid(m_dtSelEnd))
        return FALSE;
    return (m_dtSelStart <= date && date <= m_dtSelEnd) ? TRUE : FALSE;
}

BOOL CCalendarCtrl::IsToday(const COleDateTime& date) const {
    if (!IsValid(date))
        return FALSE;
    const COleDateTime now = COleDateTime::GetCurrentTime();
    return (date.GetYear() == now.GetYear() && date.GetMonth() == now.GetMonth() &&
            date.GetDay() == now.GetDay())
               ? TRUE
               : FALSE;
}

BOOL CCalendarCtrl::IsBoldDay(const COleDateTime& date) const {
    if (m_pfnBoldDay == nullptr)
        return FALSE;
    // The callback gets its own copy: whatever it does to it, the drawn day stays the same.
    COleDateTime day = date;
    try {
        return m_pfnBoldDay(day) != 0 ? TRUE : FALSE;
    } catch (...) {
        return FALSE;
    }
}

// ---- Block table ------------------------------------------------------------------------------

void CCalendarCtrl::ResetCells() {
    for (int i = 0; i < m_nBlocks; ++i)
        m_pBlocks[i].ResetCells();
}

void CCalendarCtrl::AllocateBlocks() {
    const int n = m_nRows * m_nCols;
    if (n < 1)
        return;
    // The block a held picker came from goes with the old table.
    m_pPickerBlock = nullptr;
    m_pBlocks.reset();
    // The count is zero while there is no table: if make_unique throws, the loops and GetBlock()
    // find an empty table rather than follow a null pointer.
    m_nBlocks = 0;
    m_pBlocks = std::make_unique<CMonthBlock[]>(static_cast<std::size_t>(n));
    m_nBlocks = n;
}

CMonthBlock* CCalendarCtrl::GetBlock(int index) {
    if (index < 0 || index >= m_nBlocks)
        return nullptr;
    return &m_pBlocks[index];
}

void CCalendarCtrl::SetBlockHeader(int row, int col, const RECT& rc) {
    // Rows and columns count from 1: on a page of 2 rows by 3 columns, row 2, column 1 gives (2 -
    // 1) * 3 + (1 - 1) = 3. For an index outside the table GetBlock() returns null and the call
    // does nothing.
    CMonthBlock* block = GetBlock(BlockIndex(row, col));
    if (block == nullptr)
        return;
    block->rcHeader = rc;
    block->nRow = row;
    block->nCol = col;
}

void CCalendarCtrl::SetBlockGrid(int row, int col, const RECT& rc) {
    CMonthBlock* block = GetBlock(BlockIndex(row, col));
    if (block != nullptr)
        block->rcGrid = rc;
}

void CCalendarCtrl::SetCell(int row, int col, int index, const COleDateTime& date, const RECT& rc) {
    CMonthBlock* block = GetBlock(BlockIndex(row, col));
    // Unlike row and col, `index` counts from 0, up to kCellCount - 1.
    if (block == nullptr || index < 0 || index >= CMonthBlock::kCellCount)
        return;
    block->pCells[static_cast<std::size_t>(index)].date = date;
    block->pCells[static_cast<std::size_t>(index)].rc = rc;
}

CDayCell* CCalendarCtrl::HitTestCell(CPoint point) {
    for (int b = 0; b < m_nBlocks; ++b) {
        CMonthBlock& block = m_pBlocks[b];
        // Cells are searched only in a block whose grid holds the point, so a cell can be hit only
        // where the rectangle given to SetBlockGrid() covers it. A point in a grid but on no cell
        // goes on to the next block.
        if (!block.rcGrid.PtInRect(point))
            continue;
        for (CDayCell& cell : block.pCells) {
            if (cell.rc.PtInRect(point))
                return &cell;
        }
    }
    return nullptr;
}

CMonthBlock* CCalendarCtrl::HitTestHeader(CPoint point) {
    for (int b = 0; b < m_nBlocks; ++b) {
        if (m_pBlocks[b].rcHeader.PtInRect(point))
            return &m_pBlocks[b];
    }
    return nullptr;
}

vantrell::CalendarMetrics CCalendarCtrl::Metrics() const {
    return vantrell::CalendarMetrics{m_nHeaderHeight, m_nCellWidth,  m_nWeekdayHeight,
                                     m_nCellHeight,   m_nBlockWidth, m_nBlockHeight};
}

void CCalendarCtrl::DeletePicker() {
    // Nothing reaches the list through m_pPicker while its window is destroyed.
    std::unique_ptr<CMonthYearPicker> old = std::move(m_picker);
    m_pPicker = nullptr;
    old.reset();
}

// ---- Creation -----------------------------------------------------------------------------------

int CCalendarCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // A result of -1 makes the window creation fail; the style is read only once the base class
    // has succeeded.
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    const DWORD bits = LOWORD(GetStyle());
    // Each bit only moves its option away from the default set in the class, so a missing bit
    // leaves the option as it was.
    if (bits & CALS_MULTISELECT)
        m_bMultiSelect = TRUE;
    if (bits & CALS_NOTODAYMARK)
        m_bTodayMark = FALSE;
    if (bits & CALS_TODAYBUTTON)
        m_bTodayButton = TRUE;
    if (bits & CALS_NONEBUTTON)
        m_bNoneButton = TRUE;
    if (bits & CALS_NOBORDER)
        m_bBorder = FALSE;
    // Fitting runs once every option is known, so that it measures the frame and buttons that
    // will be drawn.
    if (bits & CALS_AUTOFONT) {
        m_bAutoFont = TRUE;
        AutoFitFont();
    }
    return 0;
}
