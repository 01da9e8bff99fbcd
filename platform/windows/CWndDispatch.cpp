// How a message reaches its handler: WindowProc, OnWndMsg with reflection of notifications
// to the control's object, and the handlers' default processing.

#include "platform/drawing/CDC.h"
#include "platform/windows/CWnd.h"
#include "platform/windows/WinApi.h"
#include "platform/windows/WindowManager.h"

namespace {

// Null has two causes here, no current manager or a handle the manager doesn't know, and callers
// treat both alike: there is no record to update.
vantrell::WindowRecord* Rec(HWND h) {
    vantrell::WindowManager* wm = vantrell::WindowManager::Current();
    return wm ? wm->Find(h) : nullptr;
}

// The overload is chosen by the type of the message parameter, so a case in OnWndMsg passes
// whichever parameter holds the handle for its message: wParam for focus changes, lParam for
// activation and capture.
CWnd* WndFromParam(WPARAM w) {
    return CWnd::FromHandle(reinterpret_cast<HWND>(w));
}
CWnd* WndFromParam(LPARAM l) {
    return CWnd::FromHandle(reinterpret_cast<HWND>(l));
}

}  // namespace

using vantrell::WindowRecord;

// ---- dispatch

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

// OnWndMsg decides whether the message was handled. On TRUE its result goes back to the sender; on
// FALSE the result is replaced by that of DefWindowProc, so an override of OnWndMsg must set the
// result only together with TRUE.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

// Goes to the procedure held in m_pfnSuper, so a control's own class behaviour runs here rather
// than the general defaults alone.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
}

// The parameters come from GetCurrentMessage and not from the handler's arguments. An override
// that hands changed arguments to its base handler therefore doesn't change what the default
// processing sees. The pointer is used unchecked, so call this only while a message is being
// handled.
LRESULT CWnd::Default() {
    const MSG* m = GetCurrentMessage();
    return DefWindowProc(m->message, m->wParam, m->lParam);
}

// Runs on the control's object, called from the parent's OnWndMsg. TRUE means the control consumed
// the notification, and the parent's own OnCommand or OnNotify is then not called.
BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    switch (message) {
        case WM_COMMAND:
            // The high word of wParam is the notification code; the control id in the low word is
            // dropped, since the control knows which one it is.
            return OnCommandReflect(HIWORD(wParam), pResult);
        case WM_NOTIFY:
            return OnNotifyReflect(reinterpret_cast<NMHDR*>(lParam), pResult);
        default:
            // Colour and other notifications arrive under their reflected numbers.
            return OnWndMsg(OCM_BASE + message, wParam, lParam, pResult);
    }
}

// FALSE here and in OnNotifyReflect declines the notification, which sends it on to the parent's
// handler.
BOOL CWnd::OnCommandReflect(UINT, LRESULT*) {
    return FALSE;
}
BOOL CWnd::OnNotifyReflect(NMHDR*, LRESULT*) {
    return FALSE;
}

