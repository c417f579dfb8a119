/*
 * paint.cpp - painting the control.
 * TODO: lay out and draw; until then every paint reports failure.
 */
#include "display/paint.h"

WORD PaintControl(HWND hwnd, ViewInfo FAR* view, const PAINTSTRUCT FAR* ps) {
  (void)hwnd;
  (void)view;
  (void)ps;
  return 1;
}
