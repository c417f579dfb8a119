/*
 * focus.cpp - the keyboard focus, the active window and the mouse capture: SetFocus,
 * GetFocus, SetActiveWindow, GetActiveWindow, SetCapture, ReleaseCapture, GetCapture.
 *
 * SetFocus sends WM_KILLFOCUS (wParam = the new focus) to the old focus window while it
 * still has the focus, then WM_SETFOCUS (wParam = the old focus) to the new one, which
 * already has it. A handler that moves the focus itself during WM_KILLFOCUS wins.
 *
 * Activation concerns top-level windows: WM_ACTIVATE (WA_INACTIVE) to the old active
 * window, then (WA_ACTIVE) to the new; DefWindowProc gives the newly active window the
 * focus unless the focus is already inside it. When the active window is destroyed its
 * owner becomes active if it is shown and enabled; otherwise no window is active.
 */
#include "user_input.h"
#include "user_window.h"

namespace {

HWND g_focus;
HWND g_active;
HWND g_capture;

} // namespace

/* SetFocus (USER.22): returns the previous focus window; 0 takes the focus away. */
HWND WINAPI SetFocus(HWND hwnd) {
  if (hwnd && !UserWindowChecked(hwnd, "SetFocus"))
    return 0;
  HWND old = g_focus;
  if (hwnd == old)
    return old;
  if (old && IsWindow(old)) {
    SendMessage(old, WM_KILLFOCUS, hwnd, 0);
    if (g_focus != old)
      return old;
  }
  g_focus = IsWindow(hwnd) ? hwnd : 0;
  if (g_focus)
    SendMessage(g_focus, WM_SETFOCUS, IsWindow(old) ? old : 0, 0);
  return old;
}

HWND WINAPI GetFocus(void) {
  return IsWindow(g_focus) ? g_focus : 0;
}

void UserActivate(HWND hwnd) {
  HWND old = IsWindow(g_active) ? g_active : 0;
  if (old == hwnd)
    return;
  g_active = hwnd;
  if (old)
    SendMessage(old, WM_ACTIVATE, WA_INACTIVE, MAKELPARAM(hwnd, 0));
  if (hwnd && IsWindow(hwnd) && g_active == hwnd)
    SendMessage(hwnd, WM_ACTIVATE, WA_ACTIVE, MAKELPARAM(old, 0));
}

/* SetActiveWindow (USER.59): activates a top-level window; returns the previous one. */
HWND WINAPI SetActiveWindow(HWND hwnd) {
  HWND old = GetActiveWindow();
  UserWindow* w = UserWindowChecked(hwnd, "SetActiveWindow");
  if (!w || w->parent)
    return old;
  UserActivate(hwnd);
  return old;
}

HWND WINAPI GetActiveWindow(void) {
  return IsWindow(g_active) ? g_active : 0;
}

HWND WINAPI SetCapture(HWND hwnd) {
  HWND old = GetCapture();
  g_capture = (hwnd && UserWindowChecked(hwnd, "SetCapture")) ? hwnd : 0;
  return old;
}

void WINAPI ReleaseCapture(void) {
  g_capture = 0;
}

HWND WINAPI GetCapture(void) {
  return IsWindow(g_capture) ? g_capture : 0;
}

void UserFocusForget(HWND hwnd) {
  if (UserIsSelfOrDescendant(hwnd, g_capture))
    g_capture = 0;
  if (UserIsSelfOrDescendant(hwnd, g_focus)) {
    HWND old = g_focus;
    g_focus = 0;
    SendMessage(old, WM_KILLFOCUS, 0, 0);
  }
  if (g_active == hwnd) {
    UserWindow* w = UserWindowFromHandle(hwnd);
    HWND owner = w ? w->owner : 0;
    g_active = 0;
    UserWindow* o = UserWindowFromHandle(owner);
    if (o && (o->style & WS_VISIBLE) && !(o->style & WS_DISABLED))
      UserActivate(owner);
  }
}
