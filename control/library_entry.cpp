/*
 * library_entry.cpp - loading and unloading the library: LibMain registers the window
 * class "POLYEDIT", WEP removes it again. The class exists from load to unload; windows of
 * the class that are still alive at unload are not destroyed here.
 */
#include "control/library.h"
#include "control/window_proc.h"
#include "win16mod.h"

HINSTANCE LibraryInstance = 0;
const char ViewClassName[] = "POLYEDIT";

/* CS_GLOBALCLASS lets any program that loaded the library create controls, also from its
   dialog templates; CS_DBLCLKS gives the double-click word selection. No class cursor:
   the control chooses its own on WM_SETCURSOR. */
static ATOM RegisterViewClass(HINSTANCE instance) {
  WNDCLASS wc;
  wc.style = CS_GLOBALCLASS | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = VIEWMGRWNDPROC;
  wc.cbClsExtra = 0;
  wc.cbWndExtra = VIEW_WND_EXTRA;
  wc.hInstance = instance;
  wc.hIcon = 0;
  wc.hCursor = 0;
  wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
  wc.lpszMenuName = NULL;
  wc.lpszClassName = ViewClassName;
  return RegisterClass(&wc);
}

/*
 * LibMain - the library's entry routine, run once by LoadLibrary.
 * RETURNS 1 when the class is registered (the library loads), 0 to refuse loading.
 */
extern "C" BOOL FAR PASCAL LibMain(HINSTANCE instance, WORD dataSeg, WORD heapSize,
                                   LPSTR cmdLine) {
  (void)dataSeg;
  (void)cmdLine;
  LibraryInstance = instance;
  if (heapSize != 0) UnlockSegment((UINT)-1); /* the start-up left the data segment locked */
  return RegisterViewClass(instance) != 0 ? 1 : 0;
}

/*
 * WEP (ordinal 1) - run when the library is unloaded, whatever the exit code.
 * RETURNS 1; the result of UnregisterClass is of no use here.
 */
extern "C" int FAR PASCAL WEP(int exitCode) {
  (void)exitCode;
  UnregisterClass(ViewClassName, LibraryInstance);
  return 1;
}
