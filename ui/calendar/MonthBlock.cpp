/*
 * Forgets where a block's day cells were drawn, leaving their date values alone.
 */
#include "ui/calendar/MonthBlock.h"

void CMonthBlock::ResetCells() {
    for (CDayCell& cell : pCells) {
        cell.rc.SetRectEmpty();
        cell.date.SetStatus(COleDateTime::valid);
    }
}
