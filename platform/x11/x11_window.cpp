/*
 * x11_window.cpp - the X window of each shown top-level window: made when the window is
 * first shown, mapped and unmapped with it, resized and retitled when the program changes
 * it, destroyed after it; and the window manager's moves and resizes passed back.
 *
 * Titles are the platform's bytes, read as code page 1252 (the system font's) and given to
 * the window manager as UTF-8.
 */
#include <X11/Xutil.h>

#include <algorithm>

#include "codepage.h"
#include "user_window.h"
#include "x11_display.h"


namespace {

// Client messages, selection requests and keyboard mapping changes arrive without being selected,
// so the mask has no bits for them.
const long kEventMask = ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask |
                        ButtonReleaseMask | PointerMotionMask | StructureNotifyMask |
                        FocusChangeMask;

// Three bytes are enough, as code page 1252 has no character above U+FFFF: byte 0x80, the euro
// sign U+20AC, becomes E2 82 AC.
std::string TitleUtf8(const std::string& bytes) {
  std::string out;
  for (unsigned char b : bytes) {
    uint32_t u = CodePageToUnicode(1252, b);
    if (u == 0) continue;
    if (u < 0x80) out.push_back((char)u);
    else if (u < 0x800) out += (char)(0xC0 | (u >> 6)), out += (char)(0x80 | (u & 0x3F));
    else out += (char)(0xE0 | (u >> 12)), out += (char)(0x80 | ((u >> 6) & 0x3F)), out += (char)(0x80 | (u & 0x3F));
  }
  return out;
}

void SetTitle(X11Window* xw, const std::string& title) {
  X11State& x = X11();
  // Kept as the program's raw bytes, because Follow compares it with the window's text; a UTF-8
  // copy would differ for every non-ASCII title and be set again at each sync.
  xw->title = title;
  std::string utf8 = TitleUtf8(title);
  XStoreName(x.display, xw->xwin, title.c_str());
  XChangeProperty(x.display, xw->xwin, x.netWmName, x.utf8String, 8, PropModeReplace,
                  (const unsigned char*)utf8.data(), (int)utf8.size());
}

X11Window* Create(UserWindow* w) {
  X11State& x = X11();
  int cx, cy;
  UserClientOrigin(w, &cx, &cy);
  // X refuses a window of zero width or height, so an empty client area still gets one pixel.
  int width = std::max(1, UserClientWidth(w)), height = std::max(1, UserClientHeight(w));
  XSetWindowAttributes attrs;
  // A visual or depth other than the root's needs its own colormap and border pixel, or
  // XCreateWindow fails with BadMatch.
  attrs.colormap = XCreateColormap(x.display, x.root, x.visual, AllocNone);
  attrs.background_pixel = 0xFFFFFF;
  attrs.border_pixel = 0;
  attrs.event_mask = kEventMask;
  Window xwin = XCreateWindow(x.display, x.root, cx, cy, width, height, 0, x.depth, InputOutput,
                              x.visual, CWColormap | CWBackPixel | CWBorderPixel | CWEventMask,
                              &attrs);
  XSetWMProtocols(x.display, xwin, &x.wmDeleteWindow, 1);
  XClassHint hint = {(char*)"polyedit", (char*)"Polyedit"};
  XSetClassHint(x.display, xwin, &hint);
  X11Window* xw = new X11Window();
  xw->hwnd = w->hwnd;
  xw->xwin = xwin;
  xw->width = width;
  xw->height = height;
  SetTitle(xw, w->text);
  x.windows.push_back(xw);
  return xw;
}

void Destroy(X11Window* xw) {
  X11State& x = X11();
  X11FreeImage(xw);
  XDestroyWindow(x.display, xw->xwin);
  x.windows.erase(std::find(x.windows.begin(), x.windows.end(), xw));
  delete xw;
}

/* Brings one X window in line with its top-level window. */
void Follow(X11Window* xw, UserWindow* w) {
  X11State& x = X11();
  bool shown = UserIsShownChain(w);
  if (w->text != xw->title) SetTitle(xw, w->text);
  int width = std::max(1, UserClientWidth(w)), height = std::max(1, UserClientHeight(w));
  // The new size is recorded at once, without waiting for ConfigureNotify; FitImage compares the
  // image with it and makes a new one at the next present.
  if (width != xw->width || height != xw->height) {
    xw->width = width;
    xw->height = height;
    XResizeWindow(x.display, xw->xwin, width, height);
  }
  if (shown && !xw->mapped) XMapWindow(x.display, xw->xwin);
  if (!shown && xw->mapped) XUnmapWindow(x.display, xw->xwin);
  xw->mapped = shown;
}

} // namespace

void X11SyncWindows(void) {
  X11State& x = X11();
  // Destroy erases from x.windows, so the loop runs over a copy.
  std::vector<X11Window*> known = x.windows;
  for (X11Window* xw : known) {
    UserWindow* w = UserWindowFromHandle(xw->hwnd);
    if (!w || w->parent) Destroy(xw);
  }
  for (HWND hwnd : UserTopLevelWindows()) {
    UserWindow* w = UserWindowFromHandle(hwnd);
    if (!w || w->destroying) continue;
    X11Window* xw = X11FindByHandle(hwnd);
    // A window not yet shown gets no X window; one hidden later keeps its own, unmapped by Follow.
    if (!xw && !UserIsShownChain(w)) continue;
    Follow(xw ? xw : Create(w), w);
  }
}

void X11Configured(X11Window* xw, int x, int y, int width, int height) {
  UserWindow* w = UserWindowFromHandle(xw->hwnd);
  if (!w) return;
  RECT in = UserNonClientInsets(w);
  // Stored before MoveWindow, so that the next Follow finds the sizes equal and sends no resize
  // back to the window manager.
  xw->width = width;
  xw->height = height;
  // x and y are the client origin: with insets of 4 left and 20 top, a client at (104, 120) puts
  // the window at (100, 100).
  int wx = x - in.left, wy = y - in.top;
  int ww = width + in.left + in.right, wh = height + in.top + in.bottom;
  if (wx != w->x || wy != w->y || ww != w->width || wh != w->height)
    MoveWindow(xw->hwnd, wx, wy, ww, wh, TRUE);
}
