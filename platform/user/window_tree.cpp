/*
 * window_tree.cpp - how windows relate: GetParent, SetParent, IsChild, GetDesktopWindow,
 * FindWindow, EnumTaskWindows, EnumChildWindows, GetWindowTask.
 *
 * GetParent gives a child's parent and a top-level window's owner, as on the original.
 * Enumerations work on a snapshot of handles taken before the first callback, and skip
 * windows destroyed meanwhile, so a callback may create or destroy windows.
 */
#include <strings.h>

#include <algorithm>

#include "user_paint.h"
#include "user_window.h"

HWND WINAPI GetParent(HWND hwnd) {
  UserWindow* w = UserWindowChecked(hwnd, "GetParent");
  if (!w)
    return 0;
  return (w->style & WS_CHILD) ? w->parent : w->owner;
}

/* IsChild (USER.48): TRUE when child is a descendant of parent through child links. */
BOOL WINAPI IsChild(HWND parent, HWND child) {
  return parent != child && IsWindow(parent) && UserIsSelfOrDescendant(parent, child);
}

/* SetParent (USER.233): moves a child window under another parent, keeping its position in
   client coordinates; 0 when either handle is bad, the move would make a cycle, or the
   window's pixels under the new parent cannot be had (nothing changed then). */
HWND WINAPI SetParent(HWND child, HWND newParent) {
  UserWindow* w = UserWindowChecked(child, "SetParent");
  UserWindow* np = UserWindowChecked(newParent, "SetParent");
  if (!w || !np || !(w->style & WS_CHILD) || UserIsSelfOrDescendant(child, newParent))
    return 0;
  HWND old = w->parent;
  if (old == newParent)
    return old;
  UserExposeParent(w);
  w->parent = newParent;
  if (!UserSyncKeptAreas(w, false)) {
    w->parent = old; /* no memory for the pixels it would have under the new parent */
    UserWarn("SetParent", "no memory for the pixels of window 0x%04X", child);
    return 0;
  }
  if (UserWindow* op = UserWindowFromHandle(old))
    op->children.erase(std::find(op->children.begin(), op->children.end(), child));
  np->children.insert(np->children.begin(), child);
  if (w->style & WS_VISIBLE)
    UserInvalidateTree(child);
  return old;
}

HWND WINAPI GetDesktopWindow(void) {
  UserWindow* d = UserDesktop();
  return d ? d->hwnd : 0;
}

namespace {

bool ClassMatches(const UserWindow* w, LPCSTR className) {
  if (!className)
    return true;
  if (IS_INTRESOURCE(className))
    return w->cls->atom == LOWORD((DWORD)className);
  return strcasecmp(w->cls->name.c_str(), className) == 0;
}

/* Calls proc for each window of the snapshot still alive; false when proc stopped. */
bool CallEach(const std::vector<HWND>& windows, WNDENUMPROC proc, LPARAM lParam) {
  for (HWND h : windows) {
    if (IsWindow(h) && !proc(h, lParam))
      return false;
  }
  return true;
}

} // namespace

/* FindWindow (USER.50): the first top-level window (z-order) whose class and title match;
   a null argument matches anything. Both compare without letter case. */
HWND WINAPI FindWindow(LPCSTR className, LPCSTR windowName) {
  for (HWND h : UserTopLevelWindows()) {
    UserWindow* w = UserWindowFromHandle(h);
    if (w && ClassMatches(w, className) &&
        (!windowName || strcasecmp(w->text.c_str(), windowName) == 0))
      return h;
  }
  return 0;
}

/* EnumTaskWindows (USER.225): every top-level window of the task; the process is one task,
   so any other task has none. Returns FALSE when the callback stopped the enumeration. */
BOOL WINAPI EnumTaskWindows(HTASK task, WNDENUMPROC proc, LPARAM lParam) {
  if (!proc || task != GetCurrentTask())
    return TRUE;
  std::vector<HWND> windows = UserTopLevelWindows();
  return CallEach(windows, proc, lParam) ? TRUE : FALSE;
}

/* EnumChildWindows (USER.55): every descendant of parent, parents before their children.
   For the desktop: every top-level window and its descendants. */
BOOL WINAPI EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam) {
  UserWindow* w = UserWindowChecked(parent, "EnumChildWindows");
  if (!w || !proc)
    return FALSE;
  std::vector<HWND> windows;
  const std::vector<HWND>& roots = UserIsDesktop(parent) ? UserTopLevelWindows() : w->children;
  for (HWND h : roots)
    UserCollectTree(h, &windows);
  return CallEach(windows, proc, lParam) ? TRUE : FALSE;
}

HTASK WINAPI GetWindowTask(HWND hwnd) {
  return IsWindow(hwnd) ? GetCurrentTask() : 0;
}
