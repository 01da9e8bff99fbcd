#include "platform/display/x11/X11Display.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <vector>

#include "platform/datetime/Clock.h"
#include "platform/display/x11/Latin1Utf8.h"
#include "platform/display/x11/X11ErrorTrap.h"
#include "platform/display/x11/X11Icon.h"
#include "platform/display/x11/X11Keyboard.h"
#include "platform/display/x11/X11WorkArea.h"

namespace vantrell {

namespace {

constexpr long kWindowEvents = ExposureMask | StructureNotifyMask | FocusChangeMask | KeyPressMask |
                               KeyReleaseMask | ButtonPressMask | ButtonReleaseMask |
                               PointerMotionMask | EnterWindowMask | LeaveWindowMask |
                               OwnerGrabButtonMask;
constexpr unsigned kGrabEvents =
    ButtonPressMask | ButtonReleaseMask | PointerMotionMask | EnterWindowMask | LeaveWindowMask;
constexpr int kClipboardTimeoutMs = 500;

bool HasDepth24At32Bits(Display* display) {
    int count = 0;
    XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
    bool found = false;
    for (int i = 0; i < count; ++i)
        found = found || (formats[i].depth == 24 && formats[i].bits_per_pixel == 32);
    if (formats != nullptr)
        XFree(formats);
    return found;
}

bool Is8BitChannels(const XVisualInfo& v) {
    auto eight = [](unsigned long mask) {
        while (mask != 0 && (mask & 1) == 0)
            mask >>= 1;
        return mask == 0xFF;
    };
    return eight(v.red_mask) && eight(v.green_mask) && eight(v.blue_mask);
}

// The protocol carries positions in 16 signed bits and sizes in 16 unsigned bits, a size of
// 0 being an error; out-of-range rectangles are clamped rather than refused by the server.
int PositionOf(int v) {
    return std::clamp(v, -32768, 32767);
}
unsigned ExtentOf(int v) {
    return static_cast<unsigned>(std::clamp(v, 1, 32767));
}

void ChangeText(Display* display, Window window, Atom property, Atom type,
                const std::string& text) {
    XChangeProperty(display, window, property, type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text.data()),
                    static_cast<int>(text.size()));
}

}  // namespace

std::unique_ptr<X11Display> X11Display::Open(const char* name, std::string* error) {
    auto fail = [error](std::string message) {
        if (error != nullptr)
            *error = std::move(message);
        return std::unique_ptr<X11Display>();
    };
    const char* target = name != nullptr ? name : std::getenv("DISPLAY");
    if (target == nullptr || *target == '\0')
        return fail("no X display to connect to: DISPLAY is not set");
    Display* display = XOpenDisplay(target);
    if (display == nullptr)
        return fail(std::string("cannot open the X display \"") + target + "\"");
    const int screen = DefaultScreen(display);
    XVisualInfo visual{};
    Visual* defaultVisual = DefaultVisual(display, screen);
    XVisualInfo wanted{};
    wanted.visualid = XVisualIDFromVisual(defaultVisual);
    int count = 0;
    XVisualInfo* found = XGetVisualInfo(display, VisualIDMask, &wanted, &count);
    const bool defaultFits = found != nullptr && count > 0 && found[0].c_class == TrueColor &&
                             found[0].depth == 24 && Is8BitChannels(found[0]);
    if (defaultFits)
        visual = found[0];
    if (found != nullptr)
        XFree(found);
    if (!defaultFits &&
        (!XMatchVisualInfo(display, screen, 24, TrueColor, &visual) || !Is8BitChannels(visual))) {
        XCloseDisplay(display);
        return fail(std::string("the X display \"") + target +
                    "\" offers no 24-bit TrueColor visual");
    }
    if (!HasDepth24At32Bits(display)) {
        XCloseDisplay(display);
        return fail(std::string("the X display \"") + target +
                    "\" stores 24-bit pixels in other than 32 bits");
    }
    return std::unique_ptr<X11Display>(new X11Display(display, visual));
}

