#include "platform/datetime/COleDateTime.h"

BOOL COleDateTime::ParseDateTime(LPCTSTR, DWORD, LCID) {
    m_status = invalid;
    return FALSE;
}
