/*
 * menu.cpp - system menus, as far as windows use them here: GetSystemMenu,
 * EnableMenuItem, GetMenuState.
 *
 * Each window gets its own system menu handle (odd values from 0xD001) on the first
 * GetSystemMenu; the menu holds the standard items (Restore, Move, Size, Minimize,
 * Maximize, a separator, Close, a separator, Switch To) and records their states. Menus
 * are never drawn. GetSystemMenu with revert TRUE puts every item back to enabled and
 * returns 0, as on the original.
 */
#include <map>
#include <vector>

#include "user_input.h"
#include "user_window.h"

namespace {

struct MenuItem {
  UINT id;     /* 0 for a separator */
  UINT state;  /* MF_GRAYED, MF_DISABLED bits */
};

struct Menu {
  HWND window;
  std::vector<MenuItem> items;
};

const HMENU kFirstMenu = 0xD001;
const int kMaxMenus = 0x0FFF / 2;

std::map<HMENU, Menu>& Menus() {
  static std::map<HMENU, Menu> menus;
  return menus;
}

std::vector<MenuItem> SystemItems() {
  return {{SC_RESTORE, 0}, {SC_MOVE, 0},  {SC_SIZE, 0}, {SC_MINIMIZE, 0}, {SC_MAXIMIZE, 0},
          {0, MF_SEPARATOR}, {SC_CLOSE, 0}, {0, MF_SEPARATOR}, {SC_TASKLIST, 0}};
}

HMENU NewMenuHandle() {
  static int next;
  for (int tried = 0; tried < kMaxMenus; tried++) {
    HMENU h = (HMENU)(kFirstMenu + 2 * ((next + tried) % kMaxMenus));
    if (!Menus().count(h)) {
      next = (next + tried + 1) % kMaxMenus;
      return h;
    }
  }
  return 0;
}

MenuItem* FindItem(HMENU menu, UINT item, UINT flags, const char* api) {
  auto it = Menus().find(menu);
  if (it == Menus().end()) {
    UserWarn(api, "0x%04X is not a menu", menu);
    return nullptr;
  }
  std::vector<MenuItem>& items = it->second.items;
  if (flags & MF_BYPOSITION)
    return item < items.size() ? &items[item] : nullptr;
  for (MenuItem& m : items) {
    if (m.id == item && m.id != 0)
      return &m;
  }
  return nullptr;
}

} // namespace

HMENU WINAPI GetSystemMenu(HWND hwnd, BOOL revert) {
  UserWindow* w = UserWindowChecked(hwnd, "GetSystemMenu");
  if (!w)
    return 0;
  if (!w->systemMenu) {
    HMENU h = NewMenuHandle();
    if (!h)
      return 0;
    Menus()[h] = Menu{hwnd, SystemItems()};
    w->systemMenu = h;
  }
  if (revert) {
    Menus()[w->systemMenu].items = SystemItems();
    return 0;
  }
  return w->systemMenu;
}

/* EnableMenuItem (USER.155): records MF_ENABLED / MF_GRAYED / MF_DISABLED for the item
   (by command or MF_BYPOSITION); returns its previous state, -1 when there is no such
   item. */
BOOL WINAPI EnableMenuItem(HMENU menu, UINT item, UINT flags) {
  MenuItem* m = FindItem(menu, item, flags, "EnableMenuItem");
  if (!m)
    return -1;
  UINT old = m->state & (MF_GRAYED | MF_DISABLED);
  m->state = (m->state & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
  return (BOOL)old;
}

/* GetMenuState (USER.250): the item's flags, (UINT)-1 when there is no such item. */
UINT WINAPI GetMenuState(HMENU menu, UINT item, UINT flags) {
  MenuItem* m = FindItem(menu, item, flags, "GetMenuState");
  return m ? m->state : (UINT)-1;
}

void UserMenuForget(HWND hwnd) {
  for (auto it = Menus().begin(); it != Menus().end();)
    it = it->second.window == hwnd ? Menus().erase(it) : std::next(it);
}
