/*
 * defwindowproc.cpp - DefWindowProc, the default handling every window procedure falls
 * back on, and CallWindowProc.
 *
 * Handled: WM_NCCREATE (takes the title from the CREATESTRUCT), WM_SETTEXT, WM_GETTEXT,
 * WM_GETTEXTLENGTH (the kept text), WM_ERASEBKGND (fills the client area with the class
 * brush through the DC given; 1 when erased, 0 without a brush), WM_PAINT (BeginPaint and
 * EndPaint, which validate), WM_CLOSE (DestroyWindow), WM_NCHITTEST, WM_SETCURSOR,
 * WM_ACTIVATE (focus to the window activated), WM_SYSCOMMAND SC_CLOSE (WM_CLOSE),
 * WM_CANCELMODE (releases the capture), WM_NCLBUTTONDOWN on a scroll bar (tracks the press,
 * scrollbar_track.cpp). Everything else returns 0.
 */
#include <string.h>

#include <algorithm>

#include "user_scrollbar.h"
#include "user_window.h"

namespace {

LRESULT SetText(UserWindow* w, LPCSTR text) {
  w->text = text ? text : "";
  return TRUE;
}

/* WM_GETTEXT: wParam is the buffer size, NUL included; returns the bytes copied. */
LRESULT GetText(const UserWindow* w, WPARAM size, LPSTR buf) {
  if (!buf || size == 0)
    return 0;
  size_t n = std::min(w->text.size(), (size_t)size - 1);
  memcpy(buf, w->text.data(), n);
  buf[n] = '\0';
  return (LRESULT)n;
}

LRESULT EraseBackground(UserWindow* w, HDC hdc) {
  HBRUSH brush = w->cls->background;
  if (!brush || !hdc)
    return 0;
  RECT client = {0, 0, UserClamp16(UserClientWidth(w)), UserClamp16(UserClientHeight(w))};
  FillRect(hdc, &client, brush);
  return 1;
}

/* WM_NCHITTEST: lParam is a screen point. */
LRESULT HitTest(const UserWindow* w, LPARAM lParam) {
  int sx = (int16_t)LOWORD(lParam), sy = (int16_t)HIWORD(lParam);
  int ox, oy;
  UserWindowOrigin(w, &ox, &oy);
  int x = sx - ox, y = sy - oy;
  if (x < 0 || y < 0 || x >= w->width || y >= w->height)
    return HTNOWHERE;
  RECT client = UserClientInWindow(w);
  if (x >= client.left && x < client.right && y >= client.top && y < client.bottom)
    return HTCLIENT;
  if ((w->style & WS_VSCROLL) && x >= client.right && y >= client.top && y < client.bottom)
    return HTVSCROLL;
  if ((w->style & WS_HSCROLL) && y >= client.bottom && x >= client.left && x < client.right)
    return HTHSCROLL;
  if ((w->style & WS_CAPTION) == WS_CAPTION && y < client.top)
    return y < (int)GetSystemMetrics(SM_CXBORDER) ? HTBORDER : HTCAPTION;
  return HTBORDER;
}

/* WM_SETCURSOR: a child asks its parent first; the window under the cursor (wParam) takes
   its class cursor in the client area and the arrow elsewhere. TRUE when handled. */
LRESULT SetCursorFor(const UserWindow* w, WPARAM wParam, LPARAM lParam) {
  HWND hwnd = w->hwnd;
  HCURSOR classCursor = w->cls->cursor;
  if ((w->style & WS_CHILD) && w->parent &&
      SendMessage(w->parent, WM_SETCURSOR, wParam, lParam))
    return TRUE;
  if ((HWND)wParam != hwnd)
    return FALSE;
  int hit = (int16_t)LOWORD(lParam);
  if (hit == HTCLIENT) {
    if (!classCursor)
      return FALSE;
    SetCursor(classCursor);
    return TRUE;
  }
  if (hit == HTERROR && HIWORD(lParam) >= WM_LBUTTONDOWN && HIWORD(lParam) <= WM_MOUSELAST)
    MessageBeep(0);
  SetCursor(LoadCursor(0, IDC_ARROW));
  return TRUE;
}

} // namespace

LRESULT WINAPI DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  UserWindow* w = UserWindowFromHandle(hwnd);
  if (!w)
    return 0;
  switch (msg) {
  case WM_NCCREATE: {
    const CREATESTRUCT* cs = (const CREATESTRUCT*)lParam;
    if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName))
      w->text = cs->lpszName;
    return TRUE;
  }
  case WM_SETTEXT: return SetText(w, (LPCSTR)lParam);
  case WM_GETTEXT: return GetText(w, wParam, (LPSTR)lParam);
  case WM_GETTEXTLENGTH: return (LRESULT)w->text.size();
  case WM_ERASEBKGND: return EraseBackground(w, (HDC)wParam);
  case WM_PAINT: {
    PAINTSTRUCT ps;
    BeginPaint(hwnd, &ps);
    EndPaint(hwnd, &ps);
    return 0;
  }
  case WM_CLOSE: DestroyWindow(hwnd); return 0;
  case WM_NCHITTEST: return HitTest(w, lParam);
  case WM_SETCURSOR: return SetCursorFor(w, wParam, lParam);
  case WM_ACTIVATE:
    if (LOWORD(wParam) != WA_INACTIVE && !UserIsSelfOrDescendant(hwnd, GetFocus()))
      SetFocus(hwnd);
    return 0;
  case WM_SYSCOMMAND:
    if ((wParam & 0xFFF0) == SC_CLOSE)
      SendMessage(hwnd, WM_CLOSE, 0, 0);
    return 0;
  case WM_CANCELMODE:
    if (GetCapture() == hwnd)
      ReleaseCapture();
    return 0;
  case WM_QUERYENDSESSION:
  case WM_QUERYOPEN: return TRUE;
  case WM_MOUSEACTIVATE: return MA_ACTIVATE;
  case WM_NCLBUTTONDOWN:
    if (wParam == HTVSCROLL || wParam == HTHSCROLL) {
      POINT screen = {(int16_t)LOWORD(lParam), (int16_t)HIWORD(lParam)};
      UserTrackScrollBar(hwnd, wParam, screen);
    }
    return 0;
  }
  return 0;
}

LRESULT WINAPI CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(hwnd, msg, wParam, lParam) : 0;
}
