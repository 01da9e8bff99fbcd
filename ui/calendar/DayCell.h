#pragma once
// One of the 42 positions of a month block's grid (index = week * 7 + weekday, Sunday = 0):
// where the latest paint drew it and which day it holds. A cell that was not drawn keeps an
// empty rectangle and so can never be hit.

#include "platform/datetime/COleDateTime.h"
#include "platform/drawing/CRect.h"

class CDayCell {
public:
    CRect rc;           // hit rectangle
    COleDateTime date;  // the zero date, valid, until a paint stores a day
};
