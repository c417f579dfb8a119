/*
 * text_access.cpp - reading and replacing the whole text.
 *
 * VM_SETTEXT builds the new document beside the old one and swaps it in only once the
 * stream is fully inserted, so a failure (no memory, a malformed stream) leaves the former
 * text, caret, selection, undo record and layout exactly as they were. After a successful
 * load the control is reset: not modified, nothing to undo, no selection, layout to be
 * rebuilt at the next paint.
 */
#include "edit/text_access.h"

#include "control/caret_record.h"
#include "control/instance.h"
#include "control/messages.h"
#include "control/parent_protocol.h"
#include "display/paint.h"
#include "edit/undo_record.h"
#include "store/doc_positions.h"
#include "store/document.h"
#include "store/range_text.h"
#include "store/stream_insert.h"
#include "store/text_export.h"

/* Builds a locked document holding text into the document fields of fresh.
   RETURNS as LoadText; on failure fresh holds no document. */
static int BuildDocument(ViewInfo FAR* fresh, LPCSTR text, EscapeSpec FAR* escSpec,
                         const BYTE FAR* defaultEsc, WORD FAR* tabWidthPtr) {
  if (DocInit(fresh, escSpec, defaultEsc, tabWidthPtr) != 0) return 1;
  if (DocLockAll(fresh) != 0) {
    DocFree(fresh);
    return 1;
  }
  TextPos pos = TextPosMake(1, 1);
  EditExtent extent;
  int status = InsertStream(fresh, &pos, NULL, text, 0, &extent);
  if (status != 0) DocFree(fresh);
  return status;
}

int LoadText(ViewInfo FAR* view, CaretInfo FAR* caret, LPCSTR text,
             EscapeSpec FAR* escSpec, const BYTE FAR* defaultEsc, WORD FAR* tabWidthPtr) {
  ViewInfo fresh = *view; /* the document routines touch only the document fields */
  int status = BuildDocument(&fresh, text, escSpec, defaultEsc, tabWidthPtr);
  if (status != 0) return status;
  DocFree(view); /* clears allLocked */
  /* The new document is locked as a whole. */
  view->allLocked = 1;
  view->paras = fresh.paras;
  view->escSpecPtr = fresh.escSpecPtr;
  view->tabWidthPtr = fresh.tabWidthPtr;
  view->viewTop = fresh.viewTop;
  view->viewBottom = fresh.viewBottom;
  view->viewLines = 0;
  SetCaretState(caret, TextPosMake(1, 1), 0, EscapeAtTextPos(view, 1, 1));
  return 0;
}

LRESULT HandleGetTextLength(const ViewInfo FAR* view) {
  return (LRESULT)(DWORD)DocTextLength(view);
}

/* What follows a replaced text whatever its length: nothing to undo, no selection, the
   layout rebuilt from the top and the whole control repainted. */
static void ResetAfterLoad(HWND hwnd, ViewInfo FAR* view) {
  ClearUndo(&view->undo);
  view->layoutValid = 0;
  view->sel.active = 0;
  view->sel.start = 0;
  view->sel.end = 0;
  SendMessage(hwnd, VM_UPDATESCROLL, 0, 0);
  InvalidateRect(hwnd, NULL, TRUE);
  UpdateWindow(hwnd);
  if (SettleLayout(hwnd, view) != 0) NotifyParent(hwnd, VN_ERROR); /* nothing was painted */
}

LRESULT HandleSetText(HWND hwnd, ViewInfo FAR* view, LPCSTR text) {
  if (text == NULL) return 1;
  if (LoadText(view, &view->caret, text, &view->escSpec, view->defEsc, &view->tabWidth) != 0)
    return 1;
  NotifyParent(hwnd, VN_CHANGE);
  if (!FitsTextLimit(hwnd, view, 0)) {
    /* The text stays loaded; the undo record, selection and layout of the former text
       must not outlive it. */
    ResetAfterLoad(hwnd, view);
    return -1;
  }
  view->modified = 0;
  ResetAfterLoad(hwnd, view);
  NotifyParent(hwnd, VN_UPDATE);
  return 0;
}

LRESULT HandleGetText(const ViewInfo FAR* view, WORD size, LPSTR buffer) {
  if (size == 0 || buffer == NULL) return 1;
  return ExportText(view, buffer, size, &view->escSpec) != 0 ? 1 : 0;
}

LRESULT HandleGetPlainText(const ViewInfo FAR* view, WORD size, LPSTR buffer) {
  if (size == 0 || buffer == NULL) return 1;
  /* From the first character up to the document's final CR, which is left out. */
  WORD last = ParagraphCount(view);
  TextPos start = TextPosMake(1, 1);
  TextPos end = TextPosMake(last, ParagraphChars(view, last));
  return GetRangeText(view, start, end, size, buffer, 0) != 0 ? 1 : 0;
}
