/*
 * window_table.cpp - window handles: the table from HWND to UserWindow, the top-level list,
 * tree walks, the desktop window and USER's misuse warnings.
 *
 * Handles are the odd values 0x8001..0xBFFF (8,192 of them). A new window takes the next
 * free handle after the last one given, wrapping around, so a destroyed window's handle is
 * reused only after all the others: a stale handle is caught as "not a window".
 */
#include <stdarg.h>
#include <stdio.h>

#include <algorithm>

#include "kernel_debug.h"
#include "user_paint.h"
#include "user_window.h"

namespace {

const HWND kFirstWindowHandle = 0x8001;
const int kWindowSlots = 8192; /* 0x8001, 0x8003, ... 0xBFFF */

UserWindow* g_slots[kWindowSlots];
int g_nextSlot;

int SlotOf(HWND hwnd) {
  if (hwnd < kFirstWindowHandle || hwnd > 0xBFFF || (hwnd & 1) == 0)
    return -1;
  return (hwnd - kFirstWindowHandle) / 2;
}

} // namespace

void UserWarn(const char* api, const char* format, ...) {
  char message[400];
  va_list args;
  va_start(args, format);
  vsnprintf(message, sizeof message, format, args);
  va_end(args);
  Win16Warn(api, "%s", message);
}

UserWindow* UserWindowFromHandle(HWND hwnd) {
  int slot = SlotOf(hwnd);
  return slot < 0 ? nullptr : g_slots[slot];
}

UserWindow* UserWindowChecked(HWND hwnd, const char* api) {
  UserWindow* w = UserWindowFromHandle(hwnd);
  if (!w)
    UserWarn(api, "0x%04X is not a window", hwnd);
  return w;
}

HWND UserWindowAdd(UserWindow* w) {
  for (int tried = 0; tried < kWindowSlots; tried++) {
    int slot = (g_nextSlot + tried) % kWindowSlots;
    if (g_slots[slot])
      continue;
    g_slots[slot] = w;
    g_nextSlot = (slot + 1) % kWindowSlots;
    w->hwnd = (HWND)(kFirstWindowHandle + 2 * slot);
    return w->hwnd;
  }
  return 0;
}

void UserWindowRemove(HWND hwnd) {
  int slot = SlotOf(hwnd);
  if (slot >= 0)
    g_slots[slot] = nullptr;
}

std::vector<HWND>& UserTopLevelWindows() {
  static std::vector<HWND> windows;
  return windows;
}

void UserCollectTree(HWND hwnd, std::vector<HWND>* out) {
  UserWindow* w = UserWindowFromHandle(hwnd);
  if (!w)
    return;
  out->push_back(hwnd);
  for (HWND child : w->children)
    UserCollectTree(child, out);
}

bool UserIsSelfOrDescendant(HWND ancestor, HWND hwnd) {
  for (UserWindow* w = UserWindowFromHandle(hwnd); w; w = UserWindowFromHandle(w->parent)) {
    if (w->hwnd == ancestor)
      return true;
  }
  return false;
}

HWND UserTopLevelOf(HWND hwnd) {
  UserWindow* w = UserWindowFromHandle(hwnd);
  while (w && w->parent)
    w = UserWindowFromHandle(w->parent);
  return w ? w->hwnd : 0;
}

/* The desktop is a window of its own system class covering the screen. It is in no list:
   top-level windows have parent 0, and GetDesktopWindow alone hands its handle out. */
namespace {
HWND g_desktop;
} // namespace

bool UserIsDesktop(HWND hwnd) {
  return hwnd != 0 && hwnd == g_desktop && UserWindowFromHandle(hwnd) != nullptr;
}

UserWindow* UserDesktop(void) {
  HWND& desktop = g_desktop;
  if (UserWindow* w = UserWindowFromHandle(desktop))
    return w;
  UserEnsureSystemClasses();
  UserClass* cls = UserFindClass("#32769", 0);
  UserWindow* w = new UserWindow();
  w->cls = cls;
  w->proc = cls ? cls->proc : DefWindowProc;
  w->style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN;
  w->width = GetSystemMetrics(SM_CXSCREEN);
  w->height = GetSystemMetrics(SM_CYSCREEN);
  w->bars[SB_HORZ] = w->bars[SB_VERT] = UserScrollBar{0, 100, 0};
  w->surface = SurfaceCreate(0, 0, 0xFFFFFF);
  if (!w->surface || !UserWindowAdd(w)) {
    SurfaceDestroy(w->surface);
    delete w;
    return nullptr;
  }
  if (cls)
    cls->windows++;
  desktop = w->hwnd;
  UserSyncKeptAreas(w, false); /* without memory the desktop has no pixels: nothing drawn */
  UserValidate(w, nullptr);
  return w;
}