// Unpacks the parameters, calls the matching handler and stores its result. Cases that break end
// in TRUE, with 0 for handlers that return nothing. Each path that returns FALSE leaves *pResult
// untouched, and WindowProc then runs the default processing.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    LRESULT r = 0;
    // These four are computed for every message, but each has a meaning only in the cases that use
    // it: flags is the key state for the mouse and the key code for the keyboard.
    const auto flags = static_cast<UINT>(wParam);
    const CPoint pt = CPoint::FromLParam(lParam);
    // For a key message with lParam 0x203E0001, rep is 1 and keyFlags is 0x203E.
    const auto rep = static_cast<UINT>(lParam & 0xFFFF);
    const auto keyFlags = static_cast<UINT>((lParam >> 16) & 0xFFFF);
    switch (message) {
        case WM_CREATE:
            r = OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam));
            break;
        case WM_DESTROY:
            OnDestroy();
            break;
        case WM_NCDESTROY:
            OnNcDestroy();
            break;
        case WM_CLOSE:
            OnClose();
            break;
        case WM_PAINT:
            OnPaint();
            break;
        case WM_ERASEBKGND:
            r = OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
            break;
        case WM_SETFOCUS:
            OnSetFocus(WndFromParam(wParam));
            break;
        case WM_KILLFOCUS:
            OnKillFocus(WndFromParam(wParam));
            break;
        case WM_ACTIVATE:
            // The low word of wParam is the activation state and the high word tells whether the
            // window is minimized, hence the conversion to a plain TRUE or FALSE.
            OnActivate(LOWORD(wParam), WndFromParam(lParam), HIWORD(wParam) ? TRUE : FALSE);
            break;
        case WM_ENABLE:
            OnEnable(static_cast<BOOL>(wParam));
            break;
        case WM_SHOWWINDOW:
            OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam));
            break;
        case WM_MOVE:
            OnMove(pt.x, pt.y);
            break;
        case WM_SIZE:
            // The size is read as two unsigned words: lParam 0x01E00280 gives a width of 640 and a
            // height of 480.
            OnSize(flags, LOWORD(static_cast<std::uintptr_t>(lParam)),
                   HIWORD(static_cast<std::uintptr_t>(lParam)));
            break;
        case WM_MOUSEMOVE:
            OnMouseMove(flags, pt);
            break;
        case WM_LBUTTONDOWN:
            OnLButtonDown(flags, pt);
            break;
        case WM_LBUTTONUP:
            OnLButtonUp(flags, pt);
            break;
        case WM_LBUTTONDBLCLK:
            OnLButtonDblClk(flags, pt);
            break;
        case WM_RBUTTONDOWN:
            OnRButtonDown(flags, pt);
            break;
        case WM_RBUTTONUP:
            OnRButtonUp(flags, pt);
            break;
        case WM_RBUTTONDBLCLK:
            OnRButtonDblClk(flags, pt);
            break;
        case WM_KEYDOWN:
            OnKeyDown(flags, rep, keyFlags);
            break;
        case WM_KEYUP:
            OnKeyUp(flags, rep, keyFlags);
            break;
        case WM_CHAR:
            OnChar(flags, rep, keyFlags);
            break;
        case WM_SYSKEYDOWN:
            OnSysKeyDown(flags, rep, keyFlags);
            break;
        case WM_SYSKEYUP:
            OnSysKeyUp(flags, rep, keyFlags);
            break;
        case WM_SYSCHAR:
            OnSysChar(flags, rep, keyFlags);
            break;
        case WM_SYSCOMMAND:
            OnSysCommand(flags, lParam);
            break;
        case WM_TIMER:
            OnTimer(static_cast<UINT_PTR>(wParam));
            break;
        case WM_CAPTURECHANGED:
            OnCaptureChanged(WndFromParam(lParam));
            break;
        case WM_CANCELMODE:
            OnCancelMode();
            break;
        case WM_SYSCOLORCHANGE:
            OnSysColorChange();
            break;
        case WM_SETTINGCHANGE:
            OnSettingChange(flags, reinterpret_cast<LPCTSTR>(lParam));
            break;
        case WM_FONTCHANGE:
            OnFontChange();
            break;
        case WM_GETDLGCODE:
            r = static_cast<LRESULT>(OnGetDlgCode());
            break;
        case WM_QUERYDRAGICON:
            r = reinterpret_cast<LRESULT>(OnQueryDragIcon());
            break;
        case WM_COMMAND: {
            // A notification from a control goes to the control's object first.
            if (lParam) {
                // lParam is null for menu and accelerator commands, which have no control to ask.
                // A control without a permanent object is passed over too, and the parent handles
                // its notification.
                if (CWnd* child = FromHandlePermanent(reinterpret_cast<HWND>(lParam))) {
                    // A separate result keeps whatever a declining control wrote away from
                    // *pResult.
                    LRESULT cr = 0;
                    if (child->OnChildNotify(WM_COMMAND, wParam, lParam, &cr)) {
                        *pResult = cr;
                        return TRUE;
                    }
                }
            }
            if (!OnCommand(wParam, lParam))
                return FALSE;
            break;
        }
        case WM_NOTIFY: {
            const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
            // A notification without a header or a sender can't be reflected, but OnNotify still
            // gets it.
            if (hdr && hdr->hwndFrom) {
                if (CWnd* child = FromHandlePermanent(hdr->hwndFrom)) {
                    LRESULT cr = 0;
                    if (child->OnChildNotify(WM_NOTIFY, wParam, lParam, &cr)) {
                        *pResult = cr;
                        return TRUE;
                    }
                }
            }
            // Unlike OnCommand, OnNotify supplies a result of its own, which is passed on only
            // when it returns TRUE.
            LRESULT nr = 0;
            if (!OnNotify(wParam, lParam, &nr))
                return FALSE;
            r = nr;
            break;
        }
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSCROLLBAR: {
            if (CWnd* child = FromHandlePermanent(reinterpret_cast<HWND>(lParam));
                child && child != this) {
                LRESULT cr = 0;
                if (child->OnChildNotify(message, wParam, lParam, &cr)) {
                    *pResult = cr;
                    return TRUE;
                }
            }
            // There is no parent-side handler for colours; an override of OnWndMsg has to supply
            // one, otherwise the default processing picks the brush.
            return FALSE;
        }
        default:
            return FALSE;
    }
    *pResult = r;
    return TRUE;
}