X11Display::X11Display(Display* display, const XVisualInfo& visual)
    : m_display(display),
      m_screen(DefaultScreen(display)),
      m_root(RootWindow(display, DefaultScreen(display))),
      m_visual(visual.visual),
      m_depth(visual.depth) {
    InstallX11ErrorHandler();
    if (m_visual == DefaultVisual(m_display, m_screen)) {
        m_colormap = DefaultColormap(m_display, m_screen);
    } else {
        m_colormap = XCreateColormap(m_display, m_root, m_visual, AllocNone);
        m_ownColormap = true;
    }
    XSetWindowAttributes attributes{};
    attributes.colormap = m_colormap;
    attributes.border_pixel = 0;
    attributes.event_mask = PropertyChangeMask;
    m_clipboardWindow =
        XCreateWindow(m_display, m_root, -10, -10, 1, 1, 0, m_depth, InputOutput, m_visual,
                      CWColormap | CWBorderPixel | CWEventMask, &attributes);
    XGCValues gcValues{};
    gcValues.graphics_exposures = False;
    m_gc = XCreateGC(m_display, m_clipboardWindow, GCGraphicsExposures, &gcValues);
    m_clipboard = std::make_unique<X11Clipboard>(m_display, m_clipboardWindow);
    m_primary = std::make_unique<X11Clipboard>(m_display, m_clipboardWindow, "PRIMARY");
    m_buttonWatch = std::make_unique<ScreenButtonWatch>(m_display);
    m_shmAvailable = XShmQueryExtension(m_display) == True;
    m_wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);

    const char* names[] = {"WM_PROTOCOLS",
                           "WM_DELETE_WINDOW",
                           "_NET_WM_NAME",
                           "_NET_WM_ICON_NAME",
                           "UTF8_STRING",
                           "_NET_WM_ICON",
                           "_MOTIF_WM_HINTS",
                           "_NET_WM_WINDOW_TYPE",
                           "_NET_WM_WINDOW_TYPE_NORMAL",
                           "_NET_WM_WINDOW_TYPE_DIALOG",
                           "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU",
                           "_NET_WM_PID"};
    Atom atoms[std::size(names)] = {};
    XInternAtoms(m_display, const_cast<char**>(names), static_cast<int>(std::size(names)), False,
                 atoms);
    m_atoms = Atoms{atoms[0], atoms[1], atoms[2], atoms[3], atoms[4],  atoms[5],
                    atoms[6], atoms[7], atoms[8], atoms[9], atoms[10], atoms[11]};
    // Held keys then repeat as presses only, the way the layer expects auto-repeat.
    XkbSetDetectableAutoRepeat(m_display, True, nullptr);
    XFlush(m_display);
}

X11Display::~X11Display() {
    std::vector<Window> windows;
    for (auto& [window, unused] : m_windows)
        windows.push_back(static_cast<Window>(window));
    m_windows.clear();  // surfaces detach their segments while the connection is still open
    for (const Window window : windows)
        XDestroyWindow(m_display, window);
    for (auto& [shape, cursor] : m_cursors)
        XFreeCursor(m_display, cursor);
    if (m_gc != nullptr)
        XFreeGC(m_display, m_gc);
    m_clipboard.reset();
    m_primary.reset();
    XDestroyWindow(m_display, m_clipboardWindow);
    if (m_ownColormap)
        XFreeColormap(m_display, m_colormap);
    XCloseDisplay(m_display);
    if (m_wakeFd >= 0)
        close(m_wakeFd);
}

CSize X11Display::ScreenSize() const {
    return CSize(DisplayWidth(m_display, m_screen), DisplayHeight(m_display, m_screen));
}

CRect X11Display::WorkArea() const {
    return ReadWorkArea(m_display, m_root, ScreenSize());
}

X11Display::NativeWindow* X11Display::Find(NativeHandle window) {
    const auto it = m_windows.find(window);
    return it == m_windows.end() ? nullptr : &it->second;
}

const X11Display::NativeWindow* X11Display::Find(NativeHandle window) const {
    const auto it = m_windows.find(window);
    return it == m_windows.end() ? nullptr : &it->second;
}

