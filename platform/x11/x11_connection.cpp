/*
 * x11_connection.cpp - HostUseDisplay and the connection: opening the display, checking
 * that its visual is one the surfaces can be put on unchanged (24-bit TrueColor, 0x00RRGGBB
 * in 32-bit pixels), the atoms, the error handlers, and the driver record USER calls.
 *
 * A lost connection cannot be survived (Xlib's I/O error handler must not return): the
 * host's handler runs first, so a program can save its work, then the program ends with
 * status 1. Other protocol errors are reported on the debug output and otherwise ignored.
 */
#include <stdio.h>
#include <stdlib.h>

#include <X11/Xutil.h>

#include "kernel_debug.h"
#include "user_display.h"
#include "winhost.h"
#include "x11_display.h"

namespace {

X11State g_state;

int OnError(Display* display, XErrorEvent* ev) {
  char text[128];
  XGetErrorText(display, ev->error_code, text, sizeof text);
  Win16Warn("X11", "request %d failed: %s", ev->request_code, text);
  return 0;
}

int OnConnectionLost(Display*) {
  void (*handler)(void) = g_state.lostHandler;
  g_state.lostHandler = nullptr;
  fprintf(stderr, "win16: the connection to the X display was lost\n");
  if (handler) handler();
  exit(1);
}

void Present(void) {
  X11SyncWindows();
  for (X11Window* xw : g_state.windows) X11PresentWindow(xw);
  XFlush(g_state.display);
}

void Wait(long timeoutMs) {
  X11Wait(timeoutMs);
}

const UserDisplayDriver kDriver = {Present, Wait, X11KeyCharacter};

/* True for a visual whose pixels are the surfaces' 0x00RRGGBB words. */
bool VisualFits(Display* display, int screen, Visual** visual, int* depth) {
  XVisualInfo want;
  want.screen = screen;
  want.c_class = TrueColor;
  want.red_mask = 0xFF0000;
  want.green_mask = 0xFF00;
  want.blue_mask = 0xFF;
  want.depth = 24;
  int count = 0;
  XVisualInfo* found = XGetVisualInfo(display,
                                      VisualScreenMask | VisualClassMask | VisualRedMaskMask |
                                          VisualGreenMaskMask | VisualBlueMaskMask | VisualDepthMask,
                                      &want, &count);
  if (!found) return false;
  *visual = found[0].visual;
  *depth = found[0].depth;
  XFree(found);
  return ImageByteOrder(display) == LSBFirst;
}

void InternAtoms(Display* d) {
  g_state.wmProtocols = XInternAtom(d, "WM_PROTOCOLS", False);
  g_state.wmDeleteWindow = XInternAtom(d, "WM_DELETE_WINDOW", False);
  g_state.netWmName = XInternAtom(d, "_NET_WM_NAME", False);
  g_state.utf8String = XInternAtom(d, "UTF8_STRING", False);
  g_state.clipboard = XInternAtom(d, "CLIPBOARD", False);
  g_state.targets = XInternAtom(d, "TARGETS", False);
  g_state.text = XInternAtom(d, "TEXT", False);
  g_state.property = XInternAtom(d, "WIN16_SELECTION", False);
}

} // namespace

X11State& X11(void) {
  return g_state;
}

X11Window* X11FindByXWindow(Window xwin) {
  for (X11Window* xw : g_state.windows)
    if (xw->xwin == xwin) return xw;
  return nullptr;
}

X11Window* X11FindByHandle(HWND hwnd) {
  for (X11Window* xw : g_state.windows)
    if (xw->hwnd == hwnd) return xw;
  return nullptr;
}

/* HostUseDisplay: nonzero when the display was opened (or already is). */
int HostUseDisplay(const char* name) {
  if (g_state.display) return 1;
  Display* d = XOpenDisplay(name);
  if (!d) {
    Win16Warn("HostUseDisplay", "cannot open the X display %s", name ? name : "named by DISPLAY");
    return 0;
  }
  int screen = DefaultScreen(d);
  Visual* visual;
  int depth;
  if (!VisualFits(d, screen, &visual, &depth)) {
    Win16Warn("HostUseDisplay", "the display has no 24-bit TrueColor visual in 0x00RRGGBB order");
    XCloseDisplay(d);
    return 0;
  }
  g_state.display = d;
  g_state.screen = screen;
  g_state.root = RootWindow(d, screen);
  g_state.visual = visual;
  g_state.depth = depth;
  g_state.shm = XShmQueryExtension(d) == True;
  XSetErrorHandler(OnError);
  XSetIOErrorHandler(OnConnectionLost);
  InternAtoms(d);
  g_state.helper = XCreateSimpleWindow(d, g_state.root, 0, 0, 1, 1, 0, 0, 0);
  XSelectInput(d, g_state.helper, PropertyChangeMask);
  UserSetDisplay(&kDriver);
  return 1;
}

int HostDisplayInUse(void) {
  return g_state.display != nullptr;
}

void HostSetDisplayLostHandler(void (*handler)(void)) {
  g_state.lostHandler = handler;
}
