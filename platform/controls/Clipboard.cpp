/*
 * Routes the text calls to one of two process-wide selections, each bound through member pointers
 * to its own pair of back-end functions. The window manager is looked up afresh on each call, so
 * text kept here while there was none is not handed over when one appears.
 */
#include "platform/controls/Clipboard.h"

#include "platform/display/DisplayBackend.h"
#include "platform/windows/WindowManager.h"

namespace vantrell {

namespace {

// One selection: the display back end's while the window layer runs, else text kept in this
// process.
class Selection {
public:
    using Setter = void (DisplayBackend::*)(const CString&);
    using Getter = bool (DisplayBackend::*)(CString&);

    Selection(Setter set, Getter get) : m_set(set), m_get(get) {}

    void Set(const CString& text) {
        if (WindowManager* wm = WindowManager::Current()) {
            (wm->Backend().*m_set)(text);
            return;
        }
        m_text = text;
        // A flag, not a test for empty text, records that something was set; an empty string that
        // was stored still counts as held.
        m_has = true;
    }

    // Without a window manager, a false return leaves the caller's string as it was.
    bool Get(CString& text) {
        if (WindowManager* wm = WindowManager::Current())
            return (wm->Backend().*m_get)(text);
        if (!m_has)
            return false;
        text = m_text;
        return true;
    }

private:
    Setter m_set;
    Getter m_get;
    CString m_text;
    bool m_has = false;
};

Selection& TheClipboard() {
    // Built on the first call and then shared, so a Set and a later Get meet in the same object.
    static Selection selection(&DisplayBackend::SetClipboardText,
                               &DisplayBackend::GetClipboardText);
    return selection;
}

Selection& ThePrimary() {
    static Selection selection(&DisplayBackend::SetPrimaryText, &DisplayBackend::GetPrimaryText);
    return selection;
}

}  // namespace

void Clipboard::SetText(const CString& text) {
    TheClipboard().Set(text);
}

bool Clipboard::GetText(CString& text) {
    return TheClipboard().Get(text);
}

void Clipboard::SetPrimaryText(const CString& text) {
    ThePrimary().Set(text);
}

bool Clipboard::GetPrimaryText(CString& text) {
    return ThePrimary().Get(text);
}

}  // namespace vantrell
