/*
 * parent_protocol.cpp - notifications and font requests to the parent window, and the
 * screen DC pair used for font requests. Every send may re-enter the control: callers keep
 * their state consistent across these calls.
 */
#include "control/parent_protocol.h"

#include "control/messages.h"

HDC GetViewDC(HWND hwnd) {
  HDC hdc = GetDC(hwnd);
  if (hdc != 0) SaveDC(hdc);
  return hdc;
}

void ReleaseViewDC(HWND hwnd, HDC hdc) {
  if (hdc == 0) return;
  RestoreDC(hdc, -1);
  ReleaseDC(hwnd, hdc);
}

void NotifyParent(HWND hwnd, int code) {
  WORD id = GetWindowWord(hwnd, GWW_ID);
  SendMessage(GetParent(hwnd), WM_COMMAND, id, MAKELPARAM(hwnd, (WORD)(int16_t)code));
}

void RequestScreenFont(HWND hwnd, HDC hdc, const BYTE FAR* sequence) {
  SendMessage(GetParent(hwnd), VPM_SELECTFONT, hdc, (LPARAM)sequence);
}
