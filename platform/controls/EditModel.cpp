/*
 * Keeps the caret, anchor and scroll offset consistent with one line of text while it is edited.
 * Typing, Backspace and Delete all end in ReplaceSelection, which filters the new text, applies
 * the limit and collapses the selection. SetText is the other way the text changes, and it
 * bypasses the limit. Edits and caret moves leave the scroll offset alone, so it follows the caret
 * only when EnsureCaretVisible is called afterwards.
 */
#include "platform/controls/EditModel.h"

#include <algorithm>

namespace vantrell {

namespace {

bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t';
}

}  // namespace

EditModel::EditModel() = default;

int EditModel::Clamp(int pos) const {
    return std::clamp(pos, 0, Length());
}

CString EditModel::SelectedText() const {
    return m_text.Mid(SelStart(), SelEnd() - SelStart());
}

bool EditModel::IsAcceptedChar(unsigned char ch) {
    return (ch >= 0x20 && ch < 0x7F) || ch >= 0xA0;
}

CString EditModel::Filter(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text) {
        // char may be signed, so without the cast the codes from 0xA0 up could compare as negative
        // and be dropped.
        const auto ch = static_cast<unsigned char>(c);
        if (ch == '\r' || ch == '\n')
            break;
        if (IsAcceptedChar(ch))
            kept.push_back(c);
    }
    return CString(std::move(kept));
}

void EditModel::SetText(std::string_view text) {
    m_text = Filter(text);
    m_caret = m_anchor = 0;
    m_scrollX = 0;
}

void EditModel::SetSel(int start, int end) {
    // A negative start collapses the selection onto the caret and ignores end.
    if (start < 0) {
        m_anchor = m_caret;
        return;
    }
    m_anchor = Clamp(start);
    m_caret = end < 0 ? Length() : Clamp(end);
}

void EditModel::SetLimit(int limit) {
    m_limit = limit > 0 ? limit : kDefaultLimit;
}

bool EditModel::ReplaceSelection(std::string_view text) {
    CString insert = Filter(text);
    const int start = SelStart();
    const int removed = SelEnd() - start;
    // The limit never cuts text already there; it only bounds what goes in.
    const int room = std::max(0, m_limit - (Length() - removed));
    // With limit 10, 8 characters and 3 of them selected, room is 10 - 5 = 5. When SetText has
    // already put in more than the limit, room is 0 but the selection can still be deleted.
    if (insert.GetLength() > room)
        insert = insert.Left(room);
    if (removed == 0 && insert.IsEmpty())
        return false;
    m_text.Delete(start, removed);
    m_text.Insert(start, insert);
    m_caret = m_anchor = start + insert.GetLength();
    return true;
}

bool EditModel::TypeChar(unsigned char ch) {
    if (!IsAcceptedChar(ch))
        return false;
    // Tested before ReplaceSelection, which would cut the character to nothing, delete the
    // selection and still return true. Refusing here keeps the selection.
    if (Length() - (SelEnd() - SelStart()) >= m_limit)
        return false;
    const char text[1] = {static_cast<char>(ch)};
    return ReplaceSelection(std::string_view(text, 1));
}

bool EditModel::Backspace() {
    if (!HasSelection()) {
        if (m_caret == 0)
            return false;
        // Selects the one character before the caret, so that ReplaceSelection removes it and
        // places the caret.
        m_anchor = m_caret - 1;
    }
    return ReplaceSelection({});
}

bool EditModel::Delete() {
    if (!HasSelection()) {
        if (m_caret == Length())
            return false;
        m_anchor = m_caret + 1;
    }
    return ReplaceSelection({});
}

int EditModel::WordStartBefore(int pos) const {
    pos = Clamp(pos);
    // Blanks are skipped before the word: in "ab  cd" position 4 goes back to 2 and then to 0,
    // while position 6 stops at 4.
    while (pos > 0 && IsBlank(m_text[pos - 1]))
        --pos;
    while (pos > 0 && !IsBlank(m_text[pos - 1]))
        --pos;
    return pos;
}

