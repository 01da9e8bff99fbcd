/*
 * Builds dialogs from templates, runs their window procedure and turns keystrokes into focus moves
 * and button commands. CreateDialogFromTemplate creates the window hidden, sizes and places it,
 * adds the controls, sends WM_INITDIALOG and only then shows it. The per-dialog state is made on
 * WM_NCCREATE, hangs on the first extra window word and is freed on WM_NCDESTROY. A message loop
 * offers its keys to IsDialogMessage, which asks the focused control what it wants before acting.
 * EndDialog only records the result and ends the window object's modal loop; it does not destroy
 * the window.
 */
#include "platform/controls/DialogManager.h"

#include <algorithm>
#include <vector>

#include "platform/controls/ControlClasses.h"
#include "platform/controls/ControlPaint.h"
#include "platform/controls/ControlStyles.h"
#include "platform/controls/DialogNavigation.h"
#include "platform/controls/WindowChrome.h"
#include "platform/drawing/CDC.h"
#include "platform/drawing/Gdi.h"
#include "platform/drawing/Icon.h"
#include "platform/drawing/SysColors.h"
#include "platform/windows/CWnd.h"
#include "platform/windows/WinApi.h"

namespace vantrell {

namespace {

// Owned by the window from OnNcCreate until WM_NCDESTROY. The font is deleted with it only when
// ownsFont says that it was made from the template, since a stock font is shared.
struct DialogState {
    HFONT font = nullptr;
    bool ownsFont = false;
    DialogBaseUnits units{6, 13};
    // The button that Enter presses when the focus is not on a push button; DM_SETDEFID changes
    // it.
    int defId = IDOK;
    bool ended = false;
    int result = 0;
};

// The class check has to come before the cast, because windows of other classes keep other data in
// the same extra word. The result is also null once the state has been freed.
DialogState* StateOf(HWND hWnd) {
    if (!IsWindow(hWnd) || GetClassNameOf(hWnd) != kDialogClass)
        return nullptr;
    return reinterpret_cast<DialogState*>(GetWindowLongPtr(hWnd, 0));
}

// GetKeyState reports a held key in the high bit, which makes the value negative.
bool KeyDown(int vk) {
    return GetKeyState(vk) < 0;
}

HFONT CreateDialogFont(const DialogTemplate& layout) {
    LOGFONT lf{};
    // Points become pixels at 96 per inch: 8 points gives 11. The minus sign asks for the height
    // of the characters, not of the whole cell.
    lf.lfHeight = -MulDiv(layout.pointSize, 96, 72);
    lf.lfWeight = layout.weight;
    lf.lfItalic = layout.italic ? 1 : 0;
    lf.lfCharSet = static_cast<BYTE>(layout.charset);
    // Cut to leave room for the terminating null that the zeroed LOGFONT already holds.
    const int n = std::min(layout.fontName.GetLength(), LF_FACESIZE - 1);
    std::copy_n(layout.fontName.GetString(), n, lf.lfFaceName);
    return CreateFontIndirect(&lf);
}

// Measures both alphabets in the given font, so that the average letter width and the font height
// can scale template coordinates. The fallback of 6 by 13 keeps a font that gives no usable size
// from collapsing the layout.
DialogBaseUnits MeasureBaseUnits(HFONT font) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    ::SelectObject(dc.GetSafeHdc(),
                   font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const CSize extent = dc.GetTextExtent(kLetters, 52);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    DialogBaseUnits units = DialogBaseUnits::FromFontMetrics(extent.cx, tm.tmHeight);
    if (units.cx <= 0 || units.cy <= 0)
        units = DialogBaseUnits{6, 13};
    return units;
}

// A snapshot in sibling order. The navigation functions answer with indexes into this list, so a
// caller must look a result up in the same vector it passed to Describe.
std::vector<HWND> Children(HWND hDlg) {
    std::vector<HWND> out;
    for (HWND c = GetWindow(hDlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        out.push_back(c);
    return out;
}

CString TextOf(HWND hWnd) {
    CString text;
    const int length = GetWindowTextLength(hWnd);
    GetWindowText(hWnd, text.GetBuffer(length + 1), length + 1);
    text.ReleaseBuffer();
    return text;
}

// Asks the control itself, so any window that answers with one of the two push-button bits counts,
// whatever its class.
bool IsPushButton(HWND hWnd) {
    const LRESULT code = SendMessage(hWnd, WM_GETDLGCODE, 0, 0);
    return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

// Entry i describes children[i]; the navigation rules can then work on plain data without window
// handles.
std::vector<DialogControlInfo> Describe(const std::vector<HWND>& children) {
    std::vector<DialogControlInfo> infos;
    infos.reserve(children.size());
    for (HWND c : children) {
        const auto style = static_cast<DWORD>(GetWindowLongPtr(c, GWL_STYLE));
        const LRESULT code = SendMessage(c, WM_GETDLGCODE, 0, 0);
        DialogControlInfo info;
        info.tabStop = (style & WS_TABSTOP) != 0;
        info.group = (style & WS_GROUP) != 0;
        info.usable = IsWindowVisible(c) && IsWindowEnabled(c);
        info.isStatic = (code & DLGC_STATIC) != 0;
        info.isButton = (code & DLGC_BUTTON) != 0;
        // Tested for statics only, because the same bit has another meaning in a button's style.
        info.noPrefix = info.isStatic && (style & SS_NOPREFIX) != 0;
        if (info.isStatic || info.isButton)
            info.text = TextOf(c);
        infos.push_back(std::move(info));
    }
    return infos;
}

// The child of the dialog that hWnd is or lies in; null when it is not inside the dialog.
HWND DirectChild(HWND hDlg, HWND hWnd) {
    // Climbs from a nested window to the one directly below the dialog. The dialog itself and
    // windows outside it give null, which IndexOf turns into -1, meaning no starting point.
    while (hWnd && hWnd != hDlg) {
        HWND parent = GetParent(hWnd);
        if (parent == hDlg)
            return hWnd;
        if (!IsChild(hDlg, hWnd))
            return nullptr;
        hWnd = parent;
    }
    return nullptr;
}

int IndexOf(const std::vector<HWND>& children, HWND hWnd) {
    const auto it = std::find(children.begin(), children.end(), hWnd);
    return it == children.end() ? -1 : static_cast<int>(it - children.begin());
}

void SendCommand(HWND hDlg, int id, HWND control) {
    SendMessage(hDlg, WM_COMMAND, MAKELONG(static_cast<WORD>(id), static_cast<WORD>(BN_CLICKED)),
                reinterpret_cast<LPARAM>(control));
}

// A focused push button wins over the dialog's default button. If it is disabled, Enter does
// nothing and does not fall back to the default.
void PressDefault(HWND hDlg, HWND focus, LRESULT code) {
    if (focus && (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
        if (IsWindowEnabled(focus))
            SendCommand(hDlg, GetDlgCtrlID(focus), focus);
        return;
    }
    const LRESULT def = SendMessage(hDlg, DM_GETDEFID, 0, 0);
    // An answer without the marker in its high word carries no id, so IDOK is used.
    const int id = HIWORD(static_cast<std::uintptr_t>(def)) == DC_HASDEFID
                       ? LOWORD(static_cast<std::uintptr_t>(def))
                       : IDOK;
    HWND button = GetDlgItem(hDlg, id);
    // A disabled button blocks the command, but a missing one does not: a dialog without an OK
    // button still receives IDOK, with a null control handle.
    if (button && !IsWindowEnabled(button))
        return;
    SendCommand(hDlg, id, button);
}

// Shared by Escape and WM_CLOSE, so disabling the IDCANCEL button blocks both; with no such button
// the command is still sent.
void Cancel(HWND hDlg) {
    HWND button = GetDlgItem(hDlg, IDCANCEL);
    if (button && !IsWindowEnabled(button))
        return;
    SendCommand(hDlg, IDCANCEL, button);
}

// Returns false when no control matches, and IsDialogMessage then leaves the key to normal
// dispatch. The search starts from the focused control's position.
bool DoMnemonic(HWND hDlg, HWND focus, char key) {
    const std::vector<HWND> children = Children(hDlg);
    const int target =
        ControlForMnemonic(Describe(children), IndexOf(children, DirectChild(hDlg, focus)), key);
    if (target < 0)
        return false;
    HWND control = children[static_cast<std::size_t>(target)];
    // A push button is clicked outright; any other match only receives the focus.
    if (IsPushButton(control)) {
        SendMessage(control, BM_CLICK, 0, 0);
    } else {
        DialogSetFocus(hDlg, control);
    }
    return true;
}

void FocusFirst(HWND hDlg) {
    if (HWND first = GetNextDlgTabItem(hDlg, nullptr, FALSE))
        DialogSetFocus(hDlg, first);
}

LRESULT OnNcCreate(HWND hWnd, WPARAM wParam, LPARAM lParam) {
    auto* state = new DialogState();
    const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
    // Null when the window was created without a template; the default font is used then.
    const auto* layout = cs ? static_cast<const DialogTemplate*>(cs->lpCreateParams) : nullptr;
    if (layout && (layout->style & DS_SETFONT) && !layout->fontName.IsEmpty()) {
        state->font = CreateDialogFont(*layout);
        state->ownsFont = state->font != nullptr;
    }
    if (!state->font)
        state->font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    // Measured before any control exists, since CreateControls maps every item through these
    // units.
    state->units = MeasureBaseUnits(state->font);
    SetWindowLongPtr(hWnd, 0, reinterpret_cast<LONG_PTR>(state));
    return DefWindowProc(hWnd, WM_NCCREATE, wParam, lParam);
}

// DS_CENTER centres the dialog over its owner (or the screen). So does a dialog that starts
// hidden and runs modally (no owner, or an owner it disabled), like a message box; any other
// dialog stands where its template puts it, relative to its owner's client area.
CRect PlaceDialog(const DialogTemplate& layout, HWND owner, CSize size,
                  const DialogBaseUnits& units) {
    CRect anchor;
    const bool startsHidden = (layout.style & WS_VISIBLE) == 0;
    const bool modal = !owner || !IsWindowEnabled(owner);
    // An owner that is still enabled marks the dialog as modeless, so a hidden one then keeps its
    // template position unless DS_CENTER is set.
    const bool centre = (layout.style & DS_CENTER) || (startsHidden && modal);
    const CSize screen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    CPoint topLeft;
    if (centre) {
        // A hidden or minimised owner gives no useful place to centre on, so the screen is used.
        if (owner && IsWindowVisible(owner) && !IsIconic(owner)) {
            GetWindowRect(owner, &anchor);
        } else {
            anchor = CRect(0, 0, screen.cx, screen.cy);
        }
        // An owner from 100 to 500 and a dialog 200 wide give a left edge of 100 + (400 - 200) / 2
        // = 200.
        topLeft = CPoint(anchor.left + (anchor.Width() - size.cx) / 2,
                         anchor.top + (anchor.Height() - size.cy) / 2);
    } else {
        topLeft = CPoint(units.ToPixelsX(layout.x), units.ToPixelsY(layout.y));
        if (owner && !(layout.style & DS_ABSALIGN))
            ClientToScreen(owner, &topLeft);
    }
    // Keep the whole dialog, above all its caption, on the screen.
    if (screen.cx > 0 && screen.cy > 0) {
        // On a screen 800 wide, a dialog of 200 is held between 0 and 600. The inner max makes the
        // upper limit 0 for a dialog wider than the screen, which keeps the clamp range valid and
        // the left edge visible.
        topLeft.x = std::clamp(static_cast<int>(topLeft.x), 0,
                               std::max(0, static_cast<int>(screen.cx - size.cx)));
        topLeft.y = std::clamp(static_cast<int>(topLeft.y), 0,
                               std::max(0, static_cast<int>(screen.cy - size.cy)));
    }
    return CRect(topLeft, size);
}

void CreateControls(HWND hDlg, const DialogTemplate& layout, const DialogState& state) {
    for (const DialogItemTemplate& item : layout.items) {
        const CRect r = state.units.MapRect(item.x, item.y, item.cx, item.cy);
        // Whatever the template says, an item has to be a child window, and WS_POPUP would
        // contradict that.
        const DWORD style = (item.style | WS_CHILD) & ~WS_POPUP;
        HWND control = CreateWindowEx(
            item.exStyle, item.windowClass, item.text, style, r.left, r.top, r.Width(), r.Height(),
            hDlg, static_cast<UINT_PTR>(static_cast<std::intptr_t>(item.id)), nullptr, nullptr);
        // A control that cannot be created is skipped and the rest of the dialog is still built.
        if (!control)
            continue;
        // The controls borrow the dialog's font, which stays owned by the DialogState.
        SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(state.font), FALSE);
        if (item.imageId != 0 && (item.style & SS_TYPEMASK) == SS_ICON &&
            item.windowClass.CompareNoCase(kStaticClass) == 0) {
            SendMessage(control, STM_SETICON,
                        reinterpret_cast<WPARAM>(LoadIconResource(item.imageId)), 0);
        }
    }
}

}  // namespace

bool IsDialogWindow(HWND hWnd) {
    return StateOf(hWnd) != nullptr;
}

// A handle that is not a dialog gets the same 6 by 13 fallback as a failed measurement.
DialogBaseUnits DialogBaseUnitsOf(HWND hDlg) {
    const DialogState* s = StateOf(hDlg);
    return s ? s->units : DialogBaseUnits{6, 13};
}

bool DialogHasEnded(HWND hDlg) {
    const DialogState* s = StateOf(hDlg);
    return s && s->ended;
}

// Reads 0 until EndDialog stores a result, so DialogHasEnded is needed to tell a pending dialog
// from one that ended with 0; -1 means that there is no dialog state.
int DialogResult(HWND hDlg) {
    const DialogState* s = StateOf(hDlg);
    return s ? s->result : -1;
}

// Keeps the default-button look on one button: the focused push button, or else the button named
// by defId. The id itself is not changed, so the look returns to that button when the focus moves
// on to, say, an edit.
void DialogFocusMoved(HWND hDlg, HWND newFocus) {
    DialogState* s = StateOf(hDlg);
    if (!s)
        return;
    HWND chosen = nullptr;
    if (newFocus && GetParent(newFocus) == hDlg && IsPushButton(newFocus)) {
        chosen = newFocus;
    } else {
        chosen = GetDlgItem(hDlg, s->defId);
    }
    for (HWND c : Children(hDlg)) {
        if (!IsPushButton(c))
            continue;
        const auto style = static_cast<DWORD>(GetWindowLongPtr(c, GWL_STYLE));
        const bool isDefault = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
        const bool wanted = c == chosen;
        // Only buttons whose look is wrong get a message, which spares the others a redraw.
        if (isDefault != wanted) {
            SendMessage(c, BM_SETSTYLE, wanted ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
        }
    }
}

void DialogSetFocus(HWND hDlg, HWND control) {
    (void)hDlg;
    if (!control)
        return;
    // Selects all the text of an edit reached by keyboard, so that typing replaces it.
    if (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) {
        SendMessage(control, EM_SETSEL, 0, -1);
    }
    SetFocus(control);
}

// Returns null if creation fails or if the window is destroyed along the way. The template is
// passed as the creation parameter, which is how OnNcCreate gets the font.
HWND CreateDialogFromTemplate(const DialogTemplate& layout, HWND owner, CWnd* object,
                              LPARAM initParam, bool show) {
    EnsureControlClasses();
    DWORD style = layout.style;
    DWORD exStyle = layout.exStyle;
    if (style & DS_MODALFRAME)
        exStyle |= WS_EX_DLGMODALFRAME;
    const bool visible = (style & WS_VISIBLE) != 0;
    // Hidden until it is sized, placed and filled, so the trial size does not appear on screen;
    // the wish to be visible is remembered for later.
    style &= ~WS_VISIBLE;
    if (owner)
        owner = GetAncestorTopLevel(owner);

    // Created large enough to measure the frame, then sized to the template.
    constexpr int kProbe = 200;
    HWND hDlg = nullptr;
    void* param = const_cast<DialogTemplate*>(&layout);
    if (object) {
        if (!object->CreateEx(exStyle, kDialogClass, layout.caption, style, 0, 0, kProbe, kProbe,
                              owner, 0, param)) {
            return nullptr;
        }
        hDlg = object->GetSafeHwnd();
    } else {
        hDlg = CreateWindowEx(exStyle, kDialogClass, layout.caption, style, 0, 0, kProbe, kProbe,
                              owner, 0, nullptr, param);
    }
    DialogState* state = StateOf(hDlg);
    if (!state)
        return nullptr;

    CRect window, client;
    GetWindowRect(hDlg, &window);
    GetClientRect(hDlg, &client);
    // The template gives the size of the client area only. If the 200-pixel trial window has a
    // client 194 wide, the frame adds 6 to the final width.
    const CSize frame(window.Width() - client.Width(), window.Height() - client.Height());
    const CSize size(state->units.ToPixelsX(layout.cx) + frame.cx,
                     state->units.ToPixelsY(layout.cy) + frame.cy);
    const CRect placed = PlaceDialog(layout, owner, size, state->units);
    SetWindowPos(hDlg, nullptr, placed.left, placed.top, placed.Width(), placed.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);

    CreateControls(hDlg, layout, *state);

    // WM_INITDIALOG needs this handle in wParam, so the controls have to exist already.
    HWND first = GetNextDlgTabItem(hDlg, nullptr, FALSE);
    const LRESULT wantsFocus =
        SendMessage(hDlg, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), initParam);
    // The handler may destroy the dialog, and showing it or moving the focus runs more handlers,
    // so the handle is checked again after each step.
    if (!IsWindow(hDlg))
        return nullptr;
    // A dialog that called EndDialog during WM_INITDIALOG is not shown.
    if ((visible || show) && !DialogHasEnded(hDlg))
        ShowWindow(hDlg, SW_SHOWNORMAL);
    if (!IsWindow(hDlg))
        return nullptr;
    // A handler returns zero when it has set the focus itself, and that choice is then kept.
    if (wantsFocus)
        FocusFirst(hDlg);
    if (!IsWindow(hDlg))
        return nullptr;
    // Brings the button looks in line with the focus, also when the handler moved it or no control
    // took it.
    DialogFocusMoved(hDlg, GetFocus());
    return hDlg;
}

LRESULT DialogWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE)
        return OnNcCreate(hWnd, wParam, lParam);
    DialogState* s = StateOf(hWnd);
    // Messages that arrive before WM_NCCREATE or after WM_NCDESTROY have no state to work on.
    if (!s)
        return DefWindowProc(hWnd, message, wParam, lParam);

    LRESULT chromeResult = 0;
    // The frame code sees each message first; what it handles does not reach the cases below.
    if (HandleChromeMessage(hWnd, message, wParam, lParam, &chromeResult))
        return chromeResult;

    switch (message) {
        case WM_NCDESTROY: {
            if (s->ownsFont)
                DeleteObject(s->font);
            // The word is cleared before the delete, so that StateOf returns null for anything
            // that still asks.
            SetWindowLongPtr(hWnd, 0, 0);
            delete s;
            return DefWindowProc(hWnd, message, wParam, lParam);
        }
        case WM_INITDIALOG:
            return TRUE;
        case WM_ERASEBKGND: {
            CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
            if (!dc)
                return 0;
            CRect client;
            GetClientRect(hWnd, &client);
            dc->FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
            return 1;
        }
        case WM_PAINT: {
            // The face is painted here so that it shows whether or not the erase ran.
            PaintScope paint(hWnd);
            paint.dc().FillSolidRect(&paint.Area(), GetSysColor(COLOR_BTNFACE));
            return 0;
        }
        case WM_GETDLGCODE:
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(s->font);
        case DM_GETDEFID:
            // With default id 1 the answer is 0x534B0001: marker above, id below.
            return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(s->defId), DC_HASDEFID));
        case DM_SETDEFID:
            s->defId = static_cast<int>(wParam);
            DialogFocusMoved(hWnd, GetFocus());
            return TRUE;
        // Closing does not destroy the dialog; it becomes an IDCANCEL command and the dialog's
        // handler decides.
        case WM_CLOSE:
            Cancel(hWnd);
            return 0;
        // The dialog passes the focus on to its first tab stop instead of keeping it.
        case WM_SETFOCUS:
            FocusFirst(hWnd);
            return 0;
        case WM_COMMAND:
            return 0;
        case WM_NEXTDLGCTL: {
            HWND target = nullptr;
            // A nonzero low word means that wParam is the control's handle; otherwise wParam is a
            // direction, nonzero for the previous tab stop.
            if (LOWORD(static_cast<std::uintptr_t>(lParam))) {
                target = reinterpret_cast<HWND>(wParam);
            } else {
                target = GetNextDlgTabItem(hWnd, GetFocus(), wParam != 0);
            }
            if (target)
                DialogSetFocus(hWnd, target);
            return 0;
        }
        default:
            break;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}

}  // namespace vantrell

