/*
 * Implements a single-line edit control as a window procedure over an EditModel, which holds the
 * text, selection and scroll offset. Text changes from keys, characters, pasting and the clipboard
 * messages go through Edit, which applies the read-only and fit rules and keeps the undo copy;
 * TextChanged then scrolls, redraws and notifies the parent. Moves of the caret alone go through
 * SelectionMoved and send the parent nothing. A notification or a focus change can run code that
 * destroys the window, so the state must be fetched again with StateOf before it is used after
 * one.
 */
#include "platform/controls/EditControl.h"

#include <memory>

#include "platform/controls/CMenu.h"
#include "platform/controls/Clipboard.h"
#include "platform/controls/ControlPaint.h"
#include "platform/controls/ControlStyles.h"
#include "platform/controls/ControlWindow.h"
#include "platform/controls/EditModel.h"
#include "platform/controls/PopupMenu.h"
#include "platform/drawing/CDC.h"
#include "platform/drawing/Gdi.h"
#include "platform/drawing/SysColors.h"
#include "platform/windows/WinApi.h"

namespace vantrell {

namespace {

// One per window: OnNcCreate allocates it and attaches it to the window, and WM_NCDESTROY frees
// it. References to it must not be kept beyond that point.
struct EditState {
    EditModel model;
    EditModel undo;  // the state before the last change, for one level of undo
    bool canUndo = false;
    // Typing is undone as one step: the run continues while characters are typed one after
    // another at the caret.
    bool typing = false;
    // Caret position right after the last typed character, or -1 when no typing run is open.
    // Typing elsewhere therefore starts a new undo step.
    int typingEnd = -1;
    HFONT font = nullptr;
    bool focused = false;
    // The lit half of the blink; Paint draws the caret only when this and focused are both set.
    bool caretOn = false;
    bool tracking = false;  // the left button is down and drags the selection
    int dragSide = 0;       // -1 or 1 while such a drag is held beyond the left or right edge
    // Set by TextChanged and reported by EM_GETMODIFY; WM_SETTEXT and EM_SETMODIFY can clear it
    // again.
    bool modified = false;
    CDC measureDC;  // a memory context with the font selected, for text widths
};

constexpr auto StateOf = ControlStateOf<EditState>;

// GetKeyState sets the high bit of its signed 16-bit result while the key is down, which makes the
// value negative.
bool KeyDown(int vk) {
    return GetKeyState(vk) < 0;
}

// Must run again whenever the font changes: hit tests, scrolling and the caret position all take
// their widths from this context, and would no longer match the painted text.
void SelectFont(EditState& s) {
    if (!s.measureDC.GetSafeHdc())
        s.measureDC.CreateCompatibleDC(nullptr);
    SelectControlFont(s.measureDC, s.font);
}

// The returned function holds a reference to the state, so it may be used only while the window's
// state exists and not stored past a notification.
EditModel::Measure MeasureOf(EditState& s) {
    return [&s](std::string_view text) {
        return static_cast<int>(
            s.measureDC.GetTextExtent(text.data(), static_cast<int>(text.size())).cx);
    };
}

// The text area inside the margins, in client coordinates (the border is the frame's).
CRect TextRect(HWND hWnd) {
    CRect r;
    GetClientRect(hWnd, &r);
    r.DeflateRect(kEditMargin, 0);
    // In a control narrower than its two margins the deflated rectangle would turn inside out;
    // this leaves an empty one of width 0 instead.
    if (r.right < r.left)
        r.right = r.left;
    return r;
}

int LineHeight(EditState& s) {
    TEXTMETRIC tm;
    s.measureDC.GetTextMetrics(&tm);
    return tm.tmHeight;
}

// Must differ from kCaretTimerId, because WM_TIMER tells the two timers apart by this number
// alone. At 100 ms a tick, a held drag advances about ten characters a second.
constexpr UINT_PTR kDragScrollTimerId = 0xD7A6;
constexpr UINT kDragScrollMs = 100;

void StopDragScroll(HWND hWnd, EditState& s) {
    if (s.dragSide != 0)
        KillTimer(hWnd, kDragScrollTimerId);
    s.dragSide = 0;
}

void KeepCaretVisible(HWND hWnd, EditState& s) {
    const CRect text = TextRect(hWnd);
    if (ControlStyleOf(hWnd) & ES_AUTOHSCROLL) {
        s.model.EnsureCaretVisible(text.Width(), MeasureOf(s));
    } else {
        s.model.SetScrollX(0);
    }
}

// Shows the caret at once and starts a full interval, since setting a timer under an id already in
// use replaces it. The caret thus stays lit while keys follow each other quickly instead of
// vanishing in the middle of typing.
void RestartBlink(HWND hWnd, EditState& s) {
    if (!s.focused)
        return;
    s.caretOn = true;
    SetTimer(hWnd, kCaretTimerId, kCaretBlinkMs, nullptr);
}

// After the model changed the text: the parent hears EN_UPDATE before the new text is shown and
// EN_CHANGE after. Either handler may destroy the window, so the state is looked up again.
void TextChanged(HWND hWnd) {
    // The scroll offset and caret are brought up to date before EN_UPDATE goes out, so a handler
    // that asks for positions gets those of the new text.
    if (EditState* s = StateOf(hWnd)) {
        s->modified = true;
        KeepCaretVisible(hWnd, *s);
        RestartBlink(hWnd, *s);
    }
    NotifyParent(hWnd, EN_UPDATE);
    if (!StateOf(hWnd))
        return;
    RedrawControl(hWnd);
    NotifyParent(hWnd, EN_CHANGE);
}

// For changes of caret or selection that leave the text alone. Dropping typingEnd closes the
// typing run, so characters typed after a move are undone separately, even if the caret has come
// back to the same place.
void SelectionMoved(HWND hWnd, EditState& s) {
    s.typingEnd = -1;
    KeepCaretVisible(hWnd, s);
    RestartBlink(hWnd, s);
    RedrawControl(hWnd);
}

// Without ES_AUTOHSCROLL the text must fit the control: an edit that would grow past the
// right edge is undone and counts as refused.
bool Fits(HWND hWnd, EditState& s) {
    if (ControlStyleOf(hWnd) & ES_AUTOHSCROLL)
        return true;
    // The caret is one pixel wide and stands right after the text, so one pixel is kept for it: in
    // a text area of 100 pixels, text up to 99 wide fits and the caret takes the last pixel.
    return s.model.PosToX(s.model.Length(), MeasureOf(s)) <= TextRect(hWnd).Width() - 1;
}

// Runs one editing step with undo bookkeeping and the fit rule; true when the text changed.
template <typename Step>
bool Edit(HWND hWnd, EditState& s, Step step) {
    // The style bit is read on each call, so EM_SETREADONLY takes effect at once. Callers must
    // send the notifications themselves when this returns true.
    if (ControlStyleOf(hWnd) & ES_READONLY)
        return false;
    // A full copy taken before the step serves twice: it restores the model when the result does
    // not fit, and it becomes the undo state when the change is accepted. A refused step leaves
    // the existing undo state untouched.
    EditModel before = s.model;
    if (!step(s.model))
        return false;
    if (!Fits(hWnd, s)) {
        s.model = before;
        return false;
    }
    // Typing "ab" into an empty edit: for "a" canUndo is still false, so the empty text is saved
    // and typingEnd becomes 1. For "b" the caret is at 1, so the run continues and the saved state
    // stays, and one undo removes both letters. Typing over a selection opens a new run, so that
    // the replaced text can be brought back.
    const bool continuesRun =
        s.typing && s.canUndo && s.typingEnd == before.Caret() && !before.HasSelection();
    if (!continuesRun)
        s.undo = std::move(before);
    s.canUndo = true;
    s.typingEnd = s.typing ? s.model.Caret() : -1;
    return true;
}

CString CaseFiltered(HWND hWnd, std::string_view text) {
    CString out(text);
    const DWORD style = ControlStyleOf(hWnd);
    if (style & ES_UPPERCASE)
        out.MakeUpper();
    if (style & ES_LOWERCASE)
        out.MakeLower();
    return out;
}

// Common path for typed characters, pastes and EM_REPLACESEL. The parent gets EN_MAXTEXT when less
// went in than was asked for, whether the step was refused or the text was cut short.
void ReplaceSelection(HWND hWnd, EditState& s, std::string_view text) {
    const CString insert = CaseFiltered(hWnd, text);
    // Counted after the filter, so characters that the model does not take in anyway are not
    // mistaken for text that found no room.
    const int wanted = EditModel::Filter(insert.View()).GetLength();
    int inserted = 0;
    const bool changed = Edit(hWnd, s, [&](EditModel& m) {
        // The selected text disappears in the replacement, so it is left out of the starting
        // length: in "hello" with "ell" selected, inserting "xy" counts from 2 to 4, which makes 2
        // inserted.
        const int before = m.Length() - (m.SelEnd() - m.SelStart());
        const bool done = m.ReplaceSelection(insert.View());
        inserted = m.Length() - before;
        return done;
    });
    if (changed)
        TextChanged(hWnd);
    // The notifications in TextChanged may have destroyed the window, so the state is checked
    // again before another one is sent.
    if (StateOf(hWnd) && (!changed || inserted < wanted) && wanted > 0)
        NotifyParent(hWnd, EN_MAXTEXT);
}

// A selection the person made is offered to other programs as the primary selection (what a
// middle click pastes); a program's own EM_SETSEL, tabbing into the edit and hidden text are not.
void OfferSelection(HWND hWnd, EditState& s) {
    if (s.model.HasSelection() && !(ControlStyleOf(hWnd) & ES_PASSWORD))
        Clipboard::SetPrimaryText(s.model.SelectedText());
}

void Copy(EditState& s) {
    if (s.model.HasSelection())
        Clipboard::SetText(s.model.SelectedText());
}

void Cut(HWND hWnd, EditState& s) {
    if (!s.model.HasSelection() || (ControlStyleOf(hWnd) & ES_READONLY))
        return;
    // The copy has to come first, as the deletion removes the very text it takes. Read-only edits
    // have returned above, before the clipboard is touched.
    Copy(s);
    if (Edit(hWnd, s, [](EditModel& m) { return m.Delete(); }))
        TextChanged(hWnd);
}

void Paste(HWND hWnd, EditState& s) {
    CString text;
    if (Clipboard::GetText(text))
        ReplaceSelection(hWnd, s, text.View());
}

void Undo(HWND hWnd, EditState& s) {
    if (!s.canUndo || (ControlStyleOf(hWnd) & ES_READONLY))
        return;
    // Swapping instead of copying leaves the undone text in undo, and canUndo stays set, so a
    // second Undo brings the change back.
    std::swap(s.model, s.undo);
    s.typingEnd = -1;
    TextChanged(hWnd);
}

// The edit's own menu under a right click: Undo, Cut, Copy, Paste, Delete, Select All.
void ShowContextMenu(HWND hWnd, CPoint screen) {
    EditState* s = StateOf(hWnd);
    if (!s)
        return;
    const bool readOnly = (ControlStyleOf(hWnd) & ES_READONLY) != 0;
    const bool selection = s->model.HasSelection();
    CString clip;
    const bool canPaste = Clipboard::GetText(clip) && !clip.IsEmpty();
    auto state = [](bool enabled) { return enabled ? MF_STRING : MF_STRING | MF_GRAYED; };
    enum : UINT { kUndo = 1, kCut, kCopy, kPaste, kDelete, kSelectAll };
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(state(s->canUndo && !readOnly), kUndo, "&Undo");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(state(selection && !readOnly), kCut, "Cu&t");
    menu.AppendMenu(state(selection), kCopy, "&Copy");
    menu.AppendMenu(state(canPaste && !readOnly), kPaste, "&Paste");
    menu.AppendMenu(state(selection && !readOnly), kDelete, "&Delete");
    menu.AppendMenu(MF_SEPARATOR);
    // Select All is greyed when it would do nothing: for an empty text, or when the selection
    // already runs from 0 to the end.
    menu.AppendMenu(state(s->model.Length() > 0 &&
                          !(s->model.SelStart() == 0 && s->model.SelEnd() == s->model.Length())),
                    kSelectAll, "Select &All");
    const UINT command = TrackPopup(menu.GetSafeHmenu(), screen.x, screen.y, hWnd, false);
    // The menu stays open for as long as the person likes, and the edit may be destroyed
    // meanwhile. Neither s nor the window may be used until this check has passed.
    if (!StateOf(hWnd))
        return;
    switch (command) {
        case kUndo:
            // Commands are sent as messages, so they take the same route as requests from a
            // program and find the state anew rather than rely on the pointer from before the
            // menu.
            SendMessage(hWnd, WM_UNDO, 0, 0);
            break;
        case kCut:
            SendMessage(hWnd, WM_CUT, 0, 0);
            break;
        case kCopy:
            SendMessage(hWnd, WM_COPY, 0, 0);
            break;
        case kPaste:
            SendMessage(hWnd, WM_PASTE, 0, 0);
            break;
        case kDelete:
            SendMessage(hWnd, WM_CLEAR, 0, 0);
            break;
        case kSelectAll:
            SendMessage(hWnd, EM_SETSEL, 0, -1);
            break;
        default:
            break;
    }
}

void OnKeyDown(HWND hWnd, EditState& s, UINT vk) {
    const bool shift = KeyDown(VK_SHIFT);
    const bool ctrl = KeyDown(VK_CONTROL);
    using Move = EditModel::Move;
    // With Shift held the anchor stays and the selection grows or shrinks. Only then is the result
    // offered as the primary selection.
    auto move = [&](Move m) {
        s.model.MoveCaret(m, shift);
        SelectionMoved(hWnd, s);
        if (shift)
            OfferSelection(hWnd, s);
    };
    switch (vk) {
        case VK_LEFT:
            move(ctrl ? Move::WordLeft : Move::Left);
            break;
        case VK_RIGHT:
            move(ctrl ? Move::WordRight : Move::Right);
            break;
        case VK_HOME:
            move(Move::Home);
            break;
        case VK_END:
            move(Move::End);
            break;
        case VK_BACK:
            if (Edit(hWnd, s, [](EditModel& m) { return m.Backspace(); }))
                TextChanged(hWnd);
            break;
        case VK_DELETE:
            // Shift+Delete is the older key for Cut, as Shift+Insert and Ctrl+Insert are for Paste
            // and Copy. With nothing selected, Cut returns without removing a character.
            if (shift) {
                Cut(hWnd, s);
            } else if (Edit(hWnd, s, [](EditModel& m) { return m.Delete(); })) {
                TextChanged(hWnd);
            }
            break;
        case VK_APPS: {
            // The menu key opens the edit's menu at the caret.
            CRect client;
            GetClientRect(hWnd, &client);
            const CRect text = TextRect(hWnd);
            CPoint at(text.left - s.model.ScrollX() + s.model.PosToX(s.model.Caret(), MeasureOf(s)),
                      client.Height());
            ClientToScreen(hWnd, &at);
            ShowContextMenu(hWnd, at);
            break;
        }
        case VK_INSERT:
            if (shift) {
                Paste(hWnd, s);
            } else if (ctrl) {
                Copy(s);
            }
            break;
        default:
            // Alt is ruled out because AltGr arrives as Ctrl+Alt on many keyboard layouts; a
            // character typed that way must not also set off a shortcut.
            if (!ctrl || shift || KeyDown(VK_MENU))
                break;
            switch (vk) {
                case 'A':
                    s.model.SelectAll();
                    SelectionMoved(hWnd, s);
                    OfferSelection(hWnd, s);
                    break;
                case 'C':
                    Copy(s);
                    break;
                case 'X':
                    Cut(hWnd, s);
                    break;
                case 'V':
                    Paste(hWnd, s);
                    break;
                case 'Z':
                    Undo(hWnd, s);
                    break;
                default:
                    break;
            }
            break;
    }
}

void OnChar(HWND hWnd, EditState& s, UINT ch) {
    // Control characters (Backspace, Ctrl+letters) were handled as keys.
    if (ch > 0xFF || !EditModel::IsAcceptedChar(static_cast<unsigned char>(ch)))
        return;
    // Ctrl alone marks a shortcut, while Ctrl together with Alt is AltGr, which types ordinary
    // characters on many layouts and is let through.
    if (KeyDown(VK_CONTROL) && !KeyDown(VK_MENU))
        return;
    const char typed[1] = {static_cast<char>(ch)};
    // The flag is up only for this one replacement, which tells Edit that it may join the run; a
    // paste or EM_REPLACESEL finds it down and gets its own undo step.
    s.typing = true;
    ReplaceSelection(hWnd, s, std::string_view(typed, 1));
    if (EditState* again = StateOf(hWnd))
        again->typing = false;
}

// The reverse of the mapping in Paint: a click at x = 13 with the text area starting at 3 and a
// scroll offset of 40 lies at 50 in the text.
int HitTest(HWND hWnd, EditState& s, CPoint client) {
    const CRect text = TextRect(hWnd);
    return s.model.XToPos(client.x - text.left + s.model.ScrollX(), MeasureOf(s));
}

// A middle click puts the primary selection where it lands, leaving the clipboard alone.
void PastePrimaryAt(HWND hWnd, CPoint client) {
    if (ControlStyleOf(hWnd) & ES_READONLY)
        return;
    CString text;
    if (!Clipboard::GetPrimaryText(text) || text.IsEmpty())
        return;
    // Taking the focus runs handlers that may destroy the edit or send the focus elsewhere. The
    // paste goes on only if the edit still exists and really holds the focus.
    if (GetFocus() != hWnd)
        SetFocus(hWnd);
    EditState* again = StateOf(hWnd);
    if (!again || GetFocus() != hWnd)
        return;
    const int pos = HitTest(hWnd, *again, client);
    // The caret is put at the click with an empty selection first, so the paste inserts there and
    // does not replace what was selected before.
    again->model.SetSel(pos, pos);
    ReplaceSelection(hWnd, *again, text.View());
}

void Paint(HWND hWnd, EditState& s, CDC& dc) {
    CRect client;
    GetClientRect(hWnd, &client);
    const DWORD style = ControlStyleOf(hWnd);
    const bool enabled = IsWindowEnabled(hWnd) != FALSE;
    const bool readOnly = (style & ES_READONLY) != 0;
    const CRect inside = client;
    const COLORREF back =
        (enabled && !readOnly) ? GetSysColor(COLOR_WINDOW) : GetSysColor(COLOR_BTNFACE);
    dc.FillSolidRect(&inside, back);

    const CRect text = TextRect(hWnd);
    // The clip region, font, colours and background mode set below are undone by RestoreDC, so the
    // caller gets its context back as it was.
    dc.SaveDC();
    dc.IntersectClipRect(&inside);
    SelectControlFont(dc, s.font);
    dc.SetBkMode(TRANSPARENT);
    const int lineHeight = LineHeight(s);
    // Centres the line vertically: a height of 20 with a line of 14 starts 3 pixels down. A
    // control lower than the line starts at the top, since the offset would otherwise be negative.
    const int top = text.top + std::max(0, (text.Height() - lineHeight) / 2);
    const int x0 = text.left - s.model.ScrollX();
    const CString& str = s.model.Text();
    const auto measure = MeasureOf(s);

    dc.SetTextColor(enabled ? GetSysColor(COLOR_WINDOWTEXT) : GetSysColor(COLOR_GRAYTEXT));
    dc.TextOut(x0, top, str.GetString(), str.GetLength());

    // An edit without the focus keeps its selection but does not show it, unless ES_NOHIDESEL asks
    // for that.
    const bool showSelection = s.model.HasSelection() && (s.focused || (style & ES_NOHIDESEL));
    if (showSelection) {
        const int a = s.model.SelStart();
        const int b = s.model.SelEnd();
        const int xa = x0 + s.model.PosToX(a, measure);
        const int xb = x0 + s.model.PosToX(b, measure);
        CRect band(xa, top, xb, top + lineHeight);
        // The whole text has already been drawn in its normal colour; the band covers the selected
        // part, which is then drawn again in the highlight colour at the same place.
        dc.FillSolidRect(&band, GetSysColor(COLOR_HIGHLIGHT));
        dc.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
        const CString selected = s.model.SelectedText();
        dc.TextOut(xa, top, selected.GetString(), selected.GetLength());
    }
    if (s.focused && s.caretOn) {
        const int xc = x0 + s.model.PosToX(s.model.Caret(), measure);
        CRect caret(xc, top, xc + 1, top + lineHeight);
        // Inverting keeps the caret visible on both the plain and the highlighted background,
        // which is why it comes after both.
        dc.InvertRect(&caret);
    }
    dc.RestoreDC(-1);
}

// Runs before the default handling of WM_NCCREATE. The initial text goes straight into the model,
// so it sends no EN_CHANGE and leaves the edit unmodified with nothing to undo.
LRESULT OnNcCreate(HWND hWnd, LPARAM lParam) {
    auto state = std::make_unique<EditState>();
    SelectFont(*state);
    const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
    if (cs && cs->lpszName)
        state->model.SetText(cs->lpszName);
    // Ownership passes to the window here; FreeControlState takes it back at WM_NCDESTROY.
    AttachControlState(hWnd, state.release());
    // A bordered edit wears the sunken three-dimensional edge instead of a flat line.
    const DWORD style = ControlStyleOf(hWnd);
    if (style & WS_BORDER) {
        SetWindowLongPtr(hWnd, GWL_STYLE, static_cast<LONG_PTR>(style & ~WS_BORDER));
        const auto exStyle = static_cast<DWORD>(GetWindowLongPtr(hWnd, GWL_EXSTYLE));
        SetWindowLongPtr(hWnd, GWL_EXSTYLE, static_cast<LONG_PTR>(exStyle | WS_EX_CLIENTEDGE));
    }
    return TRUE;
}

}  // namespace

// Null for a window without edit state. The pointer leads into that state, so it must not be kept
// beyond the window's life.
const EditModel* EditModelOf(HWND hWnd) {
    const EditState* s = StateOf(hWnd);
    return s ? &s->model : nullptr;
}

LRESULT EditWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        OnNcCreate(hWnd, lParam);
        return DefWindowProc(hWnd, message, wParam, lParam);
    }
    // Messages that arrive before the state is attached or after it is freed get the default
    // handling.
    EditState* s = StateOf(hWnd);
    if (!s)
        return DefWindowProc(hWnd, message, wParam, lParam);

    switch (message) {
        case WM_NCDESTROY: {
            FreeControlState(hWnd, s);
            return DefWindowProc(hWnd, message, wParam, lParam);
        }
        case WM_GETDLGCODE:
            // Tab is not claimed, so a dialog can still use it to move on, while arrows and
            // characters stay with the edit. DLGC_HASSETSEL tells the dialog that the text can be
            // selected with EM_SETSEL.
            return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        case WM_SETFONT:
            s->font = reinterpret_cast<HFONT>(wParam);
            SelectFont(*s);
            if (LOWORD(static_cast<std::uintptr_t>(lParam)))
                RedrawControl(hWnd);
            return 0;
        case WM_SETTEXT: {
            const auto* text = reinterpret_cast<LPCTSTR>(lParam);
            s->model.SetText(text ? text : "");
            s->canUndo = false;
            s->modified = false;
            // The default procedure is handed the model's text and not the caller's, so the
            // window's own copy agrees with what the edit shows.
            DefWindowProc(hWnd, message, wParam,
                          reinterpret_cast<LPARAM>(s->model.Text().GetString()));
            TextChanged(hWnd);
            // TextChanged has just marked the edit as modified, but text set by a program does not
            // count as a change, so the flag is cleared once more.
            if (EditState* again = StateOf(hWnd))
                again->modified = false;
            return TRUE;
        }
        case WM_GETTEXT: {
            auto* buffer = reinterpret_cast<LPTSTR>(lParam);
            const int room = static_cast<int>(wParam);
            if (!buffer || room <= 0)
                return 0;
            // The buffer size includes the terminator: with room for 4, "hello" is copied as "hel"
            // and 3 is returned.
            const int n = std::min(room - 1, s->model.Length());
            std::copy_n(s->model.Text().GetString(), n, buffer);
            buffer[n] = '\0';
            return n;
        }
        case WM_GETTEXTLENGTH:
            return s->model.Length();
        case WM_SETFOCUS:
            s->focused = true;
            RestartBlink(hWnd, *s);
            RedrawControl(hWnd);
            NotifyParent(hWnd, EN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            s->focused = false;
            s->caretOn = false;
            KillTimer(hWnd, kCaretTimerId);
            RedrawControl(hWnd);
            NotifyParent(hWnd, EN_KILLFOCUS);
            return 0;
        case WM_TIMER:
            if (wParam == kDragScrollTimerId) {
                // A drag held beyond an edge keeps selecting, one character per tick.
                if (!s->tracking || s->dragSide == 0) {
                    KillTimer(hWnd, kDragScrollTimerId);
                    return 0;
                }
                // The anchor stays while the caret moves one place towards the held side;
                // SelectionMoved then scrolls it into view, so the selection can grow past the
                // visible text.
                s->model.SetSel(s->model.Anchor(), s->model.Caret() + s->dragSide);
                SelectionMoved(hWnd, *s);
                return 0;
            }
            if (wParam != kCaretTimerId)
                break;
            s->caretOn = s->focused && !s->caretOn;
            if (!s->focused)
                KillTimer(hWnd, kCaretTimerId);
            RedrawControl(hWnd);
            return 0;
        case WM_SIZE:
            KeepCaretVisible(hWnd, *s);
            return 0;
        case WM_KEYDOWN:
            OnKeyDown(hWnd, *s, static_cast<UINT>(wParam));
            return 0;
        case WM_CHAR:
            OnChar(hWnd, *s, static_cast<UINT>(wParam));
            return 0;
        case WM_LBUTTONDOWN: {
            if (GetFocus() != hWnd)
                SetFocus(hWnd);
            // SetFocus may have run handlers that destroyed the edit, so the pointer from the top
            // of the procedure is replaced before the click is used.
            s = StateOf(hWnd);
            if (!s || GetFocus() != hWnd)
                return 0;
            const int pos = HitTest(hWnd, *s, CPoint::FromLParam(lParam));
            s->model.SetSel((wParam & MK_SHIFT) ? s->model.Anchor() : pos, pos);
            s->tracking = true;
            SetCapture(hWnd);
            SelectionMoved(hWnd, *s);
            return 0;
        }
        case WM_MOUSEMOVE: {
            if (!s->tracking)
                return 0;
            const CPoint p = CPoint::FromLParam(lParam);
            const int pos = HitTest(hWnd, *s, p);
            if (pos != s->model.Caret()) {
                s->model.SetSel(s->model.Anchor(), pos);
                SelectionMoved(hWnd, *s);
            }
            const CRect text = TextRect(hWnd);
            const int side = p.x < text.left ? -1 : p.x >= text.right ? 1 : 0;
            // The timer is touched only when the pointer crosses an edge. Setting it on every move
            // would restart the interval each time and hold the scrolling back while the mouse
            // keeps moving.
            if (side != s->dragSide) {
                s->dragSide = side;
                if (side != 0) {
                    SetTimer(hWnd, kDragScrollTimerId, kDragScrollMs, nullptr);
                } else {
                    KillTimer(hWnd, kDragScrollTimerId);
                }
            }
            return 0;
        }
        case WM_LBUTTONUP:
            if (s->tracking) {
                s->tracking = false;
                OfferSelection(hWnd, *s);
                if (GetCapture() == hWnd)
                    ReleaseCapture();
            }
            // Releasing the capture can bring WM_CAPTURECHANGED into this procedure before the
            // call returns, hence the fresh lookup.
            if (EditState* again = StateOf(hWnd))
                StopDragScroll(hWnd, *again);
            return 0;
        case WM_CAPTURECHANGED:
            // When the capture is taken away the drag ends where it is; a later button release
            // finds tracking off and does not offer the selection.
            s->tracking = false;
            StopDragScroll(hWnd, *s);
            return 0;
        case WM_RBUTTONUP: {
            if (GetFocus() != hWnd)
                SetFocus(hWnd);
            if (GetFocus() != hWnd)
                return 0;
            CPoint screen = CPoint::FromLParam(lParam);
            ClientToScreen(hWnd, &screen);
            ShowContextMenu(hWnd, screen);
            return 0;
        }
        case WM_LBUTTONDBLCLK: {
            s->model.SelectWordAt(HitTest(hWnd, *s, CPoint::FromLParam(lParam)));
            SelectionMoved(hWnd, *s);
            OfferSelection(hWnd, *s);
            return 0;
        }
        case WM_MBUTTONDOWN:
            PastePrimaryAt(hWnd, CPoint::FromLParam(lParam));
            return 0;
        case EM_GETSEL: {
            const auto start = static_cast<DWORD>(s->model.SelStart());
            const auto end = static_cast<DWORD>(s->model.SelEnd());
            if (auto* p = reinterpret_cast<DWORD*>(wParam))
                *p = start;
            if (auto* p = reinterpret_cast<DWORD*>(lParam))
                *p = end;
            // Each half of the result holds 16 bits, so a position of 70000 is reported as 65535;
            // the exact values go through the two pointers, either of which may be null.
            return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(std::min<DWORD>(start, 0xFFFF)),
                                                 static_cast<WORD>(std::min<DWORD>(end, 0xFFFF))));
        }
        case EM_SETSEL:
            // wParam is unsigned, so it passes through a signed type to keep a start of -1 as -1.
            s->model.SetSel(static_cast<int>(static_cast<std::intptr_t>(wParam)),
                            static_cast<int>(lParam));
            SelectionMoved(hWnd, *s);
            return 0;
        case EM_REPLACESEL: {
            const auto* text = reinterpret_cast<LPCTSTR>(lParam);
            ReplaceSelection(hWnd, *s, text ? text : "");
            return 0;
        }
        case EM_LIMITTEXT:
            // The cap is applied before the narrowing to int, so a very large limit cannot turn
            // negative.
            s->model.SetLimit(static_cast<int>(std::min<WPARAM>(wParam, 0x7FFFFFFE)));
            return 0;
        case EM_GETLIMITTEXT:
            return s->model.Limit();
        case EM_GETMODIFY:
            return s->modified ? TRUE : FALSE;
        case EM_SETMODIFY:
            s->modified = wParam != 0;
            return 0;
        case EM_CANUNDO:
            return s->canUndo ? TRUE : FALSE;
        case EM_EMPTYUNDOBUFFER:
            s->canUndo = false;
            return 0;
        case EM_UNDO:
        case WM_UNDO: {
            // Read beforehand, because Undo may leave s pointing to freed state.
            const bool could = s->canUndo;
            Undo(hWnd, *s);  // the parent's notification handlers may destroy the edit
            return could ? TRUE : FALSE;
        }
        case EM_SETREADONLY: {
            const DWORD style = ControlStyleOf(hWnd);
            SetWindowLongPtr(
                hWnd, GWL_STYLE,
                static_cast<LONG_PTR>(wParam ? style | ES_READONLY : style & ~ES_READONLY));
            RedrawControl(hWnd);
            return TRUE;
        }
        case EM_POSFROMCHAR: {
            const CRect text = TextRect(hWnd);
            // Text scrolled off to the left gives a negative x, and the WORD holds only its low 16
            // bits: -12 is returned as 0xFFF4, which the caller must read as a signed value.
            const int x = text.left - s->model.ScrollX() +
                          s->model.PosToX(static_cast<int>(wParam), MeasureOf(*s));
            return static_cast<LRESULT>(
                MAKELONG(static_cast<WORD>(x), static_cast<WORD>(text.top)));
        }
        case EM_CHARFROMPOS:
            return HitTest(hWnd, *s, CPoint::FromLParam(lParam));
        case WM_CUT:
            Cut(hWnd, *s);
            return 0;
        case WM_COPY:
            Copy(*s);
            return 0;
        case WM_PASTE:
            Paste(hWnd, *s);
            return 0;
        case WM_CLEAR:
            // Delete without a selection would remove the character after the caret, as the Delete
            // key does; WM_CLEAR removes selected text only, hence the extra test.
            if (Edit(hWnd, *s, [](EditModel& m) { return m.HasSelection() && m.Delete(); }))
                TextChanged(hWnd);
            return 0;
    }
    // The font and text are set above, where they reach the model; the rest is as for any
    // simple control.
    return SimpleControlProc(hWnd, message, wParam, lParam, *s, Paint);
}

}  // namespace vantrell
