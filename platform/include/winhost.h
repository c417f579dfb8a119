/*
 * winhost.h - what a headless host or a test may add to the win16 platform layer:
 * a virtual clock, counters, fault injection, leak counts, window pictures and a view
 * into the virtual printer. This header only grows.
 */
#ifndef WIN16_WINHOST_H
#define WIN16_WINHOST_H

#include "windows.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Switches GetTickCount to a virtual clock that reads ms. */
void HostSetTickCount(DWORD ms);
/* With the virtual clock, each GetTickCount call advances it by ms after reading. */
void HostSetTickStep(DWORD ms);

/* MessageBeep calls so far. */
int HostBeepCount(void);
/* MessageBox never blocks: it counts and returns the answer set (IDOK by default). */
int HostMessageBoxCount(void);
void HostSetMessageBoxAnswer(int answer);

/* Everything OutputDebugString wrote since the last clear, as one NUL-terminated string. */
const char* HostDebugOutput(void);
void HostClearDebugOutput(void);

/* Fault injection: after `after` more successful calls of that kind, the next `count` fail.
   count 0 stops injecting. */
#define HOST_FAIL_ALLOC 1 /* GlobalAlloc, GlobalReAlloc */
#define HOST_FAIL_LOCK 2  /* GlobalLock */
#define HOST_FAIL_GDI 3   /* creating pens, brushes, fonts, DCs */
#define HOST_FAIL_PIXELS 4 /* a window's pixels, remade when it is created, moved or sized */
void HostFail(int kind, int after, int count);
/* Calls of that kind that could have failed so far (each asks once), counted from the start
   of the process; calls made while suspended are not counted. */
int HostFailCalls(int kind);
/* HostFailSuspend(1) stops all injection and counting until the matching
   HostFailSuspend(0); plans keep their place. Nests. */
void HostFailSuspend(int suspend);

/* Live global blocks and GDI objects (a released DC or a deleted object does not count). */
int HostGlobalBlocksInUse(void);
int HostGdiObjectsInUse(void);

/* Writes a window's client area, children included, as PNG. Returns nonzero on success. */
int HostSaveWindowPng(HWND hwnd, const char* path);

/* Pixels the drawing calls have written so far, on every surface: each pixel of a fill, a
   copy or a line once per call, each pixel a glyph inks. For measuring how much a redraw
   paints; a pixel written twice counts twice. */
unsigned long long HostPixelsWritten(void);

/* The escape numbers the printer DC received so far, in order; returns how many. */
int HostPrinterEscapes(HDC hdc, int* codes, int max);
/* Pages ejected so far. */
int HostPrinterPageCount(HDC hdc);
/* That escape returns an error (a negative value) from now on. */
void HostPrinterFailEscape(HDC hdc, int escape);

/* ---- A real screen: the X11 display. Headless stays the default. ---- */

/* Shows the program's top-level windows on the X display named (null: the one DISPLAY
   names) from now on: each shown top-level window's client area becomes an X window, the
   display's input becomes messages, and GetMessage and WaitMessage wait for it and for
   timers. Call once, at start-up. Nonzero when the display is in use; 0 (with the reason on
   the debug output) leaves the program headless. */
int HostUseDisplay(const char* displayName);
/* Nonzero while a display is in use. */
int HostDisplayInUse(void);
/* Called when the connection to the display is lost, before the program ends with status
   1: a program may save its work there, but must not wait for messages. */
void HostSetDisplayLostHandler(void (*handler)(void));
/* The Unicode character the display's keyboard layout gave the key of a WM_KEYDOWN or
   WM_SYSKEYDOWN, 0 for none or for another message. TranslateMessage makes WM_CHAR from it
   only for ASCII: a host turns other characters into bytes of its own code pages. */
DWORD HostKeyCharacter(const MSG FAR* msg);
/* Makes the program the owner of the display's CLIPBOARD with UTF-8 text (copied); nonzero
   on success. */
int HostSetClipboardUtf8(const char* utf8);
/* The display's CLIPBOARD as UTF-8 text when another program owns it (waiting up to a
   second for it), valid until the next call; null when there is none, the program owns it
   itself, or the owner gives no text. */
const char* HostGetClipboardUtf8(void);

#ifdef __cplusplus
}
#endif

#endif /* WIN16_WINHOST_H */
