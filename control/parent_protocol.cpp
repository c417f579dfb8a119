/*
 * parent_protocol.cpp - notifications and font requests to the parent window, and the
 * screen DC pair used for font requests. Every send may re-enter the control: callers keep
 * their state consistent across these calls.
 */
#include "control/parent_protocol.h"

#include "control/messages.h"
#include "polyedit.h"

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

LRESULT AskEscapeChange(HWND hwnd, const BYTE FAR* oldEsc, const BYTE FAR* newEsc) {
  EscapeChangeInfo info = {(LPCSTR)oldEsc, (LPCSTR)newEsc};
  return SendMessage(GetParent(hwnd), VPM_ESCAPECHANGE, 0, (LPARAM)(EscapeChangeInfo FAR*)&info);
}

LRESULT AskEscapeMix(HWND hwnd, BYTE FAR* current, const BYTE FAR* other) {
  EscapeMixInfo info = {(LPSTR)current, (LPCSTR)other};
  return SendMessage(GetParent(hwnd), VPM_ESCAPEMIX, 0, (LPARAM)(EscapeMixInfo FAR*)&info);
}
