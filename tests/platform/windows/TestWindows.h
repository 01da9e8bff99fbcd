#pragma once
// Windows that write down the messages they receive, for tests of the order of effects.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/drawing/SysColors.h"
#include "platform/windows/CWnd.h"
#include "platform/windows/WinApi.h"
#include "tests/support/HeadlessSession.h"

namespace vantrell::test {

std::string MessageName(UINT message);

struct Log {
    std::vector<std::string> entries;
    void Add(const std::string& e) { entries.push_back(e); }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(entries);
        return out;
    }
};

// Logs "name:MESSAGE" for every message in `watched` as the message arrives, then handles it
// as a plain window would.
class LoggingWnd : public CWnd {
public:
    LoggingWnd(std::string name, Log& log, std::set<UINT> watched = {})
        : m_name(std::move(name)), m_log(log), m_watched(std::move(watched)) {}

    std::function<bool(UINT, WPARAM, LPARAM, LRESULT&)> onMessage;  // true: handled
    std::function<BOOL(MSG*)> onPreTranslate;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (m_watched.count(message))
            m_log.Add(m_name + ":" + MessageName(message));
        LRESULT result = 0;
        if (onMessage && onMessage(message, wParam, lParam, result))
            return result;
        return CWnd::WindowProc(message, wParam, lParam);
    }
    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (onPreTranslate)
            return onPreTranslate(pMsg);
        return CWnd::PreTranslateMessage(pMsg);
    }

    const std::string& Name() const { return m_name; }

protected:
    std::string m_name;
    Log& m_log;
    std::set<UINT> m_watched;
};

// A class with double clicks and a white background.
LPCTSTR TestClass();
LPCTSTR TestClassWithoutDoubleClicks();

// Creates a shown top-level popup (no frame) at the given screen rectangle.
bool CreateTop(CWnd& wnd, const CRect& rc, DWORD style = WS_POPUP | WS_VISIBLE,
               HWND owner = nullptr);
bool CreateChild(CWnd& wnd, CWnd& parent, const CRect& rc, UINT id,
                 DWORD style = WS_CHILD | WS_VISIBLE);

}  // namespace vantrell::test
