#include "core/NaturalDateTime.h"
#include "core/ParseDepthGuard.h"

BOOL CNaturalDateTime::ParseDateTime(LPCTSTR lpszText, DWORD dwFlags, LCID lcid) {
    CString text(lpszText);
    COleDateTime local;  // 0.0, valid

    // The standard parser reads "7 PM" but not "7 p.m.": bring the dotted and spaced forms to
    // its notation first. A date alone has no designator to rewrite.
    if (dwFlags == 0 || dwFlags == VAR_TIMEVALUEONLY) text = NormalizeAmPm(text);

    local.ParseDateTime(text, dwFlags, lcid);
    // A date-only parse that found only a time (the zero date) is no date: let the grammar try.
    if (local.GetStatus() == valid && (dwFlags != VAR_DATEVALUEONLY || !IsZeroDate(local))) {
        Assign(local);
        return TRUE;
    }

    text = TrimText(text, TRUE);
    text = CollapseBlanks(text);
    text = ExpandShortcuts(text);

    BOOL parsed = FALSE;
    if (dwFlags == VAR_DATEVALUEONLY) {
        parsed = ParseDatePhrase(text, local);
    } else if (dwFlags == VAR_TIMEVALUEONLY) {
        parsed = ParseTimePhrase(text, local);
    } else {
        parsed = ParseDateOrTime(text, local);
    }
    if (!parsed) {
        m_status = invalid;
        return FALSE;
    }
    Assign(local);
    return TRUE;
}

BOOL CNaturalDateTime::ParseDateOrTime(LPCTSTR lpszText, COleDateTime& out) {
    // Anchored phrases re-enter here for their anchor.
    const ParseDepthGuard depth(*this);
    if (!depth.WithinLimit()) return FALSE;
    if (ParseDatePhrase(lpszText, out)) return TRUE;
    return ParseTimePhrase(lpszText, out);
}

BOOL CNaturalDateTime::IsZeroDate(const COleDateTime& dt) const {
    return (dt.GetYear() == 1899 && dt.GetMonth() == 12 && dt.GetDay() == 30) ? TRUE : FALSE;
}
