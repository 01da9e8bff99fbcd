#include "platform/controls/Clipboard.h"

#include "platform/windows/WindowManager.h"

namespace vantrell {

namespace {

struct LocalClipboard {
    CString text;
    bool has = false;
};

LocalClipboard& Local() {
    static LocalClipboard local;
    return local;
}

LocalClipboard& LocalPrimary() {
    static LocalClipboard local;
    return local;
}

}  // namespace

void Clipboard::SetText(const CString& text) {
    if (WindowManager* wm = WindowManager::Current()) {
        wm->Backend().SetClipboardText(text);
        return;
    }
    Local().text = text;
    Local().has = true;
}

bool Clipboard::GetText(CString& text) {
    if (WindowManager* wm = WindowManager::Current())
        return wm->Backend().GetClipboardText(text);
    if (!Local().has)
        return false;
    text = Local().text;
    return true;
}

void Clipboard::SetPrimaryText(const CString& text) {
    if (WindowManager* wm = WindowManager::Current()) {
        wm->Backend().SetPrimaryText(text);
        return;
    }
    LocalPrimary().text = text;
    LocalPrimary().has = true;
}

bool Clipboard::GetPrimaryText(CString& text) {
    if (WindowManager* wm = WindowManager::Current())
        return wm->Backend().GetPrimaryText(text);
    if (!LocalPrimary().has)
        return false;
    text = LocalPrimary().text;
    return true;
}

}  // namespace vantrell
