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
void HostFail(int kind, int after, int count);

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

#ifdef __cplusplus
}
#endif

#endif /* WIN16_WINHOST_H */
