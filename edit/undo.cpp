/*
 * undo.cpp - the undo command: the recorded insertion is deleted, the recorded deletion
 * inserted again, and each leaves the record of what it did, so a second undo redoes.
 *
 * Undo works on the recorded edit only: a selection is dropped (its highlight removed)
 * rather than deleted, so undoing a deletion puts the text back where it was and no
 * selected text is lost. The saved text is taken out of the record while it is inserted,
 * since the insertion records itself in the same record; it goes back when nothing could
 * be inserted.
 */
#include "edit/undo.h"

#include "control/messages.h"
#include "control/parent_protocol.h"
#include "edit/delete.h"
#include "edit/insert.h"
#include "interact/highlight.h"

enum { UNDO_INSERTION = 1, UNDO_DELETION = 2 };

LRESULT HandleCanUndo(const ViewInfo FAR* view) {
  if (view->readOnly != 0) return 0;
  return view->undo.kind != 0 ? 1 : 0;
}

/* Inserts the saved text again at the record's start. RETURNS InsertText's code, or
   VN_ERROR when the saved text cannot be locked (the record is then as it was). */
static int UndoDeletion(HWND hwnd, ViewInfo FAR* view) {
  UndoRecord FAR* record = &view->undo;
  HGLOBAL saved = record->textHandle;
  DWORD savedLen = record->textLen;
  LPCSTR text = saved != 0 ? (LPCSTR)GlobalLock(saved) : NULL;
  if (text == NULL) return VN_ERROR;
  record->textHandle = 0;
  record->textLen = 0;
  int status = InsertText(hwnd, view, text, 0, 1);
  GlobalUnlock(saved);
  if (record->kind == UNDO_DELETION && record->textHandle == 0) {
    record->textHandle = saved; /* nothing went in: the deletion stays undoable */
    record->textLen = savedLen;
  } else {
    GlobalFree(saved);
  }
  return status;
}

LRESULT HandleUndo(HWND hwnd, ViewInfo FAR* view) {
  UndoRecord FAR* record = &view->undo;
  int status = 0;
  if (record->kind != UNDO_INSERTION && record->kind != UNDO_DELETION) return 0;
  if (view->sel.active != 0) SetHighlight(hwnd, view, view->sel.start, view->sel.end);
  if (record->kind == UNDO_INSERTION)
    status = DeleteText(hwnd, view, 1);
  else
    status = UndoDeletion(hwnd, view);
  if (status == 0) return 0;
  NotifyParent(hwnd, status);
  return status == VN_ERRSPACE ? -1 : 1;
}
