#include "core/AmPmForms.h"
#include "core/NaturalDateTime.h"
#include "core/ParseDepthGuard.h"
#include "core/extended/ExtendedParser.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/AsciiText.h"

namespace {

bool IsWordCharacter(char c) {
    return vantrell::IsAsciiLetter(c) || vantrell::IsAsciiDigit(c);
}

// The text trimmed and upper-cased, each run of blanks made one blank, and each word that is a
// shortcut code replaced by its phrase: the steps in one pass and one copy. Empty when the text,
// trimmed and collapsed, or its expansion is longer than limit; the pass stops as soon as the
// collapsed text is, so a long text is never copied whole.
std::optional<CString> CanonicalText(std::string_view text, std::size_t limit) {
    std::size_t last = text.size();
    while (last > 0 && vantrell::IsAsciiWhiteSpace(text[last - 1]))
        --last;
    const std::string_view trimmed =
        text.substr(0, last).substr(std::min(vantrell::SkipWhiteSpace(text), last));
    std::string out;
    out.reserve(std::min(trimmed.size(), limit + 1));  // no heap for a text that fits the string
    std::size_t collapsed = 0;                         // the length before shortcuts expand
    for (std::size_t i = 0; i < trimmed.size();) {
        const char c = trimmed[i];
        if (c == ' ') {
            out += ' ';
            i = vantrell::SkipBlanks(trimmed, i + 1);
            ++collapsed;
        } else if (!IsWordCharacter(c)) {  // a separator passes through
            out += vantrell::AsciiToUpper(c);
            ++i;
            ++collapsed;
        } else {
            const std::size_t wordStart = out.size();
            for (; i < trimmed.size() && IsWordCharacter(trimmed[i]); ++i)
                out += vantrell::AsciiToUpper(trimmed[i]);
            collapsed += out.size() - wordStart;
            const std::string_view word(out.data() + wordStart, out.size() - wordStart);
            if (const CString* phrase = CNaturalDateTime::s_mapShortcuts.PLookup(word)) {
                out.resize(wordStart);
                out.append(phrase->View());
            }
        }
        if (collapsed > limit)
            return std::nullopt;
    }
    if (out.size() > limit)
        return std::nullopt;
    return CString(std::move(out));
}

}  // namespace

BOOL CNaturalDateTime::ParseDateTime(LPCTSTR lpszText, DWORD dwFlags, LCID) {
    const SharedMomentScope moment(*this);
    const std::string_view whole(lpszText ? lpszText : "");
    COleDateTime local;
    BOOL parsed = FALSE;
    m_strParseRule.Empty();
    if (m_nGrammar == kGrammarExtended) {
        vantrell::extended::Parser extended(*this, ReferenceMoment());
        m_pExtended = &extended;
        const vantrell::extended::Answer answer = extended.Parse(whole, dwFlags, local);
        m_pExtended = nullptr;
        parsed = answer.Parsed() ? TRUE : FALSE;
        if (parsed)
            m_strParseRule = CString(answer.rule);
    } else {
        parsed = ParseSeedText(whole, dwFlags, local);
    }
    if (!parsed) {
        m_status = invalid;
        return FALSE;
    }
    Assign(local);
    return TRUE;
}

BOOL CNaturalDateTime::ParseSeedText(std::string_view whole, DWORD dwFlags, COleDateTime& out) {
    // The A.M./P.M. step turns at most four visible characters into two, the standard parser
    // reads no notation of even a hundred, and the canonical text keeps every visible character.
    // A text with more than that can succeed nowhere: refuse it before any pass over it. The
    // same pass finds the visible part, and no later step looks at the white space around it.
    const vantrell::VisibleExtent visible =
        vantrell::MeasureVisible(whole, static_cast<std::size_t>(kLongestPhrase) + 2);
    if (visible.tooMany)
        return FALSE;
    const std::string_view original = whole.substr(visible.first, visible.last - visible.first);

    // The standard parser reads "7 PM" but not "7 p.m.": bring the dotted and spaced forms to
    // its notation first. A date alone has no designator to rewrite. The text is copied only
    // when it changes.
    std::optional<CString> rewritten;
    if (dwFlags == 0 || dwFlags == VAR_TIMEVALUEONLY)
        rewritten = vantrell::RewriteFirstAmPmForm(original, visible.first > 0);
    const std::string_view text = rewritten ? rewritten->View() : original;
    COleDateTime local;  // 0.0, valid
    local.ParseDateTimeText(text, dwFlags);
    // A date-only parse that found only a time (the zero date) is no date: let the grammar try.
    if (local.GetStatus() == valid && (dwFlags != VAR_DATEVALUEONLY || !IsZeroDate(local))) {
        out = local;
        return TRUE;
    }

    const std::optional<CString> canonical =
        CanonicalText(text, static_cast<std::size_t>(kLongestPhrase));
    if (!canonical)
        return FALSE;

    BOOL parsed = FALSE;
    if (dwFlags == VAR_DATEVALUEONLY) {
        parsed = ParseTrimmedDatePhrase(*canonical, local);
    } else if (dwFlags == VAR_TIMEVALUEONLY) {
        parsed = ParseTrimmedTimePhrase(*canonical, local);
    } else {
        parsed = ParseTrimmedDateOrTime(*canonical, local);
    }
    if (!parsed)
        return FALSE;
    out = local;
    return TRUE;
}

COleDateTime CNaturalDateTime::ReferenceMoment() const {
    if (!m_bMomentShared)
        return COleDateTime::GetCurrentTime();
    if (!m_bMomentRead) {
        m_dtMoment = COleDateTime::GetCurrentTime();
        m_bMomentRead = true;
    }
    return m_dtMoment;
}

BOOL CNaturalDateTime::ParseDateOrTime(LPCTSTR lpszText, COleDateTime& out) {
    // Anchored phrases re-enter here for their anchor.
    return ParseTrimmedDateOrTime(TrimText(lpszText, TRUE), out);
}

BOOL CNaturalDateTime::ParseTrimmedDateOrTime(const CString& strText, COleDateTime& out) {
    const ParseDepthGuard depth(*this);
    if (!depth.WithinLimit())
        return FALSE;
    if (ParseTrimmedDatePhrase(strText, out))
        return TRUE;
    return ParseTrimmedTimePhrase(strText, out);
}

BOOL CNaturalDateTime::IsZeroDate(const COleDateTime& dt) const {
    return (dt.GetYear() == 1899 && dt.GetMonth() == 12 && dt.GetDay() == 30) ? TRUE : FALSE;
}
