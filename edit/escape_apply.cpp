/*
 * escape_apply.cpp - the escape sequence messages: VM_SETESCAPE, VM_SETRANGEESCAPE and
 * VM_GETESCAPE.
 *
 * A sequence handed in is checked before anything else happens: a malformed one would
 * leave bytes in a paragraph that every later scan misreads. The text limit is then
 * tested for the two copies a split may add. Applying never changes characters, so
 * positions, the selection and the undo record stay valid; it is not recorded for undo.
 * While the selection's sequences are replaced its highlight is off the screen and the
 * selection is marked inactive, so a paint during the redisplay does not invert it too.
 */
#include "edit/escape_apply.h"

#include "control/caret_record.h"
#include "control/instance.h"
#include "control/messages.h"
#include "control/parent_protocol.h"
#include "display/range_redisplay.h"
#include "edit/common_escape.h"
#include "edit/escape_replace.h"
#include "interact/caret.h"
#include "interact/highlight.h"
#include "interact/selection.h"
#include "polyedit.h"
#include "store/doc_positions.h"
#include "store/document.h"
#include "store/stream_insert.h"

/* Gives the sequence to the columns of each paragraph of [start, end) and marks them.
   RETURNS 0 or 1. */
static WORD RecodeParagraphs(ViewInfo FAR* view, HWND hwnd, TextPos start, TextPos end,
                             const BYTE FAR* sequence) {
  const EscapeSpec FAR* escapes = view->escSpecPtr;
  WORD sp = TextPosPara(start), ep = TextPosPara(end);
  for (WORD p = sp; p <= ep; p++) {
    WORD chars = ParagraphChars(view, p);
    WORD from = p == sp ? TextPosColumn(start) : 1;
    WORD endColumn = TextPosColumn(end);
    WORD to = p != ep ? chars : endColumn > 0 ? (WORD)(endColumn - 1) : 0;
    if (to != 0 && (DWORD)to + 1 == chars) to++; /* the CR takes the sequence too */
    if (to == 0) continue;
    if (ReplaceEscapes(&DocParagraph(view, p)->text, hwnd, from, to, sequence, escapes->escChar,
                       escapes->escLen) != 0)
      return 1;
    Paragraph FAR* para = DocParagraph(view, p);
    /* A lower mark left by an edit not yet re-wrapped must stay. */
    if (para->needsWrap == 0 || para->needsWrap > from) para->needsWrap = from;
  }
  return 0;
}

WORD ApplyEscapeRange(ViewInfo FAR* view, TextPos start, TextPos end, const BYTE FAR* sequence,
                      HWND hwnd, SnapRow FAR* lineSnap, const RECT FAR* textRect,
                      WORD wrapWidth, int16_t lineHeight, WORD pageLines, POINT origin) {
  WORD count = ParagraphCount(view);
  if (TextPosPara(start) == 0 || TextPosPara(start) > count || TextPosPara(end) > count ||
      CompareTextPos(start, end) >= 0)
    return 1;
  if (RecodeParagraphs(view, hwnd, start, end, sequence) != 0) return 1;
  NotifyParent(hwnd, VN_CHANGE);
  if (view->layoutValid == 0) {
    /* The window's lines are stale anyway: the next paint lays everything out anew. */
    InvalidateRect(hwnd, NULL, TRUE);
    return 0;
  }
  return RedisplayRange(view, hwnd, start, end, lineSnap, textRect, wrapWidth, lineHeight,
                        pageLines, origin);
}

/* ApplyEscapeRange with the control's own buffer and geometry. */
static WORD ApplyWithGeometry(HWND hwnd, ViewInfo FAR* view, TextPos start, TextPos end,
                              const BYTE FAR* sequence) {
  POINT origin = {view->caret.leftMargin, view->caret.topMargin};
  return ApplyEscapeRange(view, start, end, sequence, hwnd, view->lineSnap, &view->textRect,
                          (WORD)view->wrapWidth, view->lineHeight, view->pageLines, origin);
}

/* After a failed application the screen may show what is no longer there: it is laid out
   and painted anew. */
static void RecoverScreen(HWND hwnd, ViewInfo FAR* view) {
  view->layoutValid = 0;
  InvalidateRect(hwnd, NULL, TRUE);
}

