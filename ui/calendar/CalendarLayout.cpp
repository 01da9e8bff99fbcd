/*
 * Computes points and rectangles by plain arithmetic on the block metrics, keeping no other state.
 * Callers work from the outside in: BlockOrigin gives x0 and y0, then y1 and y2 follow by adding
 * the title and weekday row heights. CellOrigin turns a cell index into a point, and the text,
 * hit, selection and today rectangles of that cell all start from it.
 */
#include "ui/calendar/CalendarLayout.h"

namespace vantrell {

CPoint CalendarLayout::BlockOrigin(int border, int row, int col, const CalendarMetrics& m) {
    return CPoint(border + (col - 1) * m.blockWidth, border + (row - 1) * m.blockHeight);
}

CRect CalendarLayout::TitleBar(int x0, int y0) const {
    return CRect(x0, y0, x0 + m_m.blockWidth - 1, y0 + m_m.headerHeight);
}

CRect CalendarLayout::TitleText(int x0, int y0) const {
    return CRect(x0 + 1, y0 + 1, x0 + m_m.blockWidth - 10, y0 + m_m.headerHeight - 2);
}

CRect CalendarLayout::TitleHit(int x0, int y0) const {
    return CRect(x0 + 10, y0 + 1, x0 + m_m.blockWidth - 20, y0 + m_m.headerHeight - 2);
}

// A title bar 20 high gives q = 5: the tip is at x0 + 6, the base at x0 + 11 from y0 + 5 to y0 +
// 15. The hit area ends one past the base, since PtInRect excludes the right and bottom edges.
ArrowShape CalendarLayout::PrevArrow(int x0, int y0) const {
    const int q = m_m.headerHeight / 4;
    const int mid = y0 + m_m.headerHeight / 2;
    ArrowShape a;
    a.tip = CPoint(x0 + 6, mid);
    a.baseX = x0 + 6 + q;
    a.baseTop = mid - q;
    a.baseBottom = mid + q;
    a.hit = CRect(x0 + 5, mid - q - 1, x0 + 7 + q, mid + q + 1);
    return a;
}

ArrowShape CalendarLayout::NextArrow(int x0, int y0) const {
    const int q = m_m.headerHeight / 4;
    const int mid = y0 + m_m.headerHeight / 2;
    const int w = m_m.blockWidth;
    ArrowShape a;
    a.tip = CPoint(x0 + w - 10, mid);
    a.baseX = x0 + w - 10 - q;
    a.baseTop = mid - q;
    a.baseBottom = mid + q;
    a.hit = CRect(x0 + w - 11 - q, mid - q - 1, x0 + w - 9, mid + q + 1);
    return a;
}

// For a block 158 wide and cells of 14, half is 64 and the band runs from x0 + 15 to x0 + 143,
// exactly seven columns and six gaps.
ColumnBand CalendarLayout::Band(int x0) const {
    const int half = (7 * m_m.cellWidth + 30) / 2;
    const int centre = x0 + m_m.blockWidth / 2;
    return ColumnBand{centre - half, centre + half};
}

CRect CalendarLayout::WeekdayText(int x0, int y1, int weekday) const {
    const int x = Band(x0).left + weekday * (m_m.cellWidth + kColumnGap);
    return CRect(x, y1 + 1, x + m_m.cellWidth, y1 + m_m.weekdayHeight + 2);
}

CPoint CalendarLayout::CellOrigin(int x0, int y2, int index) const {
    const int week = index / 7;
    const int weekday = index % 7;
    return CPoint(Band(x0).left + weekday * (m_m.cellWidth + kColumnGap),
                  y2 + week * (m_m.cellHeight + kRowGap));
}

CRect CalendarLayout::DayText(CPoint p) const {
    return CRect(p.x, p.y, p.x + m_m.cellWidth, p.y + m_m.cellHeight);
}

// As wide and high as one step of CellOrigin (cell width + 5, cell height + 2), so neighbouring
// hit areas meet without gap or overlap.
CRect CalendarLayout::CellHit(CPoint p) const {
    return CRect(p.x - 3, p.y, p.x + m_m.cellWidth + 2, p.y + m_m.cellHeight + 2);
}

CRect CalendarLayout::SelectionBox(CPoint p) const {
    return CRect(p.x - 3, p.y, p.x + m_m.cellWidth + 2, p.y + m_m.cellHeight + 3);
}

CRect CalendarLayout::TodayFrame(CPoint p) const {
    return CRect(p.x - 3, p.y, p.x + m_m.cellWidth + 2, p.y + m_m.cellHeight + 1);
}

CRect CalendarLayout::Grid(int x0, int y2) const {
    const ColumnBand band = Band(x0);
    return CRect(band.left, y2, band.right, SeparatorY(y2));
}

ButtonPlacement CalendarLayout::PlaceButtons(int clientWidth, int yb, CSize todayText, bool today,
                                             bool none) {
    const int bw = todayText.cx + 12;
    const int bh = todayText.cy + 6;
    ButtonPlacement out;
    // In a client area 300 wide with buttons 52 wide, a pair starts at 93 and 155, and a single
    // button at 124.
    int x = (today && none) ? (clientWidth - 2 * bw - 10) / 2 : clientWidth / 2 - bw / 2;
    if (today) {
        out.today = CRect(x, yb, x + bw, yb + bh);
        x += bw + 10;
    }
    if (none)
        out.none = CRect(x, yb, x + bw, yb + bh);
    return out;
}

}  // namespace vantrell
