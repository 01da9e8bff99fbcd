#pragma once
// Decides whether a day is drawn with the bold-day font. The field, the popup and the calendar
// hand it along; null means no day is bold.

#include "platform/base/WinTypes.h"
#include "platform/datetime/COleDateTime.h"

using BoldDayCallback = BOOL (*)(COleDateTime& date);
