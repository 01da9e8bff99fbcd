#pragma once
// The scrolling list of months and years that a press on a month title opens. The calendar
// owns it while it is shown; the list itself (rows, tracking, painting) is still to come.

#include "platform/windows/CWnd.h"

class CMonthYearPicker : public CWnd {
public:
    CMonthYearPicker() = default;
    ~CMonthYearPicker() override = default;
};
