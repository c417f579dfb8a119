/*
 * font_request.cpp - the font request shared by wrapping, drawing and caret measuring.
 */
#include "layout/font_request.h"

#include "control/messages.h"
#include "control/parent_protocol.h"

void RequestRunFont(HWND hwnd, HDC hdc, const BYTE FAR* sequence, WORD screen) {
  if (screen != 0) {
    RequestScreenFont(hwnd, hdc, sequence);
    return;
  }
  SendMessage(GetParent(hwnd), VPM_SELECTPRINTFONT, hdc, (LPARAM)sequence);
}
