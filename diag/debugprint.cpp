/*
 * debugprint.cpp - formatted debugger output, the pause box and the window dump.
 */
#include "diag/debugdump.h"

// Sends formatted lines to the debugger output and shows a message box that waits for the
// developer; the window report passes its two refusals as well as its result through the same
// formatter.
enum { DEBUG_LINE_BYTES = 1024, WINDOW_INFO_BYTES = 30 };
enum { WINDOW_INFO_CLASS = 1, WINDOW_INFO_TITLE = 2 };

void FAR CDECL DebugPrint(LPCSTR format, ...) {
  char line[DEBUG_LINE_BYTES];
  va_list args;
  va_start(args, format);
  wvsprintf(line, format, args);
  va_end(args);
  OutputDebugString(line);
}

int FAR CDECL DebugPause(LPCSTR text) {
  return MessageBox(NULL, text, "Debug Pause...", MB_TASKMODAL | MB_ICONHAND);
}

void FAR CDECL DebugWindowInfo(LPCSTR prefix, HWND hwnd, int what) {
  // At most 29 characters of the class name or title are shown, because the closing NUL takes the
  // last of the 30 bytes.
  char value[WINDOW_INFO_BYTES];
  LPCSTR label;
  if (!IsWindow(hwnd)) {
    DebugPrint("Sorry.  A non-window handle is found\n\r");
    return;
  }
  if (what == WINDOW_INFO_CLASS) {
    GetClassName(hwnd, value, WINDOW_INFO_BYTES);
    label = "Class Name";
  } else if (what == WINDOW_INFO_TITLE) {
    GetWindowText(hwnd, value, WINDOW_INFO_BYTES);
    label = "Window Title";
  } else {
    DebugPrint("Sorry.  The requested data is not available\n\r");
    return;
  }
  DebugPrint("%s, %s = %s\n\r", prefix, label, (LPCSTR)value);
}
