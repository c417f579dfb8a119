/*
 * x11_event.cpp - waiting on the display and turning what it sends into messages:
 * Expose into invalidation, configuration into WM_MOVE and WM_SIZE, the window manager's
 * close into WM_CLOSE, focus into activation (WM_ACTIVATE, and from it WM_SETFOCUS and
 * WM_KILLFOCUS), keys and the mouse (x11_keyboard.cpp, x11_mouse.cpp), and the clipboard's
 * requests (x11_clipboard.cpp); a change of the keyboard map is taken at once.
 */
#include <poll.h>

#include "user_input.h"
#include "x11_display.h"

namespace {

void Exposed(X11Window* xw, const XExposeEvent& ev) {
  RECT area = {(int16_t)ev.x, (int16_t)ev.y, (int16_t)(ev.x + ev.width), (int16_t)(ev.y + ev.height)};
  X11Exposed(xw, area);
}

/* The window's client origin on the root window, wherever the window manager put it. */
void Configured(X11Window* xw, const XConfigureEvent& ev) {
  X11State& x = X11();
  int rx = 0, ry = 0;
  Window child;
  XTranslateCoordinates(x.display, xw->xwin, x.root, 0, 0, &rx, &ry, &child);
  X11Configured(xw, rx, ry, ev.width, ev.height);
}

/* Focus moves between windows of the program or leaves it: pointer and inferior
   crossings are no change of the window's focus. */
void Focus(X11Window* xw, const XFocusChangeEvent& ev) {
  if (ev.detail == NotifyPointer || ev.detail == NotifyInferior || ev.mode == NotifyGrab ||
      ev.mode == NotifyUngrab)
    return;
  if (ev.type == FocusIn) {
    UserActivate(xw->hwnd);
  } else if (GetActiveWindow() == xw->hwnd) {
    UserActivate(0);
    SetFocus(0);
  }
}

void WindowManagerMessage(X11Window* xw, const XClientMessageEvent& ev) {
  X11State& x = X11();
  if (ev.message_type == x.wmProtocols && (Atom)ev.data.l[0] == x.wmDeleteWindow)
    PostMessage(xw->hwnd, WM_CLOSE, 0, 0);
}

void Handle(XEvent* ev) {
  X11State& x = X11();
  switch (ev->type) {
  case SelectionRequest: X11SelectionRequest(&ev->xselectionrequest); return;
  case SelectionClear: X11SelectionClear(&ev->xselectionclear); return;
  /* Another program remapped keys (xdotool gives a spare keycode each character it types
     that the layout lacks): without the new map a key would give the old one's character. */
  case MappingNotify: XRefreshKeyboardMapping(&ev->xmapping); return;
  }
  X11Window* xw = X11FindByXWindow(ev->xany.window);
  if (!xw) return;
  switch (ev->type) {
  case Expose: Exposed(xw, ev->xexpose); break;
  case ConfigureNotify: Configured(xw, ev->xconfigure); break;
  case FocusIn:
  case FocusOut: Focus(xw, ev->xfocus); break;
  case ClientMessage: WindowManagerMessage(xw, ev->xclient); break;
  case KeyPress:
  case KeyRelease: x.lastTime = ev->xkey.time; X11KeyEvent(xw, &ev->xkey); break;
  case ButtonPress:
  case ButtonRelease: x.lastTime = ev->xbutton.time; X11ButtonEvent(xw, &ev->xbutton); break;
  case MotionNotify: x.lastTime = ev->xmotion.time; X11MotionEvent(xw, &ev->xmotion); break;
  }
}

} // namespace

void X11Wait(long timeoutMs) {
  X11State& x = X11();
  if (!XPending(x.display)) {
    long caret = X11CaretWait();
    long wait = timeoutMs < 0 ? caret : (caret < 0 ? timeoutMs : (caret < timeoutMs ? caret : timeoutMs));
    struct pollfd fd = {ConnectionNumber(x.display), POLLIN, 0};
    poll(&fd, 1, wait < 0 ? -1 : (int)wait);
  }
  while (XPending(x.display)) {
    XEvent ev;
    XNextEvent(x.display, &ev);
    Handle(&ev);
  }
}
