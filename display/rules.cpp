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

void DrawRuledLines(HDC hdc, HPEN pen, const RECT FAR* band, int16_t lineHeight) {
  /* A step of 0 would never leave the band. */
  if (pen == 0 || lineHeight < 1) return;
  HGDIOBJ oldPen = SelectObject(hdc, pen);
  int oldMode = SetBkMode(hdc, TRANSPARENT);
  for (int32_t y = band->top + lineHeight - 1; y < band->bottom; y += lineHeight) {
    MoveToEx(hdc, band->left, (int)y, NULL);
    LineTo(hdc, band->right, (int)y);
  }
  SetBkMode(hdc, oldMode);
  SelectObject(hdc, oldPen);
}

LRESULT HandleEraseBkgnd(HWND hwnd, ViewInfo FAR* view, HDC hdc) {
  DefWindowProc(hwnd, WM_ERASEBKGND, hdc, 0);
  /* Every slot of the text area, whether text stands on it or not. */
  RECT slots = {0, view->textRect.top, view->textRect.right,
                (int16_t)(view->textRect.top + (int32_t)view->pageLines * view->lineHeight)};
  DrawRuledLines(hdc, view->rulePen, &slots, view->lineHeight);
  return 1;
}

/* Replaces the pen by one of ruleColor while the rules are on, and by none while they are
   off. RETURNS 0; 1 when the pen cannot be created (there is none then). */
static WORD RemakeRulePen(ViewInfo FAR* view) {
  if (view->rulePen != 0) DeleteObject(view->rulePen);
  view->rulePen = 0;
  if (view->rulesOn == 0) return 0;
  view->rulePen = CreatePen(PS_SOLID, 0, view->ruleColor);
  return view->rulePen != 0 ? 0 : 1;
}

LRESULT HandleShowRules(HWND hwnd, ViewInfo FAR* view, WORD on) {
  view->rulesOn = on;
  if (RemakeRulePen(view) != 0) return 1;
  InvalidateRect(hwnd, NULL, TRUE);
  return 0;
}

LRESULT HandleSetRuleColor(HWND hwnd, ViewInfo FAR* view, COLORREF color) {
  if (color == view->ruleColor) return 0;
  view->ruleColor = color;
  if (RemakeRulePen(view) != 0) return 1;
  InvalidateRect(hwnd, NULL, TRUE); /* also while the rules are off */
  return 0;
}
