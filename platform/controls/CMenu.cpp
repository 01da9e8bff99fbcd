/*
 * Builds, edits and shows menus kept in memory as MenuData objects; an HMENU is a pointer to one.
 * The editing methods turn an identifier or a position into an index with Find and then work on
 * the items vector. m_owned decides who frees a menu: CreatePopupMenu and Attach set it, Detach
 * clears it, and the wrappers that FromHandle keeps in a shared map are made without it.
 * TrackPopupMenu hands the menu to TrackPopup and delivers the choice.
 */
#include "platform/controls/CMenu.h"

#include <map>
#include <memory>

#include "platform/controls/PopupMenu.h"
#include "platform/windows/CWnd.h"
#include "platform/windows/WinApi.h"

namespace {

// Wrappers handed out by FromHandle, one per live handle.
std::map<HMENU, std::unique_ptr<CMenu>>& Wrappers() {
    static std::map<HMENU, std::unique_ptr<CMenu>> wrappers;
    return wrappers;
}

// 0xFFFFFFFF, since 0 is a valid answer: it is the state of an enabled or unchecked item.
constexpr UINT kNoItem = static_cast<UINT>(-1);

vantrell::MenuData::Item MakeItem(UINT flags, std::uintptr_t id, LPCTSTR text) {
    vantrell::MenuData::Item item;
    // MF_BYPOSITION tells how the caller named the place and is no property of the item; if kept,
    // it would show up in GetMenuState.
    item.flags = flags & ~MF_BYPOSITION;
    // The id argument has two meanings: with MF_POPUP it is the handle of a submenu, hence its
    // pointer-sized type.
    if (flags & MF_POPUP) {
        item.submenu = reinterpret_cast<HMENU>(id);
    } else {
        item.id = static_cast<UINT>(id);
    }
    if (!(flags & MF_SEPARATOR) && text)
        item.text = text;
    return item;
}

}  // namespace

CMenu::~CMenu() {
    if (m_owned)
        DestroyMenu();
}

BOOL CMenu::CreatePopupMenu() {
    if (m_hMenu)
        return FALSE;
    m_hMenu = new vantrell::MenuData();
    m_owned = true;
    return TRUE;
}

BOOL CMenu::DestroyMenu() {
    if (!m_hMenu)
        return FALSE;
    // Detached first, so that this object neither points to the freed menu nor destroys it again
    // in its destructor.
    HMENU menu = Detach();
    const auto wrapper = Wrappers().find(menu);
    // A wrapper that destroys its own menu cannot delete itself; it stays behind empty and is
    // handed out again if the address comes back for another menu.
    if (wrapper != Wrappers().end() && wrapper->second.get() != this)
        Wrappers().erase(wrapper);
    // Submenus belong to the menu that holds them, as with the platform's menus.
    for (auto& item : menu->items) {
        if (item.submenu) {
            // The destructor of this temporary calls DestroyMenu on the submenu, and so on down
            // through nested ones, dropping their wrappers too. A submenu must therefore hang in
            // one menu only, or it would be deleted twice.
            CMenu sub;
            sub.m_hMenu = item.submenu;
            sub.m_owned = true;
        }
    }
    delete menu;
    return TRUE;
}

// Takes over ownership: the menu is destroyed with this object unless Detach is called first.
BOOL CMenu::Attach(HMENU menu) {
    if (m_hMenu || !menu)
        return FALSE;
    m_hMenu = menu;
    m_owned = true;
    return TRUE;
}

HMENU CMenu::Detach() {
    HMENU menu = m_hMenu;
    m_hMenu = nullptr;
    m_owned = false;
    return menu;
}

CMenu* CMenu::FromHandle(HMENU menu) {
    if (!menu)
        return nullptr;
    auto& slot = Wrappers()[menu];
    if (!slot)
        slot = std::make_unique<CMenu>();
    // Set on each call, because a wrapper found in the map may have been emptied by destroying its
    // own menu.
    slot->m_hMenu = menu;
    return slot.get();
}

BOOL CMenu::AppendMenu(UINT flags, std::uintptr_t id, LPCTSTR text) {
    if (!m_hMenu)
        return FALSE;
    m_hMenu->items.push_back(MakeItem(flags, id, text));
    return TRUE;
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, std::uintptr_t id, LPCTSTR text) {
    if (!m_hMenu)
        return FALSE;
    auto& items = m_hMenu->items;
    int at = m_hMenu->Find(position, flags);
    // An unknown position appends, as the platform does.
    if (at < 0)
        at = static_cast<int>(items.size());
    // With three items and no match, at is 3 and the new item goes last.
    items.insert(items.begin() + at, MakeItem(flags, id, text));
    return TRUE;
}

