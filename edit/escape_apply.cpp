/*
 * escape_apply.cpp - the escape sequence messages.
 * TODO: applying sequences; until then setting fails and reading reports no common
 * sequence (escLen zero bytes).
 */
#include "edit/escape_apply.h"

LRESULT HandleSetEscape(HWND hwnd, ViewInfo FAR* view, const BYTE FAR* sequence) {
  (void)hwnd;
  (void)view;
  return sequence == NULL ? 0 : 1;
}

LRESULT HandleGetEscape(HWND hwnd, ViewInfo FAR* view, BYTE FAR* buffer) {
  (void)hwnd;
  if (buffer == NULL) return 0;
  for (WORD i = 0; i < view->escSpec.escLen; i++) buffer[i] = 0;
  return 0;
}

LRESULT HandleSetRangeEscape(HWND hwnd, ViewInfo FAR* view, WORD noScroll,
                             const struct RangeEscapeInfo FAR* info) {
  (void)hwnd;
  (void)view;
  (void)noScroll;
  return info == NULL ? 0 : 1;
}