NativeHandle X11Display::CreateNativeWindow(const NativeWindowSpec& spec) {
    const CRect& r = spec.screenRect;
    XSetWindowAttributes attributes{};
    attributes.background_pixmap = None;  // the layer paints every pixel; no flash of a default
    attributes.border_pixel = 0;
    attributes.colormap = m_colormap;
    attributes.event_mask = kWindowEvents;
    attributes.override_redirect = spec.popup ? True : False;
    attributes.bit_gravity = NorthWestGravity;
    attributes.cursor = CursorFor(m_cursorShape);
    const Window window =
        XCreateWindow(m_display, m_root, PositionOf(r.left), PositionOf(r.top), ExtentOf(r.Width()),
                      ExtentOf(r.Height()), 0, m_depth, InputOutput, m_visual,
                      CWBackPixmap | CWBorderPixel | CWColormap | CWEventMask | CWOverrideRedirect |
                          CWBitGravity | CWCursor,
                      &attributes);
    const NativeHandle handle = window;
    NativeWindow& state = m_windows[handle];
    state.popup = spec.popup;
    state.owner = spec.owner;
    state.rect = r;
    if (spec.owner != 0 && Find(spec.owner) != nullptr)
        XSetTransientForHint(m_display, window, static_cast<Window>(spec.owner));
    if (spec.popup) {
        XChangeProperty(m_display, window, m_atoms.netWmWindowType, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&m_atoms.typeDropdown), 1);
    } else {
        SetManagedProperties(window, spec);
    }
    // Named in every case, so that tools that find windows by name see popups too.
    SetNativeWindowTitle(handle, spec.title);
    XFlush(m_display);
    return handle;
}

void X11Display::SetManagedProperties(Window window, const NativeWindowSpec& spec) {
    XClassHint classHint{};
    classHint.res_name = const_cast<char*>("vantrell");
    classHint.res_class = const_cast<char*>("Vantrell");
    XSetClassHint(m_display, window, &classHint);

    XWMHints hints{};
    hints.flags = InputHint | StateHint;
    hints.input = True;
    hints.initial_state = NormalState;
    XSetWMHints(m_display, window, &hints);

    Atom protocols[] = {m_atoms.wmDeleteWindow};
    XSetWMProtocols(m_display, window, protocols, 1);

    // Motif hints: flags (decorations given), functions, decorations (none), input mode, status.
    const long motif[5] = {2, 0, 0, 0, 0};
    XChangeProperty(m_display, window, m_atoms.motifHints, m_atoms.motifHints, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(motif), 5);

    const Atom type = spec.owner != 0 ? m_atoms.typeDialog : m_atoms.typeNormal;
    XChangeProperty(m_display, window, m_atoms.netWmWindowType, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&type), 1);
    // The process id means something only together with the machine it runs on.
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) == 0)
        ChangeText(m_display, window, XA_WM_CLIENT_MACHINE, XA_STRING, host);
    const long pid = static_cast<long>(getpid());
    XChangeProperty(m_display, window, m_atoms.netWmPid, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    SetSizeHints(window, spec.screenRect);
}

void X11Display::SetSizeHints(Window window, const CRect& rect) {
    // The layer chose the position; without these flags a window manager places it itself.
    XSizeHints size{};
    size.flags = USPosition | PPosition | USSize | PSize | PWinGravity;
    size.x = PositionOf(rect.left);
    size.y = PositionOf(rect.top);
    size.width = static_cast<int>(ExtentOf(rect.Width()));
    size.height = static_cast<int>(ExtentOf(rect.Height()));
    size.win_gravity = StaticGravity;
    XSetWMNormalHints(m_display, window, &size);
}

void X11Display::DestroyNativeWindow(NativeHandle window) {
    const auto it = m_windows.find(window);
    if (it == m_windows.end())
        return;
    m_windows.erase(it);
    if (m_keyboardHolder == window)
        m_keyboardHolder = 0;  // the server hands the keyboard on; nobody needs telling
    XDestroyWindow(m_display, static_cast<Window>(window));
    XFlush(m_display);
}

void X11Display::SetNativeWindowRect(NativeHandle window, const CRect& screenRect) {
    NativeWindow* state = Find(window);
    if (state == nullptr)
        return;
    state->rect = screenRect;
    const auto w = static_cast<Window>(window);
    if (!state->popup)
        SetSizeHints(w, screenRect);
    state->configureSerial = NextRequest(m_display);
    XMoveResizeWindow(m_display, w, PositionOf(screenRect.left), PositionOf(screenRect.top),
                      ExtentOf(screenRect.Width()), ExtentOf(screenRect.Height()));
    XFlush(m_display);
}

void X11Display::ShowNativeWindow(NativeHandle window, bool visible) {
    NativeWindow* state = Find(window);
    if (state == nullptr)
        return;
    const auto w = static_cast<Window>(window);
    if (visible) {
        XMapRaised(m_display, w);
        RaisePopupsOf(window, 0);
    } else if (state->popup) {
        XUnmapWindow(m_display, w);
    } else {
        XWithdrawWindow(m_display, w, m_screen);
    }
    if (!visible)
        state->focusWanted = false;
    XFlush(m_display);
}

