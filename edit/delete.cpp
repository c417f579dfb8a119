/*
 * delete.cpp - the deletion command: the selection, the character at the caret (the
 * Delete key, and Backspace after its step to the left), and the undo of an insertion.
 *
 * The text about to go is saved for undo first. When that fails for lack of memory an
 * ordinary deletion goes on without undo information; any other failure, and every
 * failure while undoing, stops before anything is deleted. The deletion itself happens
 * whole or not at all (DeleteRange); when it cannot happen the undo record, which would
 * describe a deletion that did not take place, is cleared.
 */
#include "edit/delete.h"

#include "control/caret_record.h"
#include "control/messages.h"
#include "control/parent_protocol.h"
#include "display/redisplay.h"
#include "edit/edit_display.h"
#include "edit/undo_record.h"
#include "interact/highlight.h"
#include "interact/position_map.h"
#include "store/doc_positions.h"
#include "store/document.h"
#include "store/range_delete.h"

/* The last character of [start, end): the column before end, or the CR of the paragraph
   before end's when end is at column 1. 0 when the range is empty. */
static TextPos InclusiveEnd(const ViewInfo FAR* view, TextPos start, TextPos end) {
  if (CompareTextPos(start, end) >= 0) return 0;
  WORD para = TextPosPara(end);
  if (TextPosColumn(end) > 1) return TextPosMake(para, (WORD)(TextPosColumn(end) - 1));
  if (para <= 1) return 0;
  return TextPosMake((WORD)(para - 1), ParagraphChars(view, (WORD)(para - 1)));
}

/* The range to delete: the recorded insertion, the selection, or the character at the
   caret. RETURNS 0 with *start and *last (inclusive); 1 when there is nothing to delete. */
static WORD ChooseRange(const ViewInfo FAR* view, WORD atUndo, TextPos FAR* start,
                        TextPos FAR* last) {
  if (atUndo != 0 || view->sel.active != 0) {
    *start = atUndo != 0 ? view->undo.start : view->sel.start;
    *last = InclusiveEnd(view, *start, atUndo != 0 ? view->undo.end : view->sel.end);
    return *last == 0 ? 1 : 0;
  }
  TextPos at = EffectivePos(view->caret.pos, view->caret.atLineEnd);
  WORD lastPara = ParagraphCount(view);
  if (at == TextPosMake(lastPara, ParagraphChars(view, lastPara))) return 1; /* the final CR */
  *start = at;
  *last = at;
  return 0;
}

/* The caret after a deletion from start: shown after the character before the gap when
   there is one, so the effective position is start, with the sequence in effect there. */
static void PlaceCaretAtGap(ViewInfo FAR* view, TextPos start) {
  WORD para = TextPosPara(start), column = TextPosColumn(start);
  const BYTE FAR* sequence = EscapeAtTextPos(view, column, para);
  if (column > 1)
    SetCaretState(&view->caret, TextPosMake(para, (WORD)(column - 1)), 1, sequence);
  else
    SetCaretState(&view->caret, start, 0, sequence);
}

int DeleteText(HWND hwnd, ViewInfo FAR* view, WORD atUndo) {
  TextPos start = 0, last = 0;
  if (ChooseRange(view, atUndo, &start, &last) != 0) return 0;
  view->modified = 1;
  if (view->sel.active != 0) SetHighlight(hwnd, view, view->sel.start, view->sel.end);
  SnapshotViewLines(view, view->lineSnap);
  TextPos end = TextPosMake(TextPosPara(last), (WORD)(TextPosColumn(last) + 1));
  int saved = SaveDeletion(&view->undo, view, view->escSpec.escChar, view->escSpec.escLen, start,
                           end);
  if (saved != 0) {
    ClearUndo(&view->undo);
    if (atUndo != 0 || saved != VN_ERRSPACE) return saved;
  }
  EditExtent extent;
  if (DeleteRange(view, start, last, &extent) != 0) {
    ClearUndo(&view->undo);
    return VN_ERROR;
  }
  NotifyParent(hwnd, VN_CHANGE);
  PlaceCaretAtGap(view, start);
  return ShowEdit(hwnd, view, &extent, 0);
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
