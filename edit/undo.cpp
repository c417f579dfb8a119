/*
 * undo.cpp - the undo command.
 * TODO: undoing insertions and deletions; until then VM_UNDO fails.
 */
#include "edit/undo.h"

LRESULT HandleCanUndo(const ViewInfo FAR* view) {
  if (view->readOnly != 0) return 0;
  return view->undo.kind != 0 ? 1 : 0;
}

LRESULT HandleUndo(HWND hwnd, ViewInfo FAR* view) {
  (void)hwnd;
  (void)view;
  return 1;
}
