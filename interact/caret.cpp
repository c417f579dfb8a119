/*
 * caret.cpp - the system caret of a control: created solid (grey in read-only mode) when
 * the control gains the focus, destroyed when it loses it, and placed at the pixel of the
 * caret position after every move and every paint. A caret whose position is outside the
 * view goes to (-100, -100), outside the client area.
 */
#include "interact/caret.h"

#include "control/caret_record.h"
#include "interact/position_map.h"

enum { CARET_SOLID = 0, CARET_GREY = 1 };

void CaretGainFocus(HWND hwnd, ViewInfo FAR* view) {
  if (view == NULL) return;
  HBITMAP shape = view->readOnly != 0 ? CARET_GREY : CARET_SOLID;
  CreateCaret(hwnd, shape, view->caret.caretWidth, view->caret.caretHeight);
  PlaceCaret(hwnd, view);
  ShowCaret(hwnd);
}

void CaretLoseFocus(HWND hwnd, ViewInfo FAR* view) {
  if (view == NULL) return;
  HideCaret(hwnd);
  DestroyCaret();
}

void PlaceCaret(HWND hwnd, ViewInfo FAR* view) {
  TextPos pos = 0;
  WORD atLineEnd = 0;
  GetCaretState(&view->caret, &pos, &atLineEnd);
  POINT point = TextPosToPoint(view, hwnd, pos, atLineEnd);
  SetCaretPos(point.x, point.y);
}
