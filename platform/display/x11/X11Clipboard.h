#pragma once
// One text selection: CLIPBOARD (what Copy and Paste use) or PRIMARY (what a person selected
// last, pasted by a middle click). Copying takes ownership and answers other programs' requests
// from the stored text; pasting asks the owner and waits a bounded time for the answer, handing
// every unrelated event that arrives meanwhile back to the caller so that none is lost.

#include <cstdint>
#include <functional>

#include "platform/display/x11/X11Headers.h"
#include "platform/text/CString.h"

namespace vantrell {

class X11Clipboard {
public:
    // `window` is an unmapped window of ours that owns the selection and receives the answers;
    // `selection` names the selection ("CLIPBOARD", "PRIMARY"). Several selections may share it.
    X11Clipboard(Display* display, Window window, const char* selection = "CLIPBOARD");

    void SetText(const CString& text, Time time);

    // Fills `text` and returns true when the owner answered with text within `timeoutMs`.
    // Events that are not part of the exchange go to `defer`.
    bool GetText(CString& text, Time time, int timeoutMs,
                 const std::function<void(const XEvent&)>& defer);

    // Handles this selection's traffic for our window; false for every other event.
    bool HandleEvent(const XEvent& event);

    bool OwnsSelection() const { return m_owned; }

private:
    void AnswerRequest(const XSelectionRequestEvent& request);
    bool WriteTarget(const XSelectionRequestEvent& request, Atom target, Atom property);
    bool ReadReply(CString& text, Atom property);

    Display* m_display;
    Window m_window;
    Atom m_clipboard, m_targets, m_utf8, m_text, m_incr, m_property;
    CString m_ownText;
    bool m_owned = false;
};

}  // namespace vantrell