void X11Display::RaiseNativeWindow(NativeHandle window) {
    if (Find(window) == nullptr)
        return;
    XRaiseWindow(m_display, static_cast<Window>(window));
    RaisePopupsOf(window, 0);
    XFlush(m_display);
}

void X11Display::RaisePopupsOf(NativeHandle owner, int depth) {
    // A popup belongs above its owner; raising the owner alone would bury it.
    if (depth > 8)
        return;
    for (const auto& [handle, state] : m_windows) {
        if (!state.popup || state.owner != owner || handle == owner)
            continue;
        XRaiseWindow(m_display, static_cast<Window>(handle));
        RaisePopupsOf(handle, depth + 1);
    }
}

void X11Display::SetNativeWindowTitle(NativeHandle window, const CString& title) {
    if (Find(window) == nullptr)
        return;
    const auto w = static_cast<Window>(window);
    // WM_NAME as STRING is Latin-1 by definition, which is what the program's text is.
    ChangeText(m_display, w, XA_WM_NAME, XA_STRING, title.Str());
    ChangeText(m_display, w, XA_WM_ICON_NAME, XA_STRING, title.Str());
    const std::string utf8 = Utf8FromLatin1(title.View());
    ChangeText(m_display, w, m_atoms.netWmName, m_atoms.utf8String, utf8);
    ChangeText(m_display, w, m_atoms.netWmIconName, m_atoms.utf8String, utf8);
    XFlush(m_display);
}

void X11Display::SetNativeWindowIcon(NativeHandle window, const PixelBuffer& large,
                                     const PixelBuffer& small) {
    if (Find(window) == nullptr)
        return;
    const std::vector<unsigned long> data = NetWmIconData(large, small);
    const auto w = static_cast<Window>(window);
    if (data.empty()) {
        XDeleteProperty(m_display, w, m_atoms.netWmIcon);
    } else {
        XChangeProperty(m_display, w, m_atoms.netWmIcon, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(data.data()),
                        static_cast<int>(data.size()));
    }
    XFlush(m_display);
}

NativeHandle X11Display::KeyboardOwner(NativeHandle window) const {
    NativeHandle current = window;
    for (int depth = 0; depth < 64; ++depth) {  // bounded: an owner cycle must not hang us
        const NativeWindow* state = Find(current);
        if (state == nullptr)
            return 0;
        if (!state->popup)
            return current;
        current = state->owner;
    }
    return 0;
}

void X11Display::FocusNativeWindow(NativeHandle window) {
    // The server never focuses an override-redirect window on our behalf and a window manager
    // would not know it, so a popup's keyboard stays with the captioned window that owns it;
    // the layer routes keys to its own focus window from there.
    const NativeHandle target = KeyboardOwner(window);
    NativeWindow* state = Find(target);
    if (state == nullptr)
        return;
    if (state->mapped) {
        // Stamped with the person's latest input to us: when another program took the
        // keyboard after that (a click into it that closed our popup, say), the server keeps
        // it there instead of handing it back to us. A keyboard that nobody holds is taken.
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(m_display, &focus, &revert);
        const bool nobodys = focus == None || focus == PointerRoot || focus == m_root;
        SetFocusNow(static_cast<Window>(target), nobodys ? CurrentTime : m_lastUserTime);
    } else {
        state->focusWanted = true;
    }
}

void X11Display::SetFocusNow(Window window, Time time) {
    XSetInputFocus(m_display, window, RevertToParent, time);
    XFlush(m_display);
}

void X11Display::Present(NativeHandle window, const PixelBuffer& pixels, const CRect& dirty) {
    NativeWindow* state = Find(window);
    if (state == nullptr)
        return;
    if (!state->surface) {
        m_shmAllowed = m_shmAllowed && m_shmAvailable;
        state->surface = std::make_unique<X11Surface>(m_display, m_visual, m_depth, m_shmAllowed);
    }
    state->surface->Put(static_cast<Window>(window), m_gc, pixels, dirty);
}

void X11Display::Wake() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(m_wakeFd, &one, sizeof one);
}

void X11Display::DrainWake() {
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t got = read(m_wakeFd, &count, sizeof count);
}

