/*
 * Implements both sides of an X selection exchange for one selection. SetText stores the text and
 * claims ownership; from then on other programs get answers only while the window's events are
 * passed to HandleEvent. GetText returns the stored text while the claim holds. Otherwise it asks
 * the owner and runs its own event loop until a reply or the deadline, and ReadReply turns the
 * reply into Latin-1.
 */
#include "platform/display/x11/X11Clipboard.h"

#include <poll.h>

#include <chrono>
#include <string>

#include "platform/display/x11/Latin1Utf8.h"

namespace vantrell {

// The reply property carries the selection's name, for example VANTRELL_PRIMARY, so that two
// objects sharing one window do not overwrite each other's replies.
X11Clipboard::X11Clipboard(Display* display, Window window, const char* selection)
    : m_display(display),
      m_window(window),
      m_clipboard(XInternAtom(display, selection, False)),
      m_targets(XInternAtom(display, "TARGETS", False)),
      m_utf8(XInternAtom(display, "UTF8_STRING", False)),
      m_text(XInternAtom(display, "TEXT", False)),
      m_incr(XInternAtom(display, "INCR", False)),
      m_property(XInternAtom(display, ("VANTRELL_" + std::string(selection)).c_str(), False)) {}

void X11Clipboard::SetText(const CString& text, Time time) {
    m_ownText = text;
    XSetSelectionOwner(m_display, m_clipboard, m_window, time);
    // XSetSelectionOwner reports no refusal, and the server ignores a claim older than the current
    // owner's, so ownership is read back.
    m_owned = XGetSelectionOwner(m_display, m_clipboard) == m_window;
}

bool X11Clipboard::HandleEvent(const XEvent& event) {
    if (event.type == SelectionRequest && event.xselectionrequest.owner == m_window &&
        event.xselectionrequest.selection == m_clipboard) {
        AnswerRequest(event.xselectionrequest);
        return true;
    }
    if (event.type == SelectionClear && event.xselectionclear.window == m_window &&
        event.xselectionclear.selection == m_clipboard) {
        m_owned = false;
        m_ownText.Empty();
        return true;
    }
    return false;
}

void X11Clipboard::AnswerRequest(const XSelectionRequestEvent& request) {
    // Clients from before the current conventions leave the property out and expect the
    // target to be used in its place.
    const Atom property = request.property != None ? request.property : request.target;
    // A None property in the reply is how a refusal is told. The reply goes out either way, so the
    // requestor is not left waiting.
    const bool answered = m_owned && request.selection == m_clipboard &&
                          WriteTarget(request, request.target, property);
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.display = m_display;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.property = answered ? property : None;
    reply.xselection.time = request.time;
    XSendEvent(m_display, request.requestor, False, NoEventMask, &reply);
    XFlush(m_display);
}

bool X11Clipboard::WriteTarget(const XSelectionRequestEvent& request, Atom target, Atom property) {
    if (target == m_targets) {
        const Atom offered[] = {m_targets, m_utf8, XA_STRING, m_text};
        // Xlib takes format 32 data as an array of longs, which is what Atom is, even where a long
        // has 64 bits.
        XChangeProperty(m_display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(offered), 4);
        return true;
    }
    std::string data;
    Atom type = XA_STRING;
    if (target == m_utf8) {
        data = Utf8FromLatin1(m_ownText.View());
        type = m_utf8;
    } else if (target == XA_STRING || target == m_text) {
        // A request for TEXT is answered with type STRING, since the owner picks the encoding and
        // names it in the type.
        data = m_ownText.Str();
    } else {
        return false;
    }
    // Beyond one request the transfer would need the incremental protocol, which a text from a
    // one-line field never reaches; refuse rather than send a truncated text.
    const long limit = XExtendedMaxRequestSize(m_display) > 0 ? XExtendedMaxRequestSize(m_display)
                                                              : XMaxRequestSize(m_display);
    // The limit counts 4-byte units, and 256 bytes are kept back for the request itself: 65535
    // units allow 262140 - 256 = 261884 bytes.
    if (static_cast<long>(data.size()) > limit * 4 - 256)
        return false;
    XChangeProperty(m_display, request.requestor, property, type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(data.data()),
                    static_cast<int>(data.size()));
    return true;
}

bool X11Clipboard::GetText(CString& text, Time time, int timeoutMs,
                           const std::function<void(const XEvent&)>& defer) {
    // Asked, not remembered: another program may have taken the selection with its notice
    // still unread.
    const Window owner = XGetSelectionOwner(m_display, m_clipboard);
    if (m_owned && owner == m_window) {
        text = m_ownText;
        return true;
    }
    // Only the flag changes here; the stored text is emptied when HandleEvent sees the
    // SelectionClear.
    m_owned = false;
    if (owner == None)
        return false;
    using SteadyClock = std::chrono::steady_clock;
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
    Atom asked = m_utf8;
    // Clears what a late answer to an earlier, timed-out request may have left.
    XDeleteProperty(m_display, m_window, m_property);
    XConvertSelection(m_display, m_clipboard, asked, m_property, m_window, time);
    XFlush(m_display);
    for (;;) {
        // Events already in Xlib's queue do not make the connection readable, so the queue has to
        // be emptied before poll, or a reply could sit there until the deadline.
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type == SelectionNotify && event.xselection.requestor == m_window &&
                event.xselection.selection == m_clipboard) {
                if (event.xselection.property != None)
                    return ReadReply(text, event.xselection.property);
                // The second refusal ends the exchange, so at most two requests are made, both
                // under the one deadline.
                if (asked != m_utf8)
                    return false;
                // An owner without UTF-8 may still offer Latin-1.
                asked = XA_STRING;
                XConvertSelection(m_display, m_clipboard, asked, m_property, m_window, time);
                XFlush(m_display);
                continue;
            }
            // Another selection's traffic on the same window also goes to `defer`, because
            // HandleEvent accepts only its own selection.
            if (!HandleEvent(event))
                defer(event);
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now())
                .count();
        // The cast drops fractions, so less than a millisecond counts as expired. With a timeout
        // of 0 the queue is still read once.
        if (left <= 0)
            return false;
        pollfd fd{ConnectionNumber(m_display), POLLIN, 0};
        // The result is not needed: data, a timeout or a signal all lead back to the top, where
        // queue and clock are checked again.
        poll(&fd, 1, static_cast<int>(left));
    }
}