BOOL CMenu::ModifyMenu(UINT position, UINT flags, std::uintptr_t id, LPCTSTR text) {
    if (!m_hMenu)
        return FALSE;
    const int at = m_hMenu->Find(position, flags);
    if (at < 0)
        return FALSE;
    // The item is replaced whole, so a check mark or a grey state survives only if flags carries
    // it.
    m_hMenu->items[static_cast<std::size_t>(at)] = MakeItem(flags, id, text);
    return TRUE;
}

// Takes the item out but leaves its submenu alive, for the caller to reuse or destroy; DeleteMenu
// destroys it.
BOOL CMenu::RemoveMenu(UINT position, UINT flags) {
    if (!m_hMenu)
        return FALSE;
    const int at = m_hMenu->Find(position, flags);
    if (at < 0)
        return FALSE;
    m_hMenu->items.erase(m_hMenu->items.begin() + at);
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT position, UINT flags) {
    if (!m_hMenu)
        return FALSE;
    const int at = m_hMenu->Find(position, flags);
    if (at < 0)
        return FALSE;
    // Read before the erase, which destroys the item that holds the handle.
    HMENU sub = m_hMenu->items[static_cast<std::size_t>(at)].submenu;
    m_hMenu->items.erase(m_hMenu->items.begin() + at);
    if (sub) {
        // Attach makes this local the owner, so the submenu is destroyed when it goes out of
        // scope.
        CMenu owner;
        owner.Attach(sub);
    }
    return TRUE;
}

UINT CMenu::EnableMenuItem(UINT id, UINT enable) {
    if (!m_hMenu)
        return kNoItem;
    const int at = m_hMenu->Find(id, enable);
    if (at < 0)
        return kNoItem;
    auto& item = m_hMenu->items[static_cast<std::size_t>(at)];
    const UINT previous = item.flags & (MF_GRAYED | MF_DISABLED);
    // Only the two state bits are taken from enable, which may also carry MF_BYPOSITION. Enabling
    // an item that is grey and checked returns MF_GRAYED and leaves the check mark.
    item.flags = (item.flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return previous;
}

UINT CMenu::CheckMenuItem(UINT id, UINT check) {
    if (!m_hMenu)
        return kNoItem;
    const int at = m_hMenu->Find(id, check);
    if (at < 0)
        return kNoItem;
    auto& item = m_hMenu->items[static_cast<std::size_t>(at)];
    const UINT previous = item.flags & MF_CHECKED;
    item.flags = (item.flags & ~MF_CHECKED) | (check & MF_CHECKED);
    return previous;
}

int CMenu::GetMenuItemCount() const {
    // -1 tells a missing menu from an empty one, which gives 0.
    return m_hMenu ? static_cast<int>(m_hMenu->items.size()) : -1;
}

UINT CMenu::GetMenuItemID(int position) const {
    if (!m_hMenu || position < 0 || position >= GetMenuItemCount())
        return kNoItem;
    const auto& item = m_hMenu->items[static_cast<std::size_t>(position)];
    if (item.submenu)
        return kNoItem;
    return item.IsSeparator() ? 0 : item.id;
}

UINT CMenu::GetMenuState(UINT id, UINT flags) const {
    if (!m_hMenu)
        return kNoItem;
    const int at = m_hMenu->Find(id, flags);
    return at < 0 ? kNoItem : m_hMenu->items[static_cast<std::size_t>(at)].flags;
}

int CMenu::GetMenuString(UINT id, CString& text, UINT flags) const {
    text.Empty();
    if (!m_hMenu)
        return 0;
    const int at = m_hMenu->Find(id, flags);
    if (at < 0)
        return 0;
    text = m_hMenu->items[static_cast<std::size_t>(at)].text;
    return text.GetLength();
}

CMenu* CMenu::GetSubMenu(int position) const {
    if (!m_hMenu || position < 0 || position >= GetMenuItemCount())
        return nullptr;
    // For an item without a submenu the handle is null, and so is the answer of FromHandle.
    return FromHandle(m_hMenu->items[static_cast<std::size_t>(position)].submenu);
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const RECT*) {
    HWND ownerWindow = owner ? owner->GetSafeHwnd() : nullptr;
    const UINT command = vantrell::TrackPopup(m_hMenu, x, y, ownerWindow, false);
    if (flags & TPM_RETURNCMD)
        return static_cast<BOOL>(command);
    if (command == 0)
        return FALSE;
    // Posted, not sent, so the owner handles the command from its message loop after this call has
    // returned. The lParam of 0 marks it as coming from no control, which CDialog::OnCommand
    // relies on.
    if (ownerWindow && !(flags & TPM_NONOTIFY))
        ::PostMessage(ownerWindow, WM_COMMAND, command, 0);
    return TRUE;
}
