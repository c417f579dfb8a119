/*
 * insert.cpp - the insertion command: typed characters, VM_REPLACESEL, and the undo of a
 * deletion.
 *
 * A coded stream is checked whole before anything happens, so a malformed one is refused
 * with the selection and the text as they were. The selection is then deleted (VM_CLEAR
 * to the control itself), the stream or the typed character inserted at the caret (or at
 * the undo record's start), the parent told VN_CHANGE, the caret moved after the new text,
 * the insertion recorded for undo and the screen brought up to date.
 *
 * When the store stops part-way (memory ran out after whole segments went in), the part
 * that went in is treated as the insertion: it is notified, recorded and shown like any
 * other, and the failure code is returned afterwards. An insertion that adds nothing
 * leaves the undo record alone, so what it holds (typically the deleted selection) stays
 * undoable.
 */
#include "edit/insert.h"

#include "control/caret_record.h"
#include "control/messages.h"
#include "control/parent_protocol.h"
#include "display/redisplay.h"
#include "edit/edit_display.h"
#include "edit/undo_record.h"
#include "interact/highlight.h"
#include "interact/position_map.h"
#include "store/doc_positions.h"
#include "store/stream_insert.h"

/* Inserts at start and reports where the insertion ended; the status is InsertStream's. */
static int InsertAt(ViewInfo FAR* view, LPCSTR text, WORD repeat, TextPos start,
                    TextPos FAR* end, EditExtent FAR* extent) {
  const BYTE FAR* sequence = repeat != 0 ? CaretEscape(&view->caret) : NULL;
  *end = start;
  return InsertStream(view, end, sequence, text, repeat, extent);
}

int InsertText(HWND hwnd, ViewInfo FAR* view, LPCSTR text, WORD repeat, WORD atUndoStart) {
  if (text == NULL) return VN_ERROR;
  if (repeat == 0) {
    int checked = CheckStream(text, view->escSpec.escChar, view->escSpec.escLen);
    if (checked != 0) return checked;
  }
  view->modified = 1;
  SendMessage(hwnd, VM_CLEAR, 0, 0);
  SnapshotViewLines(view, view->lineSnap);
  TextPos start = atUndoStart != 0 ? view->undo.start
                                   : EffectivePos(view->caret.pos, view->caret.atLineEnd);
  TextPos end = start;
  EditExtent extent;
  int status = InsertAt(view, text, repeat, start, &end, &extent);
  if (status != 0 && end == start) return status; /* nothing went in */
  NotifyParent(hwnd, VN_CHANGE);
  SetCaretState(&view->caret, end, 0, EscapeAtTextPos(view, TextPosColumn(end), TextPosPara(end)));
  if (end != start) RecordInsertion(&view->undo, start, end);
  int shown = ShowEdit(hwnd, view, &extent, 1);
  if (status != 0) return status;
  if (shown != 0) return shown;
  if (atUndoStart != 0 && end != start) SetHighlight(hwnd, view, view->undo.start, view->undo.end);
  return 0;
}

LRESULT HandleReplaceSel(HWND hwnd, ViewInfo FAR* view, LPCSTR text) {
  if (text == NULL) return 1;
  return InsertText(hwnd, view, text, 0, 0) == 0 ? 0 : 1;
}
