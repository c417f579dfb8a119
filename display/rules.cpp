/*
 * rules.cpp - the background erase and the optional ruled lines: one pixel row at the
 * bottom of every line slot of the text area (y = topMargin + k x lineHeight - 1 for
 * k = 1 .. pageLines), whether text stands on it or not, from the client's left edge to
 * the text rectangle's right edge.
 *
 * Invariant: painting draws ruled lines exactly when rulePen is nonzero; the control owns
 * that pen, and at most one exists per control.
 */
#include "display/rules.h"

LRESULT HandleEraseBkgnd(HWND hwnd, ViewInfo FAR* view, HDC hdc) {
  DefWindowProc(hwnd, WM_ERASEBKGND, hdc, 0);
  if (view->rulePen == 0) return 1;
  HGDIOBJ oldPen = SelectObject(hdc, view->rulePen);
  int16_t y = (int16_t)(view->textRect.top + view->lineHeight - 1);
  for (WORD k = 0; k < view->pageLines; k++) {
    MoveToEx(hdc, 0, y, NULL);
    LineTo(hdc, view->textRect.right, y);
    y = (int16_t)(y + view->lineHeight);
  }
  SelectObject(hdc, oldPen);
  return 1;
}

static void DeleteRulePen(ViewInfo FAR* view) {
  if (view->rulePen == 0) return;
  DeleteObject(view->rulePen);
  view->rulePen = 0;
}

LRESULT HandleShowRules(HWND hwnd, ViewInfo FAR* view, WORD on) {
  view->rulesOn = on;
  DeleteRulePen(view);
  if (on != 0) {
    view->rulePen = CreatePen(PS_SOLID, 0, view->ruleColor);
    if (view->rulePen == 0) return 1;
  }
  InvalidateRect(hwnd, NULL, TRUE);
  return 0;
}

LRESULT HandleSetRuleColor(HWND hwnd, ViewInfo FAR* view, COLORREF color) {
  if (color == view->ruleColor) return 0;
  DeleteRulePen(view);
  view->ruleColor = color;
  if (view->rulesOn != 0) {
    view->rulePen = CreatePen(PS_SOLID, 0, view->ruleColor);
    if (view->rulePen == 0) return 1;
  }
  InvalidateRect(hwnd, NULL, TRUE); /* also while the rules are off */
  return 0;
}
