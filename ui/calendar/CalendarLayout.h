#pragma once
// Where every element of a month block goes, from the six pixel metrics alone. Painting draws
// at these positions and stores the hit rectangles from here, so that what is hit is exactly
// what was drawn. Nothing here touches a window or a device context.

#include "platform/drawing/CRect.h"

namespace vantrell {

// The six pixel metrics that lay out a month block.
struct CalendarMetrics {
    int headerHeight = 0;
    int cellWidth = 0;
    int weekdayHeight = 0;
    int cellHeight = 0;
    int blockWidth = 0;
    int blockHeight = 0;
};

// A filled triangle drawn as a fan of lines from its tip to every pixel of its vertical base.
struct ArrowShape {
    CPoint tip;
    int baseX = 0;
    int baseTop = 0;     // first base pixel
    int baseBottom = 0;  // last base pixel (inclusive)
    CRect hit;
};

// The horizontal band that holds the seven day columns of a block.
struct ColumnBand {
    int left = 0;
    int right = 0;
};

struct ButtonPlacement {
    CRect today;  // empty when the button is not shown
    CRect none;
};

class CalendarLayout {
public:
    static constexpr int kFrameWidth = 4;
    static constexpr int kColumnGap = 5;  // between the right edges of two day columns
    static constexpr int kRowGap = 2;     // between two weeks of the grid
    static constexpr int kWeeks = 6;
    static constexpr int kCells = 42;

    explicit CalendarLayout(const CalendarMetrics& metrics) : m_m(metrics) {}

    const CalendarMetrics& Metrics() const { return m_m; }

    // Top-left corner of the block at 1-based row and column.
    static CPoint BlockOrigin(int border, int row, int col, const CalendarMetrics& m);
    CPoint BlockOrigin(int border, int row, int col) const {
        return BlockOrigin(border, row, col, m_m);
    }

    // Title bar of the block at (x0, y0).
    CRect TitleBar(int x0, int y0) const;
    CRect TitleText(int x0, int y0) const;
    CRect TitleHit(int x0, int y0) const;
    ArrowShape PrevArrow(int x0, int y0) const;
    ArrowShape NextArrow(int x0, int y0) const;

    ColumnBand Band(int x0) const;

    // Weekday row whose top is y1 = y0 + header height.
    CRect WeekdayText(int x0, int y1, int weekday) const;
    int RuleY(int y1) const { return y1 + m_m.weekdayHeight + 3; }
    int WeekdayRowHeight() const { return m_m.weekdayHeight + 4; }

    // Day grid whose top is y2 = y1 + weekday row height; index = week * 7 + weekday.
    CPoint CellOrigin(int x0, int y2, int index) const;
    CRect DayText(CPoint origin) const;
    CRect CellHit(CPoint origin) const;
    CRect SelectionBox(CPoint origin) const;
    CRect TodayFrame(CPoint origin) const;
    CRect Grid(int x0, int y2) const;
    int SeparatorY(int y2) const { return y2 + kWeeks * (m_m.cellHeight + kRowGap); }
    int GridHeight() const { return kWeeks * (m_m.cellHeight + kRowGap) + 5; }

    // The "Today" and "None" buttons under the last row of blocks, both as wide as the measured
    // "Today" text allows.
    static ButtonPlacement PlaceButtons(int clientWidth, int yb, CSize todayText, bool today,
                                        bool none);

private:
    CalendarMetrics m_m;
};

}  // namespace vantrell