// ---- handler defaults: the platform's processing of the message being handled

int CWnd::OnCreate(LPCREATESTRUCT) {
    // The value becomes the result of WM_CREATE, where -1 by the platform's convention refuses the
    // window. An override should call this first and pass a -1 on.
    return static_cast<int>(Default());
}
void CWnd::OnDestroy() {
    Default();
}

// Order matters. Default needs m_hWnd, so it runs before the handle is cleared. The record is then
// detached from this object, and PostNcDestroy comes last because an override may delete the
// object there; nothing on the way back through OnWndMsg and WindowProc touches a member.
void CWnd::OnNcDestroy() {
    Default();
    // The record is changed only while it still names this object. Later messages for the handle
    // go to the former procedure, or to DefWindowProc when there was none.
    if (WindowRecord* r = Rec(m_hWnd); r && r->object == this) {
        r->object = nullptr;
        r->proc = m_pfnSuper ? m_pfnSuper : &::DefWindowProc;
    }
    m_hWnd = nullptr;
    PostNcDestroy();
}

// The platform's default destroys the window, so an override that returns without calling this
// keeps it open.
void CWnd::OnClose() {
    Default();
}
// An override that neither calls this nor uses BeginPaint leaves the update region invalid, and
// WM_PAINT keeps coming.
void CWnd::OnPaint() {
    Default();
}
BOOL CWnd::OnEraseBkgnd(CDC*) {
    return static_cast<BOOL>(Default());
}
void CWnd::OnSetFocus(CWnd*) {
    Default();
}
void CWnd::OnKillFocus(CWnd*) {
    Default();
}
void CWnd::OnActivate(UINT, CWnd*, BOOL) {
    Default();
}
void CWnd::OnEnable(BOOL) {
    Default();
}
void CWnd::OnShowWindow(BOOL, UINT) {
    Default();
}
void CWnd::OnMove(int, int) {
    Default();
}
void CWnd::OnSize(UINT, int, int) {
    Default();
}
void CWnd::OnMouseMove(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonDblClk(UINT, CPoint) {
    Default();
}
void CWnd::OnKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnKeyUp(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnChar(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnSysKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnSysKeyUp(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnSysChar(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnSysCommand(UINT, LPARAM) {
    Default();
}
void CWnd::OnTimer(UINT_PTR) {
    Default();
}
void CWnd::OnCaptureChanged(CWnd*) {
    Default();
}
void CWnd::OnCancelMode() {
    Default();
}
void CWnd::OnSysColorChange() {
    Default();
}
void CWnd::OnSettingChange(UINT, LPCTSTR) {
    Default();
}
void CWnd::OnFontChange() {
    Default();
}
UINT CWnd::OnGetDlgCode() {
    return static_cast<UINT>(Default());
}
HCURSOR CWnd::OnQueryDragIcon() {
    return reinterpret_cast<HCURSOR>(Default());
}
// FALSE means not handled, here and in OnNotify, and makes OnWndMsg hand the message to the
// default processing.
BOOL CWnd::OnCommand(WPARAM, LPARAM) {
    return FALSE;
}
BOOL CWnd::OnNotify(WPARAM, LPARAM, LRESULT*) {
    return FALSE;
}
