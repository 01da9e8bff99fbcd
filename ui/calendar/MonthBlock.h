#pragma once
// One month block of a calendar page: its title hit rectangle, its 1-based place on the page,
// its grid rectangle and its 42 day cells, all as the latest paint left them.

#include <array>

#include "platform/drawing/CRect.h"
#include "ui/calendar/DayCell.h"

class CMonthBlock {
public:
    static constexpr int kCellCount = 42;

    // Empties every cell's rectangle and makes its date valid again; the date value stays.
    void ResetCells();

    CRect rcHeader;
    int nRow = 0;
    int nCol = 0;
    CRect rcGrid;
    // Owned with the block; a fixed array, so no cell index can reach past the 42.
    std::array<CDayCell, kCellCount> pCells{};
};