bool X11Clipboard::ReadReply(CString& text, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The length is in 4-byte units, so this asks for up to 0x7FFFFFFC bytes. True deletes the
    // property once it has been read to its end.
    const int status = XGetWindowProperty(m_display, m_window, property, 0, 0x1FFFFFFF, True,
                                          AnyPropertyType, &type, &format, &count, &after, &data);
    if (status != Success)
        return false;
    bool ok = false;
    // An INCR reply announces a transfer in pieces and holds no text, so it counts as a failure.
    if (data != nullptr && format == 8 && type != m_incr) {
        // This is a view into Xlib's buffer, so `text` has to be filled before XFree.
        std::string_view bytes(reinterpret_cast<const char*>(data), count);
        // Clipboard text ends at its first NUL, as it does for programs that pass it as a
        // C string; the rest must not ride along unseen inside a field.
        bytes = bytes.substr(0, bytes.find('\0'));
        if (type == m_utf8) {
            text = CString(Latin1FromUtf8(bytes));
            ok = true;
        } else if (type == XA_STRING || type == m_text) {
            text = CString(bytes);
            ok = true;
        }
    }
    // Xlib may allocate a buffer for replies rejected above too, so freeing does not depend on
    // `ok`.
    if (data != nullptr)
        XFree(data);
    return ok;
}

}  // namespace vantrell