void X11Display::PumpEvents(std::int64_t timeoutMs,
                            const std::function<void(const InputEvent&)>& sink) {
    using SteadyClock = std::chrono::steady_clock;
    const auto start = SteadyClock::now();
    for (;;) {
        bool delivered = false;
        InputEvent input;
        while (!m_deferred.empty()) {
            XEvent event = m_deferred.front();
            m_deferred.pop_front();
            if (Translate(event, input)) {
                sink(input);
                delivered = true;
            }
        }
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (Translate(event, input)) {
                sink(input);
                delivered = true;
            }
        }
        if (delivered || timeoutMs == 0)
            return;
        int wait = -1;
        if (timeoutMs > 0) {
            const auto elapsed =
                std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - start)
                    .count();
            if (elapsed >= timeoutMs)
                return;
            wait = static_cast<int>(
                std::min<std::int64_t>(timeoutMs - elapsed, std::numeric_limits<int>::max()));
        }
        XFlush(m_display);
        pollfd fds[2] = {{ConnectionNumber(m_display), POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
        const int ready = poll(fds, 2, wait);
        if (ready > 0 && (fds[1].revents & POLLIN) != 0) {
            DrainWake();
            timeoutMs = 0;  // hand over what came with the wake-up, then return
        }
        if (ready > 0 && (fds[0].revents & (POLLHUP | POLLERR)) != 0) {
            // The server went away; Xlib reports that through its I/O error handler on the
            // next read, which XPending makes at the top of the loop.
            timeoutMs = 0;
        }
    }
}

void X11Display::Note(Time time) {
    if (time != CurrentTime)
        TickFor(time);
}

std::int64_t X11Display::TickFor(Time time) {
    // Server time runs at the same rate as ours; map it onto the tick scale by differences,
    // so that the gap between two clicks is the server's and not when we got to read them.
    const std::int64_t now = Clock::TickMs();
    if (time == CurrentTime)
        return now;
    std::int64_t tick = now;
    if (m_lastTime != CurrentTime) {
        const auto delta = static_cast<std::int32_t>(static_cast<std::uint32_t>(time - m_lastTime));
        tick = std::min(now, m_lastTick + delta);
        if (now - tick > 1000)
            tick = now;  // drifted too far (we were stopped): start over
    }
    m_lastTime = time;
    m_lastTick = tick;
    return tick;
}

CRect X11Display::ScreenRectOf(const NativeWindow& state, Window window,
                               const XConfigureEvent& configure) const {
    int x = configure.x, y = configure.y;
    if (!configure.send_event && state.reparented) {
        // A real ConfigureNotify is relative to the parent, here a window manager's frame; a
        // synthetic one from the manager is in root coordinates already. Asking the server
        // gives the position of now, which is what a frame's move means.
        Window child = 0;
        XTranslateCoordinates(m_display, window, m_root, 0, 0, &x, &y, &child);
    }
    return CRect(x, y, x + configure.width, y + configure.height);
}

