/*
 * window_words.cpp - a window's extra bytes and fields: GetWindowWord / SetWindowWord,
 * GetWindowLong / SetWindowLong, and the window text calls.
 *
 * Non-negative offsets are byte offsets into the cbWndExtra bytes (little-endian, any
 * alignment); a word or long that does not lie wholly inside them reads 0, writes nothing
 * and warns. Negative offsets name fields: GWW_ID, GWW_HINSTANCE, GWW_HWNDPARENT,
 * GWL_STYLE, GWL_EXSTYLE, GWL_WNDPROC.
 *
 * The text calls go through WM_SETTEXT, WM_GETTEXT and WM_GETTEXTLENGTH, so a window
 * procedure may answer them itself; DefWindowProc keeps the text.
 */
#include "user_window.h"

namespace {

bool InExtra(const UserWindow* w, int offset, int size, const char* api) {
  if (offset >= 0 && offset + size <= (int)w->extra.size())
    return true;
  UserWarn(api, "offset %d out of range for window 0x%04X (%d extra bytes)", offset, w->hwnd,
           (int)w->extra.size());
  return false;
}

DWORD ReadExtra(const UserWindow* w, int offset, int size) {
  DWORD v = 0;
  for (int i = size - 1; i >= 0; i--)
    v = (v << 8) | w->extra[offset + i];
  return v;
}

void WriteExtra(UserWindow* w, int offset, int size, DWORD v) {
  for (int i = 0; i < size; i++)
    w->extra[offset + i] = (BYTE)(v >> (8 * i));
}

} // namespace

WORD WINAPI GetWindowWord(HWND hwnd, int offset) {
  UserWindow* w = UserWindowChecked(hwnd, "GetWindowWord");
  if (!w)
    return 0;
  switch (offset) {
  case GWW_ID: return w->id;
  case GWW_HINSTANCE: return w->inst;
  case GWW_HWNDPARENT: return (w->style & WS_CHILD) ? w->parent : w->owner;
  }
  return InExtra(w, offset, 2, "GetWindowWord") ? (WORD)ReadExtra(w, offset, 2) : 0;
}

/* SetWindowWord (USER.134): returns the previous value; GWW_HWNDPARENT changes a top-level
   window's owner only (SetParent moves children). */
WORD WINAPI SetWindowWord(HWND hwnd, int offset, WORD value) {
  UserWindow* w = UserWindowChecked(hwnd, "SetWindowWord");
  if (!w)
    return 0;
  WORD old = 0;
  switch (offset) {
  case GWW_ID: old = w->id; w->id = value; return old;
  case GWW_HINSTANCE: old = w->inst; w->inst = value; return old;
  case GWW_HWNDPARENT:
    if (w->style & WS_CHILD)
      return w->parent;
    old = w->owner;
    w->owner = value;
    return old;
  }
  if (!InExtra(w, offset, 2, "SetWindowWord"))
    return 0;
  old = (WORD)ReadExtra(w, offset, 2);
  WriteExtra(w, offset, 2, value);
  return old;
}

LONG WINAPI GetWindowLong(HWND hwnd, int offset) {
  UserWindow* w = UserWindowChecked(hwnd, "GetWindowLong");
  if (!w)
    return 0;
  switch (offset) {
  case GWL_STYLE: return (LONG)w->style;
  case GWL_EXSTYLE: return (LONG)w->exStyle;
  case GWL_WNDPROC: return (LONG)w->proc;
  }
  return InExtra(w, offset, 4, "GetWindowLong") ? (LONG)ReadExtra(w, offset, 4) : 0;
}

/* SetWindowLong (USER.136): returns the previous value. GWL_WNDPROC subclasses the window;
   GWL_STYLE stores the style as given (the client area is not recomputed). */
LONG WINAPI SetWindowLong(HWND hwnd, int offset, LONG value) {
  UserWindow* w = UserWindowChecked(hwnd, "SetWindowLong");
  if (!w)
    return 0;
  LONG old = 0;
  switch (offset) {
  case GWL_STYLE: old = (LONG)w->style; w->style = (DWORD)value; return old;
  case GWL_EXSTYLE: old = (LONG)w->exStyle; w->exStyle = (DWORD)value; return old;
  case GWL_WNDPROC:
    old = (LONG)w->proc;
    if (value)
      w->proc = (WNDPROC)value;
    return old;
  }
  if (!InExtra(w, offset, 4, "SetWindowLong"))
    return 0;
  old = (LONG)ReadExtra(w, offset, 4);
  WriteExtra(w, offset, 4, (DWORD)value);
  return old;
}

void WINAPI SetWindowText(HWND hwnd, LPCSTR text) {
  if (UserWindowChecked(hwnd, "SetWindowText"))
    SendMessage(hwnd, WM_SETTEXT, 0, (LPARAM)text);
}

/* GetWindowText (USER.36): at most size - 1 bytes and a NUL; returns the bytes copied. */
int WINAPI GetWindowText(HWND hwnd, LPSTR buf, int size) {
  if (!UserWindowChecked(hwnd, "GetWindowText") || !buf || size <= 0)
    return 0;
  buf[0] = '\0';
  return (int)SendMessage(hwnd, WM_GETTEXT, (WPARAM)(size > 0xFFFF ? 0xFFFF : size), (LPARAM)buf);
}

int WINAPI GetWindowTextLength(HWND hwnd) {
  if (!UserWindowChecked(hwnd, "GetWindowTextLength"))
    return 0;
  return (int)SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0);
}
