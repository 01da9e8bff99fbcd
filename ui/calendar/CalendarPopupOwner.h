#pragma once
// What a calendar popup needs from whoever dropped it down: somewhere for the picked date to
// go, and a window to post its close requests (WM_CLOSEDROPDOWN) to. The entry field is the
// one owner in this program; the calendar knows nothing more of it.

#include "platform/base/WinTypes.h"
#include "platform/datetime/COleDateTime.h"

class CCalendarPopupOwner {
public:
    // The date picked; one that is not valid ("None") empties the owner.
    virtual void SetDate(const COleDateTime& date) = 0;
    // The window that close requests go to; null once it is gone.
    virtual HWND GetDropDownOwnerWindow() const = 0;

protected:
    CCalendarPopupOwner() = default;
    CCalendarPopupOwner(const CCalendarPopupOwner&) = default;
    CCalendarPopupOwner& operator=(const CCalendarPopupOwner&) = default;
    ~CCalendarPopupOwner() = default;
};
