/*
 * delete.h - the deletion command: the Delete key, Backspace, VM_CLEAR, undo of an
 * insertion.
 */
#ifndef POLYEDIT_EDIT_DELETE_H
#define POLYEDIT_EDIT_DELETE_H

#include "control/viewinfo.h"

/* Deletes the selection or the character at the caret (atUndo 0), or the recorded
   insertion (atUndo 1). RETURNS 0 or a negative VN_ code. */
int DeleteText(HWND hwnd, ViewInfo FAR* view, WORD atUndo);

/* VM_CLEAR: deletes the selection, if any; a failure is notified as VN_ERROR.
   RETURNS 0. */
LRESULT HandleClear(HWND hwnd, ViewInfo FAR* view);

/* Backspace typed without modifiers: Left, then Delete, both sent as WM_KEYDOWN to the
   control itself; nothing at the very start of the text without a selection. */
void BackspaceKey(HWND hwnd, ViewInfo FAR* view);

#endif /* POLYEDIT_EDIT_DELETE_H */
