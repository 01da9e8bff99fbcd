#pragma once
// A menu handle with the class library's interface. A CMenu made with CreatePopupMenu owns its
// items and destroys them with itself; one that only wraps a handle (FromHandle, the system
// menu) leaves them alone.

#include <cstdint>

#include "platform/controls/MenuData.h"
#include "platform/drawing/CRect.h"

class CWnd;

class CMenu {
public:
    HMENU m_hMenu = nullptr;

    CMenu() = default;
    virtual ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    BOOL CreatePopupMenu();
    BOOL CreateMenu() { return CreatePopupMenu(); }
    BOOL DestroyMenu();
    BOOL Attach(HMENU menu);
    HMENU Detach();
    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }  // NOLINT: implicit like the original
    // A wrapper that lives as long as the handle does; null for a null handle.
    static CMenu* FromHandle(HMENU menu);

    BOOL AppendMenu(UINT flags, std::uintptr_t id = 0, LPCTSTR text = nullptr);
    BOOL InsertMenu(UINT position, UINT flags, std::uintptr_t id = 0, LPCTSTR text = nullptr);
    BOOL ModifyMenu(UINT position, UINT flags, std::uintptr_t id = 0, LPCTSTR text = nullptr);
    BOOL RemoveMenu(UINT position, UINT flags);
    BOOL DeleteMenu(UINT position, UINT flags);
    // Previous state (MF_ENABLED, MF_GRAYED, MF_DISABLED), or -1 (as UINT) when there is no item.
    UINT EnableMenuItem(UINT id, UINT enable);
    // Previous state (MF_CHECKED or MF_UNCHECKED), or -1 (as UINT) when there is no item.
    UINT CheckMenuItem(UINT id, UINT check);
    int GetMenuItemCount() const;
    // The command of the item at position, 0 for a separator, -1 (as UINT) for a submenu or none.
    UINT GetMenuItemID(int position) const;
    UINT GetMenuState(UINT id, UINT flags) const;
    int GetMenuString(UINT id, CString& text, UINT flags) const;
    CMenu* GetSubMenu(int position) const;

    // Shows the menu at (x, y) in screen coordinates and tracks it until the user chooses an
    // item or cancels. The choice goes to `owner` as WM_COMMAND, or is returned with
    // TPM_RETURNCMD (0 for none).
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const RECT* exclude = nullptr);

private:
    bool m_owned = false;
};