int EditModel::WordStartAfter(int pos) const {
    pos = Clamp(pos);
    const int n = Length();
    while (pos < n && !IsBlank(m_text[pos]))
        ++pos;
    while (pos < n && IsBlank(m_text[pos]))
        ++pos;
    return pos;
}

void EditModel::SelectWordAt(int pos) {
    pos = Clamp(pos);
    const int n = Length();
    if (n == 0) {
        m_anchor = m_caret = 0;
        return;
    }
    // A click past the last character belongs to the last character's run.
    const int probe = pos == n ? n - 1 : pos;
    const bool blank = IsBlank(m_text[probe]);
    int start = probe;
    int end = probe;
    // Both ends grow while the character is of the probe's kind. The end loop starts on the probe
    // itself, so at least one character is selected.
    while (start > 0 && IsBlank(m_text[start - 1]) == blank)
        --start;
    while (end < n && IsBlank(m_text[end]) == blank)
        ++end;
    m_anchor = start;
    m_caret = end;
}

void EditModel::MoveCaret(Move move, bool extend) {
    // Only Left and Right collapse a selection. The word moves start from the caret even when text
    // is selected.
    if (!extend && HasSelection() && (move == Move::Left || move == Move::Right)) {
        m_caret = m_anchor = move == Move::Left ? SelStart() : SelEnd();
        return;
    }
    int pos = m_caret;
    switch (move) {
        case Move::Left:
            pos = m_caret - 1;
            break;
        case Move::Right:
            pos = m_caret + 1;
            break;
        case Move::WordLeft:
            pos = WordStartBefore(m_caret);
            break;
        case Move::WordRight:
            pos = WordStartAfter(m_caret);
            break;
        case Move::Home:
            pos = 0;
            break;
        case Move::End:
            pos = Length();
            break;
    }
    m_caret = Clamp(pos);
    if (!extend)
        m_anchor = m_caret;
}

int EditModel::PosToX(int pos, const Measure& measure) const {
    pos = Clamp(pos);
    return pos == 0 ? 0 : measure(m_text.View().substr(0, static_cast<std::size_t>(pos)));
}

int EditModel::XToPos(int x, const Measure& measure) const {
    if (x <= 0)
        return 0;
    // Prefix widths grow with the position, so the first gap at or right of x is found by
    // bisection; then the nearer of it and its left neighbour wins.
    int lo = 0;
    int hi = Length();
    if (PosToX(hi, measure) <= x)
        return hi;
    // Position 0 has width 0 and x is positive here, so lo ends at 1 or more and lo - 1 is valid
    // below. With 10-pixel characters, length 5 and x 14, lo ends at 2; the gaps at 10 and 20 are
    // 4 and 6 away, so 1 wins. A tie goes to the right.
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (PosToX(mid, measure) < x) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    const int right = PosToX(lo, measure);
    const int left = PosToX(lo - 1, measure);
    return (x - left) < (right - x) ? lo - 1 : lo;
}

void EditModel::EnsureCaretVisible(int viewWidth, const Measure& measure) {
    if (viewWidth <= 1) {
        m_scrollX = PosToX(m_caret, measure);
        return;
    }
    const int caretX = PosToX(m_caret, measure);
    const int total = PosToX(Length(), measure);
    const int last = viewWidth - 1;  // the caret is one pixel wide
    const int jump = viewWidth / 4;
    if (caretX < m_scrollX) {
        m_scrollX = std::max(0, caretX - jump);
    } else if (caretX > m_scrollX + last) {
        // With a view of 101, last is 100 and jump 25. From scroll 0, a caret at 150 in a text of
        // 300 gives min(75, 200) = 75, which leaves the caret 75 pixels into the view.
        m_scrollX = std::min(caretX - last + jump, std::max(0, total - last));
    }
    // Never leave blank room right of the text when there is text scrolled out on the left.
    m_scrollX = std::clamp(m_scrollX, 0, std::max(0, total - last));
}

}  // namespace vantrell
