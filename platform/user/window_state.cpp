/*
 * window_state.cpp - whether windows exist, show and accept input: IsWindow,
 * IsWindowVisible, IsWindowEnabled, ShowWindow, EnableWindow.
 *
 * Showing sends WM_SHOWWINDOW, sets WS_VISIBLE and invalidates the window and everything
 * in it (with erase); showing a top-level window with any command but SW_SHOWNA or
 * SW_SHOWNOACTIVATE also activates it. Hiding sends WM_SHOWWINDOW (FALSE) and invalidates
 * the parent's area under the window. There is no minimised or maximised state: those
 * commands show the window as it is.
 */
#include "user_input.h"
#include "user_paint.h"
#include "user_window.h"

BOOL WINAPI IsWindow(HWND hwnd) {
  return UserWindowFromHandle(hwnd) != nullptr;
}

/* IsWindowVisible (USER.49): TRUE when the window and all its parents have WS_VISIBLE. */
BOOL WINAPI IsWindowVisible(HWND hwnd) {
  UserWindow* w = UserWindowFromHandle(hwnd);
  return w && UserIsShownChain(w);
}

BOOL WINAPI IsWindowEnabled(HWND hwnd) {
  UserWindow* w = UserWindowChecked(hwnd, "IsWindowEnabled");
  return w && !(w->style & WS_DISABLED);
}

namespace {

bool Activates(int cmd) {
  return cmd != SW_SHOWNA && cmd != SW_SHOWNOACTIVATE && cmd != 7 /* SW_SHOWMINNOACTIVE */;
}

void Hide(HWND hwnd) {
  SendMessage(hwnd, WM_SHOWWINDOW, FALSE, 0);
  UserWindow* w = UserWindowFromHandle(hwnd);
  if (!w || !(w->style & WS_VISIBLE))
    return;
  UserExposeParent(w);
  w->style &= ~WS_VISIBLE;
}

void Show(HWND hwnd) {
  SendMessage(hwnd, WM_SHOWWINDOW, TRUE, 0);
  UserWindow* w = UserWindowFromHandle(hwnd);
  if (!w || (w->style & WS_VISIBLE))
    return;
  w->style |= WS_VISIBLE;
  UserInvalidateTree(hwnd);
}

} // namespace

/* ShowWindow (USER.42): returns whether the window was visible before. */
BOOL WINAPI ShowWindow(HWND hwnd, int cmd) {
  UserWindow* w = UserWindowChecked(hwnd, "ShowWindow");
  if (!w || UserIsDesktop(hwnd))
    return FALSE;
  bool wasVisible = (w->style & WS_VISIBLE) != 0;
  bool topLevel = w->parent == 0;
  if (cmd == SW_HIDE) {
    if (wasVisible)
      Hide(hwnd);
    return wasVisible;
  }
  if (!wasVisible)
    Show(hwnd);
  if (topLevel && Activates(cmd) && IsWindow(hwnd) && GetActiveWindow() != hwnd)
    UserActivate(hwnd);
  return wasVisible;
}

/* EnableWindow (USER.34): sends WM_ENABLE when the state changes; returns nonzero when the
   window was disabled before. */
BOOL WINAPI EnableWindow(HWND hwnd, BOOL enable) {
  UserWindow* w = UserWindowChecked(hwnd, "EnableWindow");
  if (!w)
    return FALSE;
  bool wasDisabled = (w->style & WS_DISABLED) != 0;
  if (wasDisabled == !enable)
    return wasDisabled;
  if (enable)
    w->style &= ~WS_DISABLED;
  else
    w->style |= WS_DISABLED;
  SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return wasDisabled;
}
