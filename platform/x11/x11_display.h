/*
 * x11_display.h - what the files of the X11 back end share: the connection, the X window of
 * each shown top-level window, and the routines each concern provides.
 *
 * A top-level window that is shown gets an X window the size of its client area; the window
 * manager draws the frame and title, so the platform's own non-client parts of a top-level
 * window are not shown (those of child windows are, inside the picture). Screen coordinates
 * are the X root window's: a top-level window's rectangle follows its X window.
 *
 * Invariants: every X11Window's hwnd was a top-level window when it was made; its image is
 * null or exactly width x height; frame wraps the image's pixels.
 */
#ifndef WIN16_X11_DISPLAY_H
#define WIN16_X11_DISPLAY_H

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <stdint.h>

#include <map>
#include <string>
#include <vector>

#include "surface.h"
#include "windows.h"

/* A child window's frame as last shown, so a move, a resize or a scroll bar change is
   composed again. */
struct X11ChildFrame {
  RECT rect;          /* in the top-level window's client coordinates */
  uint32_t signature; /* style, geometry and bars, hashed */
};

struct X11Window {
  HWND hwnd;
  Window xwin;
  int width;                 /* the X window's size as last known (>= 1) */
  int height;
  std::string title;         /* as last set, in the platform's bytes */
  bool mapped;
  XImage* image;             /* width x height, 32 bits a pixel; null until first shown */
  XShmSegmentInfo shm;
  bool shmAttached;
  Surface frame;             /* the image's pixels as a surface */
  std::vector<RECT> pending; /* areas to compose and put, client coordinates */
  std::map<HWND, X11ChildFrame> children;
  bool caretDrawn;           /* the caret as it is on the screen now */
  RECT caretRect;
};

struct X11State {
  Display* display;
  int screen;
  Window root;
  Visual* visual;
  int depth;
  bool shm;          /* MIT-SHM usable */
  Window helper;     /* an unmapped window that owns the clipboard selection */
  Time lastTime;     /* server time of the last input event */
  Atom wmProtocols, wmDeleteWindow, netWmName, utf8String, clipboard, targets, text, property;
  std::vector<X11Window*> windows;
  void (*lostHandler)(void);
};

X11State& X11(void);
X11Window* X11FindByXWindow(Window xwin);
X11Window* X11FindByHandle(HWND hwnd);

/* ---- x11_window.cpp: X windows follow the top-level windows ---- */
/* Creates, maps, unmaps, resizes, retitles and destroys X windows to match USER. */
void X11SyncWindows(void);
/* The window manager moved or resized xw to (x, y) root, width x height: the window follows,
   with WM_MOVE and WM_SIZE. */
void X11Configured(X11Window* xw, int x, int y, int width, int height);

/* ---- x11_image.cpp: painted pixels reach the screen ---- */
/* Composes and puts what changed in xw: damaged surfaces, moved or restyled children,
   pending areas, the caret's blink. */
void X11PresentWindow(X11Window* xw);
/* An area of the screen lost its pixels: it becomes invalid and is put again. */
void X11Exposed(X11Window* xw, const RECT& area);
void X11FreeImage(X11Window* xw);
/* Milliseconds until the caret blinks next, -1 when no caret is on screen. */
long X11CaretWait(void);

/* ---- x11_keyboard.cpp ---- */
void X11KeyEvent(X11Window* xw, XKeyEvent* ev);
uint32_t X11KeyCharacter(const MSG* msg);

/* ---- x11_mouse.cpp ---- */
void X11ButtonEvent(X11Window* xw, XButtonEvent* ev);
void X11MotionEvent(X11Window* xw, XMotionEvent* ev);
/* The window a point of xw's client area falls in (the capture first), and that point in
   screen coordinates. */
HWND X11TargetAt(X11Window* xw, int x, int y, POINT* screen);

/* ---- x11_clipboard.cpp ---- */
void X11SelectionRequest(XSelectionRequestEvent* ev);
void X11SelectionClear(XSelectionClearEvent* ev);

/* ---- x11_event.cpp ---- */
void X11Wait(long timeoutMs);

#endif /* WIN16_X11_DISPLAY_H */
