/*
 * insert.cpp - the insertion command.
 * TODO: InsertText; until then every insertion fails with VN_ERROR.
 */
#include "edit/insert.h"

#include "control/messages.h"

int InsertText(HWND hwnd, ViewInfo FAR* view, LPCSTR text, WORD repeat, WORD atUndoStart) {
  (void)hwnd;
  (void)view;
  (void)text;
  (void)repeat;
  (void)atUndoStart;
  return VN_ERROR;
}

LRESULT HandleReplaceSel(HWND hwnd, ViewInfo FAR* view, LPCSTR text) {
  return InsertText(hwnd, view, text, 0, 0) == 0 ? 0 : 1;
}
