#pragma once
// The state of a single-line edit control without any window: the text, the caret and the
// selection anchor, the text limit and the horizontal scroll offset. Every key the control
// understands is an operation here, so the editing rules can be tested as tables and the
// window class only translates messages and paints.
//
// Positions are character indexes 0..length. The selection runs between the anchor and the
// caret, in either order. Widths come from a measuring callback (pixels of a text prefix in the
// control's font), so the model knows nothing about fonts.

#include <functional>
#include <string_view>

#include "platform/text/CString.h"

namespace vantrell {

class EditModel {
public:
    // Pixel width of a run of text in the control's font.
    using Measure = std::function<int(std::string_view)>;

    // The largest text a single-line edit holds when no limit was set.
    static constexpr int kDefaultLimit = 30000;

    EditModel();

    const CString& Text() const { return m_text; }
    int Length() const { return m_text.GetLength(); }
    int Caret() const { return m_caret; }
    int Anchor() const { return m_anchor; }
    int SelStart() const { return m_anchor < m_caret ? m_anchor : m_caret; }
    int SelEnd() const { return m_anchor < m_caret ? m_caret : m_anchor; }
    bool HasSelection() const { return m_anchor != m_caret; }
    CString SelectedText() const;

    // Replaces the whole text as a program does: characters a single-line edit cannot hold are
    // dropped, the limit is not applied, the caret goes to the start and nothing is selected.
    void SetText(std::string_view text);

    // Selection from `start` to `end` (the caret lands on `end`). -1 for `start` removes the
    // selection and keeps the caret; -1 for `end` means the end of the text. Out-of-range
    // positions are clamped.
    void SetSel(int start, int end);
    void SelectAll() { SetSel(0, -1); }

    // Text limit in characters; 0 or a negative value restores the default.
    void SetLimit(int limit);
    int Limit() const { return m_limit; }

    // What the edit keeps of inserted text: printable Latin-1 characters up to the first line
    // break. Control characters and C1 codes are dropped.
    static CString Filter(std::string_view text);
    static bool IsAcceptedChar(unsigned char ch);

    // Replaces the selection by `text` (filtered, and cut short at the limit) and puts the caret
    // after it. Returns false when nothing changed.
    bool ReplaceSelection(std::string_view text);
    // A typed character: replaces the selection. Refused (false) when the limit is reached or the
    // character is not accepted.
    bool TypeChar(unsigned char ch);
    // Deletes the selection, or the character before/after the caret.
    bool Backspace();
    bool Delete();

    enum class Move { Left, Right, WordLeft, WordRight, Home, End };
    // Moves the caret; with `extend` the anchor stays and the selection grows or shrinks.
    // Without it, a Left or Right over a selection collapses it to its near edge.
    void MoveCaret(Move move, bool extend);

    // Start of the word before `pos` and start of the word after `pos`, as Ctrl+Left and
    // Ctrl+Right move. Words are runs of non-blank characters.
    int WordStartBefore(int pos) const;
    int WordStartAfter(int pos) const;
    // The run of word characters (or of blanks) that `pos` lies in, as a double click selects.
    void SelectWordAt(int pos);

    // Horizontal scrolling. `viewWidth` is the width of the text area in pixels.
    int ScrollX() const { return m_scrollX; }
    void SetScrollX(int x) { m_scrollX = x < 0 ? 0 : x; }
    // Pixel offset of position `pos` from the start of the text.
    int PosToX(int pos, const Measure& measure) const;
    // The position whose gap lies nearest to `x` (text coordinates, scroll already added).
    int XToPos(int x, const Measure& measure) const;
    // Scrolls so that the caret is visible, jumping by a quarter of the view when it left it.
    void EnsureCaretVisible(int viewWidth, const Measure& measure);

private:
    int Clamp(int pos) const;

    CString m_text;
    int m_caret = 0;
    int m_anchor = 0;
    int m_limit = kDefaultLimit;
    int m_scrollX = 0;
};

}  // namespace vantrell