bool X11Display::Translate(XEvent& event, InputEvent& out) {
    if (m_clipboard->HandleEvent(event) || m_primary->HandleEvent(event) ||
        m_buttonWatch->HandleEvent(event))
        return false;
    if (event.type == MappingNotify) {
        XRefreshKeyboardMapping(&event.xmapping);
        return false;
    }
    if (event.type == xev::kFocusIn || event.type == xev::kFocusOut)
        return TranslateFocus(out);  // also for a window of ours already destroyed
    const NativeHandle handle = event.xany.window;
    NativeWindow* state = Find(handle);
    if (state == nullptr)
        return false;
    out = InputEvent{};
    out.window = handle;
    switch (event.type) {
        case xev::kKeyPress:
        case xev::kKeyRelease:
            m_lastUserTime = event.xkey.time;
            return TranslateKey(event.xkey, out);
        case xev::kButtonPress:
        case xev::kButtonRelease: {
            const XButtonEvent& b = event.xbutton;
            m_lastUserTime = b.time;
            if (event.type == xev::kButtonPress)
                m_buttonWatch->Forget(b.button, b.time);
            if (b.button < Button1 || b.button > Button3)
                return false;  // the wheel is not used
            out.kind = event.type == xev::kButtonPress ? InputEvent::Kind::ButtonPress
                                                       : InputEvent::Kind::ButtonRelease;
            out.button = b.button == Button1 ? 1 : b.button == Button2 ? 2 : 3;
            out.screenPos = CPoint(b.x_root, b.y_root);
            out.modifiers = ModifiersFromState(b.state);
            out.timeMs = TickFor(b.time);
            // During a grab, presses and releases outside all our windows come to the grab
            // window with coordinates beyond its edges.
            if (b.x < 0 || b.y < 0 || b.x >= state->rect.Width() || b.y >= state->rect.Height())
                out.window = 0;
            if (event.type == xev::kButtonPress && out.window != 0) {
                // No window manager may be running to give us the keyboard on a click.
                const NativeHandle keyboard = KeyboardOwner(handle);
                Window focus = 0;
                int revert = 0;
                XGetInputFocus(m_display, &focus, &revert);
                if (keyboard != 0 && focus != static_cast<Window>(keyboard) &&
                    Find(keyboard)->mapped)
                    SetFocusNow(static_cast<Window>(keyboard), b.time);
            }
            return true;
        }
        case MotionNotify: {
            XMotionEvent& m = event.xmotion;
            // Only the newest of a run of moves matters; older ones would only lag.
            XEvent next;
            while (XPending(m_display) > 0) {
                XPeekEvent(m_display, &next);
                if (next.type != MotionNotify || next.xmotion.window != m.window ||
                    next.xmotion.state != m.state)
                    break;
                XNextEvent(m_display, &event);
            }
            out.kind = InputEvent::Kind::PointerMove;
            out.screenPos = CPoint(m.x_root, m.y_root);
            out.modifiers = ModifiersFromState(m.state);
            out.timeMs = TickFor(m.time);
            if (m.x < 0 || m.y < 0 || m.x >= state->rect.Width() || m.y >= state->rect.Height())
                out.window = 0;
            return true;
        }
        case EnterNotify:
        case LeaveNotify: {
            const XCrossingEvent& c = event.xcrossing;
            if (c.mode != NotifyNormal || c.detail == NotifyInferior) {
                Note(c.time);
                return false;
            }
            out.kind = InputEvent::Kind::PointerMove;
            out.screenPos = CPoint(c.x_root, c.y_root);
            out.modifiers = ModifiersFromState(c.state);
            out.timeMs = TickFor(c.time);
            if (event.type == LeaveNotify)
                out.window = 0;
            return true;
        }
        case xev::kExpose: {
            const XExposeEvent& e = event.xexpose;
            state->exposed |= CRect(e.x, e.y, e.x + e.width, e.y + e.height);
            if (e.count > 0)
                return false;
            out.kind = InputEvent::Kind::Expose;
            out.rect = state->exposed;
            state->exposed = CRect();
            return !out.rect.IsRectEmpty();
        }
        case ConfigureNotify: {
            // Notices the server made before our latest move show where the window was, not
            // where it is: passing them on would send the layer back to an old rectangle.
            if (event.xconfigure.serial < state->configureSerial)
                return false;
            const CRect rect = ScreenRectOf(*state, static_cast<Window>(handle), event.xconfigure);
            if (rect == state->rect)
                return false;
            state->rect = rect;
            out.kind = InputEvent::Kind::Configure;
            out.rect = rect;
            return true;
        }
        case ReparentNotify:
            state->reparented = event.xreparent.parent != m_root;
            return false;
        case MapNotify:
            state->mapped = true;
            if (state->focusWanted) {
                state->focusWanted = false;
                SetFocusNow(static_cast<Window>(handle), CurrentTime);
            }
            return false;
        case UnmapNotify:
            state->mapped = false;
            return false;
        case ClientMessage: {
            const XClientMessageEvent& c = event.xclient;
            if (c.message_type != m_atoms.wmProtocols || c.format != 32)
                return false;
            if (static_cast<Atom>(c.data.l[0]) != m_atoms.wmDeleteWindow)
                return false;
            out.kind = InputEvent::Kind::CloseRequest;
            out.timeMs = Clock::TickMs();
            return true;
        }
        default:
            return false;
    }
}

bool X11Display::TranslateFocus(InputEvent& out) {
    // Focus events tell that something changed, not where the keyboard is now: a window
    // manager's grab, requests of ours overtaking each other, another program taking it and a
    // click of ours taking it back all come as runs of them. Asking the server settles a run,
    // and only a change of which of our windows holds the keyboard, or that none does, is told.
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(m_display, &focus, &revert);
    NativeHandle holder = 0;
    if (Find(focus) != nullptr) {
        holder = KeyboardOwner(focus);
        if (holder == 0)
            holder = focus;  // a popup without a captioned owner
    }
    if (holder == m_keyboardHolder)
        return false;
    const NativeHandle previous = m_keyboardHolder;
    m_keyboardHolder = holder;
    out = InputEvent{};
    out.kind = holder != 0 ? InputEvent::Kind::FocusIn : InputEvent::Kind::FocusOut;
    out.window = holder != 0 ? holder : previous;
    out.timeMs = Clock::TickMs();
    return true;
}

