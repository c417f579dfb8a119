/*
 * delete.cpp - the deletion command.
 * TODO: DeleteText; until then every deletion fails with VN_ERROR.
 */
#include "edit/delete.h"

#include "control/messages.h"
#include "control/parent_protocol.h"

int DeleteText(HWND hwnd, ViewInfo FAR* view, WORD atUndo) {
  (void)hwnd;
  (void)view;
  (void)atUndo;
  return VN_ERROR;
}

LRESULT HandleClear(HWND hwnd, ViewInfo FAR* view) {
  if (view->sel.active == 0) return 0;
  if (DeleteText(hwnd, view, 0) != 0) NotifyParent(hwnd, VN_ERROR);
  return 0;
}

void BackspaceKey(HWND hwnd, ViewInfo FAR* view) {
  if (view->sel.active == 0) {
    if (view->caret.pos == TextPosMake(1, 1) && view->caret.atLineEnd == 0) return;
    SendMessage(hwnd, WM_KEYDOWN, VK_LEFT, 1);
  }
  SendMessage(hwnd, WM_KEYDOWN, VK_DELETE, 1);
}
