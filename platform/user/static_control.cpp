/*
 * static_control.cpp - the STATIC class: text in the window colour, SS_LEFT, SS_CENTER or
 * SS_RIGHT aligned, wrapped at words; '&' marks a mnemonic unless SS_NOPREFIX.
 */
#include "user_dialog.h"

namespace {

void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  if (hdc) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    FillRect(hdc, &rc, (HBRUSH)(COLOR_WINDOW + 1));
    char buf[512];
    // Text beyond 511 characters is cut off here, since the buffer also holds the terminating
    // null.
    GetWindowText(hwnd, buf, sizeof buf);
    DWORD style = (DWORD)GetWindowLong(hwnd, GWL_STYLE);
    // The '&' marks are dealt with here, so DrawText gets DT_NOPREFIX and draws any '&' still left
    // as a plain character.
    std::string text = (style & SS_NOPREFIX) ? std::string(buf) : UserStripMnemonics(buf);
    // The low four style bits are one number, not flags, so they are compared whole; values other
    // than SS_CENTER and SS_RIGHT align left.
    UINT align = (style & 0x0F) == SS_CENTER ? DT_CENTER
                 : (style & 0x0F) == SS_RIGHT ? DT_RIGHT
                                              : DT_LEFT;
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    DrawText(hdc, text.c_str(), (int)text.size(), &rc, align | DT_WORDBREAK | DT_NOPREFIX);
  }
  // Also reached when BeginPaint returned 0: ps.hdc is then 0 and EndPaint returns at once.
  EndPaint(hwnd, &ps);
}

} // namespace

LRESULT CALLBACK UserStaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
  case WM_GETDLGCODE: return DLGC_STATIC;
  case WM_PAINT: Paint(hwnd); return 0;
  case WM_ERASEBKGND: return 1; /* WM_PAINT covers every pixel */
  // Paint picks the text colour from the enabled state, so a change needs a full repaint.
  case WM_ENABLE: InvalidateRect(hwnd, nullptr, TRUE); return 0;
  case WM_SETTEXT: {
    LRESULT r = DefWindowProc(hwnd, msg, wParam, lParam);
    InvalidateRect(hwnd, nullptr, TRUE);
    return r;
  }
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}