using vantrell::DialogControlInfo;

// Accepts a window nested inside a control, which counts as that control. A null hCtl gives index
// -1, a search with no starting control.
HWND GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious) {
    const std::vector<HWND> children = vantrell::Children(hDlg);
    const int from = vantrell::IndexOf(children, vantrell::DirectChild(hDlg, hCtl));
    const int next = vantrell::NextTabStop(vantrell::Describe(children), from, bPrevious != FALSE);
    return next < 0 ? nullptr : children[static_cast<std::size_t>(next)];
}

// TRUE means that the message is used up and must not be translated or dispatched; FALSE leaves it
// to the caller. Only keyboard messages for the dialog or a window inside it are considered.
BOOL IsDialogMessage(HWND hDlg, LPMSG msg) {
    using namespace vantrell;
    if (!msg || !IsDialogWindow(hDlg))
        return FALSE;
    if (msg->hwnd != hDlg && !IsChild(hDlg, msg->hwnd))
        return FALSE;
    if (msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST)
        return FALSE;
    HWND focus = msg->hwnd;
    // The message is passed along so that a control can decide by the key. The dialog itself is
    // not asked, and its code of 0 lets every dialog key work.
    const LRESULT code = focus == hDlg ? 0
                                       : SendMessage(focus, WM_GETDLGCODE, msg->wParam,
                                                     reinterpret_cast<LPARAM>(msg));
    if (code & DLGC_WANTMESSAGE)
        return FALSE;
    switch (msg->message) {
        case WM_KEYDOWN:
            switch (msg->wParam) {
                case VK_TAB: {
                    // A control that wants tabs, such as one that inserts them into its text, gets
                    // the key itself.
                    if (code & DLGC_WANTTAB)
                        return FALSE;
                    if (HWND next = GetNextDlgTabItem(hDlg, focus == hDlg ? nullptr : focus,
                                                      KeyDown(VK_SHIFT))) {
                        DialogSetFocus(hDlg, next);
                    }
                    // Tab is used up even when there is no tab stop to go to.
                    return TRUE;
                }
                case VK_RETURN:
                    PressDefault(hDlg, focus == hDlg ? nullptr : focus, code);
                    return TRUE;
                case VK_ESCAPE:
                    Cancel(hDlg);
                    return TRUE;
                case VK_LEFT:
                case VK_UP:
                case VK_RIGHT:
                case VK_DOWN: {
                    if (code & DLGC_WANTARROWS)
                        return FALSE;
                    const std::vector<HWND> children = Children(hDlg);
                    const int from = IndexOf(children, DirectChild(hDlg, focus));
                    // Left and Up go back through the group, Right and Down go forward.
                    const bool back = msg->wParam == VK_LEFT || msg->wParam == VK_UP;
                    const int next = NextInGroup(Describe(children), from, back);
                    if (next >= 0)
                        DialogSetFocus(hDlg, children[static_cast<std::size_t>(next)]);
                    return TRUE;
                }
                default:
                    return FALSE;
            }
        case WM_CHAR:
            // A control that takes typed characters keeps plain letters, so in an edit an access
            // key needs Alt and arrives as WM_SYSCHAR below, where there is no such test.
            if (code & DLGC_WANTCHARS)
                return FALSE;
            // These characters belong to Tab, Enter and Escape, which the key-down branch deals
            // with; they are not tried as access keys.
            if (msg->wParam == '\t' || msg->wParam == '\r' || msg->wParam == 0x1B)
                return TRUE;
            return DoMnemonic(hDlg, focus, static_cast<char>(msg->wParam)) ? TRUE : FALSE;
        case WM_SYSCHAR:
            if (msg->wParam == ' ') {
                // Alt+Space asks the frame for the system menu.
                SendMessage(hDlg, WM_SYSCOMMAND, SC_KEYMENU, ' ');
                return TRUE;
            }
            return DoMnemonic(hDlg, focus, static_cast<char>(msg->wParam)) ? TRUE : FALSE;
        case WM_SYSKEYDOWN:
            // Alt+F4 goes through the system command instead of calling Cancel directly.
            if (msg->wParam == VK_F4) {
                SendMessage(hDlg, WM_SYSCOMMAND, SC_CLOSE, 0);
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
    }
}

BOOL EndDialog(HWND hDlg, int nResult) {
    vantrell::DialogState* s = vantrell::StateOf(hDlg);
    if (!s)
        return FALSE;
    // Both fields are set before the loop is ended, so code that resumes after it can read the
    // result.
    s->ended = true;
    s->result = nResult;
    // Only a dialog with a permanent window object has a modal loop to end here; for a bare handle
    // the recorded flag is the only signal.
    if (CWnd* object = CWnd::FromHandlePermanent(hDlg))
        object->EndModalLoop(nResult);
    return TRUE;
}

BOOL MapDialogRect(HWND hDlg, LPRECT lpRect) {
    if (!lpRect || !vantrell::IsDialogWindow(hDlg))
        return FALSE;
    const vantrell::DialogBaseUnits u = vantrell::DialogBaseUnitsOf(hDlg);
    lpRect->left = u.ToPixelsX(lpRect->left);
    lpRect->right = u.ToPixelsX(lpRect->right);
    lpRect->top = u.ToPixelsY(lpRect->top);
    lpRect->bottom = u.ToPixelsY(lpRect->bottom);
    return TRUE;
}

LONG GetDialogBaseUnits() {
    // Measured once with the system font and kept for the whole process. A dialog with its own
    // font has other units, which MapDialogRect uses.
    static const vantrell::DialogBaseUnits units =
        vantrell::MeasureBaseUnits(static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
    return static_cast<LONG>(MAKELONG(static_cast<WORD>(units.cx), static_cast<WORD>(units.cy)));
}
