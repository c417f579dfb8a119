/*
 * keyboard.cpp - keyboard navigation.
 * TODO: caret moves; until then every navigation key reports failure.
 */
#include "interact/keyboard.h"

WORD NavigateKey(HWND hwnd, ViewInfo FAR* view, WORD key) {
  (void)hwnd;
  (void)view;
  (void)key;
  return 1;
}
