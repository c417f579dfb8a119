/*
 * rules.cpp - background erase and ruled lines.
 * TODO: the ruled lines and their pen; until then the rule messages report failure.
 */
#include "display/rules.h"

LRESULT HandleEraseBkgnd(HWND hwnd, ViewInfo FAR* view, HDC hdc) {
  (void)view;
  DefWindowProc(hwnd, WM_ERASEBKGND, hdc, 0);
  return 1;
}

LRESULT HandleShowRules(HWND hwnd, ViewInfo FAR* view, WORD on) {
  (void)hwnd;
  (void)view;
  (void)on;
  return 1;
}

LRESULT HandleSetRuleColor(HWND hwnd, ViewInfo FAR* view, COLORREF color) {
  (void)hwnd;
  (void)view;
  (void)color;
  return 1;
}