bool X11Display::TranslateKey(XKeyEvent& key, InputEvent& out) {
    char buffer[16];
    KeySym actual = NoSymbol;
    XLookupString(&key, buffer, sizeof buffer, &actual, nullptr);
    const KeySym base = XLookupKeysym(&key, 0);
    const bool press = key.type == xev::kKeyPress;
    out.kind = press ? InputEvent::Kind::KeyPress : InputEvent::Kind::KeyRelease;
    out.modifiers = ModifiersFromState(key.state);
    out.vk = VirtualKeyFromKeysym(base, actual);
    out.ch = press ? CharFromKeysym(actual, out.modifiers) : 0;
    out.screenPos = CPoint(key.x_root, key.y_root);
    out.timeMs = TickFor(key.time);
    return out.vk != 0 || out.ch != 0;
}

CPoint X11Display::CursorPos() const {
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned mask = 0;
    XQueryPointer(m_display, m_root, &root, &child, &rootX, &rootY, &x, &y, &mask);
    return CPoint(rootX, rootY);
}

bool X11Display::IsMouseButtonDown(int vk) const {
    const unsigned button = vk == VK_LBUTTON   ? Button1
                            : vk == VK_RBUTTON ? Button3
                            : vk == VK_MBUTTON ? Button2
                                               : 0;
    if (button == 0)
        return false;
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned mask = 0;
    const bool sameScreen =
        XQueryPointer(m_display, m_root, &root, &child, &rootX, &rootY, &x, &y, &mask);
    const bool downNow = sameScreen && (mask & (Button1Mask << (button - Button1))) != 0;
    // The reply came after every event of the presses before it: a press that ended before
    // the question is waiting now, and counts once.
    m_buttonWatch->Collect();
    const bool pressedSince = m_buttonWatch->TakePress(button);
    return downNow || pressedSince;
}

void X11Display::GrabPointer(NativeHandle window) {
    if (Find(window) == nullptr)
        return;
    XGrabPointer(m_display, static_cast<Window>(window), True, kGrabEvents, GrabModeAsync,
                 GrabModeAsync, None, None, CurrentTime);
    XFlush(m_display);
}

void X11Display::UngrabPointer() {
    XUngrabPointer(m_display, CurrentTime);
    XFlush(m_display);
}

Cursor X11Display::CursorFor(CursorShape shape) {
    const unsigned glyph = shape == CursorShape::Wait    ? XC_watch
                           : shape == CursorShape::IBeam ? XC_xterm
                                                         : XC_left_ptr;
    auto& cursor = m_cursors[static_cast<int>(glyph)];
    if (cursor == 0)
        cursor = XCreateFontCursor(m_display, glyph);
    return cursor;
}

void X11Display::SetCursorShape(CursorShape shape) {
    if (shape == m_cursorShape)
        return;
    m_cursorShape = shape;
    const Cursor cursor = CursorFor(shape);
    for (auto& [window, unused] : m_windows)
        XDefineCursor(m_display, static_cast<Window>(window), cursor);
    XFlush(m_display);
}

void X11Display::SetClipboardText(const CString& text) {
    m_clipboard->SetText(text, m_lastTime);
    XFlush(m_display);
}

bool X11Display::GetClipboardText(CString& text) {
    return GetSelectionText(*m_clipboard, text);
}

void X11Display::SetPrimaryText(const CString& text) {
    m_primary->SetText(text, m_lastTime);
    XFlush(m_display);
}

bool X11Display::GetPrimaryText(CString& text) {
    return GetSelectionText(*m_primary, text);
}

bool X11Display::GetSelectionText(X11Clipboard& selection, CString& text) {
    return selection.GetText(text, m_lastTime, kClipboardTimeoutMs, [this](const XEvent& event) {
        // The watch reads its events' data now, while Xlib has it.
        XEvent copy = event;
        if (!m_buttonWatch->HandleEvent(copy))
            m_deferred.push_back(event);
    });
}

}  // namespace vantrell
