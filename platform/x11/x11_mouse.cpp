/*
 * x11_mouse.cpp - buttons and motion from the display: the mouse messages of the window
 * under the pointer (or of the window holding the capture), with MK_ flags from the buttons
 * and Shift and Ctrl held. Over a window's non-client parts, where its WM_NCHITTEST answers
 * other than HTCLIENT, the left button gives WM_NCLBUTTONDOWN (and motion WM_NCMOUSEMOVE)
 * with the hit code and the screen point, so DefWindowProc can track a scroll bar.
 *
 * A second press of the same button on the same window within the double-click time and
 * the double-click rectangle (SM_CXDOUBLECLK x SM_CYDOUBLECLK around the first) is a
 * double click (WM_xBUTTONDBLCLK) when the window's class has CS_DBLCLKS; the press after it
 * starts afresh. The wheel (buttons 4 and 5) scrolls three lines: WM_VSCROLL to the nearest
 * window under the pointer that has a vertical scroll bar.
 */
#include <X11/Xlib.h>
#include <stdlib.h>

#include "user_window.h"
#include "x11_display.h"

namespace {

const int kWheelLines = 3;

struct LastPress {
  HWND hwnd;
  int button;
  Time time;
  int x, y; /* screen */
};

LastPress g_last;

WPARAM KeyFlags(unsigned state) {
  WPARAM flags = 0;
  if (state & Button1Mask) flags |= MK_LBUTTON;
  if (state & Button2Mask) flags |= MK_MBUTTON;
  if (state & Button3Mask) flags |= MK_RBUTTON;
  if (state & ShiftMask) flags |= MK_SHIFT;
  if (state & ControlMask) flags |= MK_CONTROL;
  return flags;
}

WPARAM ButtonFlag(int button) {
  return button == Button1 ? MK_LBUTTON : button == Button2 ? MK_MBUTTON : MK_RBUTTON;
}

/* WM_LBUTTONDOWN, WM_MBUTTONDOWN or WM_RBUTTONDOWN; +1 for up, +2 for a double click. */
UINT ButtonMessage(int button) {
  return button == Button1 ? WM_LBUTTONDOWN : button == Button2 ? WM_MBUTTONDOWN : WM_RBUTTONDOWN;
}

bool IsDoubleClick(HWND target, int button, Time time, POINT screen) {
  UserWindow* w = UserWindowFromHandle(target);
  bool dbl = w && (w->cls->style & CS_DBLCLKS) && g_last.hwnd == target && g_last.button == button &&
             time - g_last.time <= GetDoubleClickTime() &&
             abs(screen.x - g_last.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
             abs(screen.y - g_last.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
  g_last = dbl ? LastPress{0, 0, 0, 0, 0} : LastPress{target, button, time, screen.x, screen.y};
  return dbl;
}

void Wheel(HWND target, bool up) {
  HWND h = target;
  while (h) {
    UserWindow* w = UserWindowFromHandle(h);
    if (!w) return;
    if (w->style & WS_VSCROLL) break;
    h = w->parent;
  }
  for (int k = 0; h && k < kWheelLines; k++) PostMessage(h, WM_VSCROLL, up ? SB_LINEUP : SB_LINEDOWN, 0);
}

/* Posts message to target for a pointer at screen: a client message with client
   coordinates, or with nc set the non-client message with the hit code. */
void PostMouse(HWND target, UINT message, WPARAM flags, POINT screen) {
  POINT client = screen;
  ScreenToClient(target, &client);
  PostMessage(target, message, flags, MAKELPARAM(client.x, client.y));
}

/* The hit code of target at screen, HTCLIENT while target holds the capture. */
int HitAt(HWND target, POINT screen) {
  if (GetCapture() == target) return HTCLIENT;
  return (int16_t)SendMessage(target, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
}

} // namespace

HWND X11TargetAt(X11Window* xw, int x, int y, POINT* screen) {
  UserWindow* top = UserWindowFromHandle(xw->hwnd);
  int tx = 0, ty = 0;
  if (top) UserClientOrigin(top, &tx, &ty);
  screen->x = UserClamp16(tx + x);
  screen->y = UserClamp16(ty + y);
  if (HWND capture = GetCapture()) return capture;
  HWND under = WindowFromPoint(*screen);
  return under && UserTopLevelOf(under) == xw->hwnd ? under : xw->hwnd;
}

void X11ButtonEvent(X11Window* xw, XButtonEvent* ev) {
  POINT screen;
  HWND target = X11TargetAt(xw, ev->x, ev->y, &screen);
  bool press = ev->type == ButtonPress;
  if (ev->button == Button4 || ev->button == Button5) {
    if (press) Wheel(target, ev->button == Button4);
    return;
  }
  if (ev->button > Button3) return;
  WPARAM flags = KeyFlags(ev->state);
  flags = press ? (flags | ButtonFlag(ev->button)) : (flags & ~ButtonFlag(ev->button));
  int hit = HitAt(target, screen);
  if (!IsWindow(target)) return;
  if (hit != HTCLIENT) {
    if (ev->button == Button1)
      PostMessage(target, press ? WM_NCLBUTTONDOWN : WM_NCLBUTTONUP, (WPARAM)hit, MAKELPARAM(screen.x, screen.y));
    return;
  }
  UINT message = ButtonMessage(ev->button) + (press ? 0 : 1);
  if (press && IsDoubleClick(target, ev->button, ev->time, screen)) message += 2;
  PostMouse(target, message, flags, screen);
}

void X11MotionEvent(X11Window* xw, XMotionEvent* ev) {
  POINT screen;
  HWND target = X11TargetAt(xw, ev->x, ev->y, &screen);
  int hit = HitAt(target, screen);
  if (!IsWindow(target)) return;
  if (hit != HTCLIENT)
    PostMessage(target, WM_NCMOUSEMOVE, (WPARAM)hit, MAKELPARAM(screen.x, screen.y));
  else
    PostMouse(target, WM_MOUSEMOVE, KeyFlags(ev->state), screen);
}