/* The checks every setting message makes first. RETURNS 0 to go on, else the result. */
static LRESULT RefuseSequence(HWND hwnd, ViewInfo FAR* view, const BYTE FAR* sequence) {
  if (!IsWellFormedEscape(sequence, view->escSpec.escChar, view->escSpec.escLen)) return 1;
  if (!FitsTextLimit(hwnd, view, 2UL * view->escSpec.escLen)) return -1;
  return 0;
}

/* The selection takes the sequence; it stays selected. RETURNS 0 or 1. */
static LRESULT ApplyToSelection(HWND hwnd, ViewInfo FAR* view, const BYTE FAR* sequence) {
  if (view->modified == 0) view->modified = 1;
  HideCaret(hwnd);
  HDC hdc = GetDC(hwnd);
  TextPos start = view->sel.start, end = view->sel.end;
  WORD status = InvertRange(hwnd, hdc, view, start, end, view->lineHeight);
  if (status == 0) {
    view->sel.active = 0;
    status = ApplyWithGeometry(hwnd, view, start, end, sequence);
    view->sel.active = 1;
    if (status == 0) status = InvertRange(hwnd, hdc, view, start, end, view->lineHeight);
  }
  ReleaseDC(hwnd, hdc);
  if (status != 0) RecoverScreen(hwnd, view);
  PlaceCaret(hwnd, view);
  ShowCaret(hwnd);
  return status != 0 ? 1 : 0;
}

LRESULT HandleSetEscape(HWND hwnd, ViewInfo FAR* view, const BYTE FAR* sequence) {
  if (sequence == NULL) return 0;
  LRESULT refused = RefuseSequence(hwnd, view, sequence);
  if (refused != 0) return refused;
  if (view->sel.active != 0) return ApplyToSelection(hwnd, view, sequence);
  if (AskEscapeChange(hwnd, CaretEscape(&view->caret), sequence) == 0)
    SetCaretEscape(&view->caret, sequence);
  return 0;
}

LRESULT HandleGetEscape(HWND hwnd, ViewInfo FAR* view, BYTE FAR* buffer) {
  if (buffer == NULL) return 0;
  if (view->sel.active != 0) {
    GetRangeEscape(view, hwnd, view->sel.start, view->sel.end, buffer);
    return 0;
  }
  const BYTE FAR* caretEsc = CaretEscape(&view->caret);
  for (WORD i = 0; caretEsc != NULL && i < view->escSpec.escLen; i++) buffer[i] = caretEsc[i];
  return 0;
}

/* The caret to pos under the sequence in effect there. */
static void PutCaret(ViewInfo FAR* view, TextPos pos) {
  SetCaretState(&view->caret, pos, 0, EscapeAtTextPos(view, TextPosColumn(pos), TextPosPara(pos)));
}

LRESULT HandleSetRangeEscape(HWND hwnd, ViewInfo FAR* view, WORD noScroll,
                             const struct RangeEscapeInfo FAR* info) {
  if (info == NULL) return 0;
  DWORD indexes = info->indexes;
  const BYTE FAR* sequence = (const BYTE FAR*)info->sequence;
  LRESULT refused = RefuseSequence(hwnd, view, sequence);
  if (refused != 0) return refused;
  if (view->sel.active != 0) SetHighlight(hwnd, view, view->sel.start, view->sel.end);
  TextPos a = 0, b = 0;
  if (IndexRangeToPositions(view, LOWORD(indexes), HIWORD(indexes), &a, &b) != 0) return 1;
  HideCaret(hwnd);
  PutCaret(view, b);
  if (noScroll == 0) {
    ScrollCaretIntoView(view, hwnd);
    UpdateWindow(hwnd);
  }
  WORD status = 0;
  if (a != b) {
    status = ApplyWithGeometry(hwnd, view, a, b, sequence);
    if (view->modified == 0) view->modified = 1;
    if (status == 0) PutCaret(view, b);
    else RecoverScreen(hwnd, view);
  }
  PlaceCaret(hwnd, view);
  ShowCaret(hwnd);
  return status != 0 ? 1 : 0;
}
