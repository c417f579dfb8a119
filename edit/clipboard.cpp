/*
 * clipboard.cpp - the clipboard commands.
 * TODO: cut, copy and paste; until then each of them fails.
 */
#include "edit/clipboard.h"

LRESULT HandleCut(HWND hwnd, ViewInfo FAR* view) {
  (void)hwnd;
  (void)view;
  return 1;
}

LRESULT HandleCopy(HWND hwnd, ViewInfo FAR* view) {
  (void)hwnd;
  (void)view;
  return 1;
}

LRESULT HandlePaste(HWND hwnd, ViewInfo FAR* view) {
  (void)hwnd;
  (void)view;
  return 1;
}
