/*
 * insert.h - the insertion command: typed characters, VM_REPLACESEL, paste, undo of a
 * deletion.
 */
#ifndef POLYEDIT_EDIT_INSERT_H
#define POLYEDIT_EDIT_INSERT_H

#include "control/viewinfo.h"

/* Removes the selection, inserts text at the caret (atUndoStart 0) or at the undo
   record's start (1), moves the caret, records the insertion and redraws. repeat 0: text
   is a coded stream; repeat n >= 1: one typed character (or CR LF) n times under the
   caret's sequence. RETURNS 0 or a negative VN_ code. */
int InsertText(HWND hwnd, ViewInfo FAR* view, LPCSTR text, WORD repeat, WORD atUndoStart);

/* VM_REPLACESEL: RETURNS 0 when the insertion succeeded, else 1 (not notified). */
LRESULT HandleReplaceSel(HWND hwnd, ViewInfo FAR* view, LPCSTR text);

#endif /* POLYEDIT_EDIT_INSERT_H */
