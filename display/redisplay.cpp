/*
 * redisplay.cpp - the screen after an edit: compare the rows recorded before the edit
 * with the window laid out again, move the rows that only shifted, and erase and redraw
 * the rest.
 *
 * Terms: S, the change point, is the character before the first changed one (the extent's
 * first, its column raised to 1); E, the end point, is the position after the inserted
 * text, or S after a deletion; delta is the number of characters the edit added to (> 0)
 * or removed from (< 0) the paragraph. Row k of the window is the band from topMargin +
 * (k - 1) x lineHeight, one lineHeight high; row k of the old window is snapshot record k.
 *
 * The paths, from the cheapest:
 *   - one paragraph keeps its number of lines: its rows from S's down to the first one
 *     that only moved by delta characters are redrawn (typing redraws the right part of
 *     one row);
 *   - one paragraph gains or loses lines: the rows below it are moved with ScrollDC and
 *     its rows from S's down are redrawn;
 *   - paragraph breaks inserted or removed without other characters: the rows of the next
 *     paragraph are moved, the rows before it redrawn (a break where a wrapped line began
 *     changes nothing at all, unless the line before cannot take the new CR);
 *   - characters and breaks together: every row from S's down is redrawn;
 *   - the end point left the window: the window follows it and the old rows still
 *     visible move up with ScrollWindow;
 *   - the change point was not on the screen, or no old row stays visible: everything is
 *     repainted.
 * The scroll bar is updated only on the paths where the window moved.
 */
#include "display/redisplay.h"

#include "control/messages.h"
#include "control/parent_protocol.h"
#include "display/repaint_rows.h"
#include "display/row_moves.h"
#include "layout/viewwindow.h"
#include "store/document.h"
#include "store/line_table.h"

WORD SnapshotViewLines(const ViewInfo FAR* view, SnapRow FAR* buffer) {
  ViewRowWalk walk; /* the rows in order: one walk down them */
  ViewRowWalkStart(view, &walk);
  for (WORD row = 1; row <= view->viewLines; row++, ViewRowWalkNext(view, &walk)) {
    SnapRow record = {0, 0, 0};
    WORD para = walk.para, line = walk.line;
    if (line != 0) {
      POINT origin;
      WORD column = 0, chars = 0, isLast = 0;
      if (LineInfo(&DocParagraph(view, para)->lines, line, &origin, &column, &chars, &isLast) == 0) {
        record.para = para;
        record.col = column;
        record.chars = chars;
      }
    }
    buffer[row - 1] = record;
  }
  return view->viewLines;
}

/* One call of RedisplayEdit: its arguments, the values derived from them and the rows it
   decides to repaint. */
typedef struct Redisplay {
  ViewInfo FAR* view;
  HWND hwnd;
  const EditExtent FAR* extent;
  const SnapRow FAR* snap;   /* old row k is snap[k - 1], k = 1 ... oldLines */
  const RECT FAR* textRect;
  WORD wrapWidth;
  int16_t lineHeight;
  WORD pageLines;
  POINT origin;              /* leftMargin, topMargin */
  WORD inserted;             /* 1 after an insertion, 0 after a deletion */
  TextPos change;            /* S */
  TextPos end;               /* E */
  int32_t delta;             /* only its sign and low word are used */
  WORD oldLines;             /* viewLines before the edit: the snapshot's records */
  WORD oldParaLines;         /* lines of S's paragraph before the edit */
  WORD partial;              /* 1: S's row may be erased right of S only */
  WORD first, last;          /* rows to repaint */
} Redisplay;

/* What a path decided: repaint rows first ... last, or it is all done, or it failed. */
enum { GO_REPAINT, GO_DONE, GO_FAIL };

static WORD Relayout(Redisplay FAR* r, int mode) {
  return LayoutView(r->view, r->hwnd, r->wrapWidth, r->pageLines, r->lineHeight, r->origin, mode);
}

/* Row of pos in the window as it is now (0 outside, -1 when a lookup fails), with pos's
   offset in its line. */
static int RowOf(const Redisplay FAR* r, TextPos pos, WORD FAR* offset) {
  WORD off = 0, chars = 0;
  int row = ViewRowOfPos(r->view, pos, &off, &chars);
  if (offset != NULL) *offset = off;
  return row;
}

static WORD AllRows(const Redisplay FAR* r) {
  return r->view->viewLines > r->oldLines ? r->view->viewLines : r->oldLines;
}

/* The window moved too far for any old row to help: repaint the whole client area. */
static int RepaintEverything(const Redisplay FAR* r) {
  InvalidateRect(r->hwnd, NULL, TRUE);
  UpdateWindow(r->hwnd);
  NotifyParent(r->hwnd, VN_UPDATE);
  SendMessage(r->hwnd, VM_UPDATESCROLL, 0, 0);
  return GO_DONE;
}

/* Moves the pixels of the rows from row on by n rows; see MoveRows. */
static void MoveRowsFrom(const Redisplay FAR* r, WORD row, int n) {
  MoveRows(r->hwnd, r->textRect, (int16_t)r->origin.y, r->lineHeight, row, n, r->oldLines);
}

/* 1 when old row oldRow and new row newRow show the same line. */
static WORD SameRow(const Redisplay FAR* r, WORD oldRow, WORD newRow) {
  return RowMatchesSnap(r->view, r->snap, oldRow, newRow);
}

/* The end point left the window: the window follows it, and the old rows still visible
   move up with ScrollWindow; the rows from the first that differs are redrawn. */
static int EndOffScreen(Redisplay FAR* r) {
  if (BringIntoView(r->view, r->end, r->hwnd, r->wrapWidth, r->pageLines, r->lineHeight,
                    r->origin) != 0)
    return GO_FAIL;
  int rowS = RowOf(r, r->change, NULL);
  if (rowS < 0) return GO_FAIL;
  WORD k = 0; /* the old row that is now the first */
  for (WORD row = 1; rowS > 0 && k == 0 && row <= r->oldLines; row++)
    if (TextPosMake(r->snap[row - 1].para, r->snap[row - 1].col) == r->view->viewTop) k = row;
  if (rowS == 0 || k == 0) return RepaintEverything(r);
  WORD first = 1;
  while (first < rowS && k + first - 1 <= r->oldLines && SameRow(r, k + first - 1, first) != 0)
    first++;
  WORD visible = (WORD)(AllRows(r) - (k - 1)); /* old rows still in the window */
  r->first = first;
  r->last = visible > first ? visible : first;
  ScrollWindow(r->hwnd, 0, -(int)(k - 1) * r->lineHeight, NULL, r->textRect);
  UpdateWindow(r->hwnd);
  SendMessage(r->hwnd, VM_UPDATESCROLL, 0, 0);
  return GO_REPAINT;
}

/* First column and chars of new row `row` when it shows a line of paragraph para.
   RETURNS 0; 1 when the row is beyond the window or shows another paragraph. */
static WORD RowLineIn(const Redisplay FAR* r, WORD row, WORD para, WORD FAR* column,
                      WORD FAR* chars) {
  WORD rowPara = 0, line = 0;
  if (LineAtViewRow(r->view, row, &rowPara, &line) != 0 || rowPara != para) return 1;
  POINT origin;
  WORD isLast = 0;
  return LineInfo(&DocParagraph(r->view, para)->lines, line, &origin, column, chars, &isLast);
}

/* Row where the change ends, with the offset there in its line: E after an insertion;
   after a deletion the first character after the gap, not E (= S), since S itself may
   have moved to the start of the next row, which then shows S and the text after the gap -
   a changed row, not a moved one. A gap ending below the window ends on the last row. */
static int ChangeEndRow(const Redisplay FAR* r, WORD FAR* offset) {
  if (r->inserted) return RowOf(r, r->end, offset);
  TextPos afterGap = TextPosMake(TextPosPara(r->change), (WORD)(TextPosColumn(r->extent->first) + 1));
  int row = RowOf(r, afterGap, offset);
  if (row == 0 && ViewTest(r->view, afterGap) == 1) {
    *offset = 1;
    return r->view->viewLines;
  }
  return row;
}

/* One paragraph, same number of lines: redraw its rows from S's down to the one where the
   change ends, and on below while a row does not merely show its old line moved by delta
   characters. A row that now lies beyond the window or shows another paragraph counts as
   changed. */
static int SameLineCount(Redisplay FAR* r) {
  WORD offset = 0;
  int rowE = ChangeEndRow(r, &offset);
  if (rowE <= 0 || r->first > rowE) return GO_FAIL;
  if (offset == 0) /* the change ends where a line opens: that row only moved */
    rowE = rowE - 1 > (int)r->first ? rowE - 1 : (int)r->first;
  r->last = (WORD)rowE;
  WORD para = TextPosPara(r->end);
  WORD shift = LOWORD(r->delta);
  for (WORD row = (WORD)(r->last + 1); row <= r->oldLines; row++) {
    const SnapRow FAR* old = &r->snap[row - 1];
    if (old->para != para) break;
    WORD column = 0, chars = 0;
    if (RowLineIn(r, row, para, &column, &chars) == 0 && (WORD)(old->col + shift) == column &&
        old->chars == chars)
      break;
    r->last = row;
  }
  return GO_REPAINT;
}

/* 1 when one break inserted into paragraph p split it exactly where a display line began
   and left every line as it was: the system caret (still at the insertion point) stands at
   the left margin, and p and its new second half hold as many lines as p did, so p's new
   CR joined the line before the split. A line that ended inside a word too wide for it
   gets its CR on a line of its own instead, and that is a change. */
static WORD SplitAtWrap(const Redisplay FAR* r) {
  POINT caret;
  GetCaretPos(&caret);
  if (caret.x != r->origin.x) return 0;
  WORD para = TextPosPara(r->extent->first);
  const Paragraph FAR* head = DocParagraph(r->view, para);
  const Paragraph FAR* tail = DocParagraph(r->view, (WORD)(para + 1));
  return tail != NULL && LineCount(&head->lines) + LineCount(&tail->lines) == r->oldParaLines;
}

/* Paragraph breaks inserted or removed. With characters as well, everything from S's row
   down is redrawn; with breaks alone, the rows of the paragraph after the edited text move
   to where it begins now and the rows before it are redrawn. */
static int BreaksChanged(Redisplay FAR* r) {
  const EditExtent FAR* x = r->extent;
  WORD para = TextPosPara(x->first);
  if (r->delta != 0) {
    r->last = AllRows(r);
    return GO_REPAINT;
  }
  if (r->inserted && x->breaks == 1 && TextPosColumn(x->first) != 0 && SplitAtWrap(r))
    return GO_DONE; /* a wrapped line split where it wrapped: nothing on the screen changed */
  WORD target = (WORD)(r->inserted ? para + 1 : para + x->breaks + 1); /* its old number */
  WORD j = 0;
  for (WORD row = (WORD)(r->first + 1); j == 0 && row <= r->oldLines; row++)
    if (r->snap[row - 1].para == target) j = row;
  int rowN = 0;
  if (j != 0) {
    rowN = RowOf(r, TextPosMake((WORD)(r->inserted ? para + 1 + x->breaks : para + 1), 1), NULL);
    if (rowN < 0) return GO_FAIL;
  }
  if (j == 0 || rowN == 0) {
    r->last = AllRows(r);
    return GO_REPAINT;
  }
  MoveRowsFrom(r, j, rowN - j);
  r->last = (WORD)(rowN - 1 >= r->first ? rowN - 1 : r->first);
  return GO_REPAINT;
}

/* One paragraph whose number of lines changed by d: the rows below it move by d rows and
   its rows from S's down are redrawn. */
static int LineCountChanged(Redisplay FAR* r, int d) {
  WORD para = TextPosPara(r->end);
  WORD j = (WORD)(r->last + 1);
  while (j <= r->oldLines && r->snap[j - 1].para == para) j++;
  if (j > r->oldLines) {
    r->last = AllRows(r);
    return GO_REPAINT;
  }
  MoveRowsFrom(r, j, d);
  int last = d + j - 1;
  r->last = (WORD)(last >= r->first ? last : r->first);
  return GO_REPAINT;
}

/* The end point is still in the window: choose the path by what the edit did. */
static int EndOnScreen(Redisplay FAR* r, int oldRowS) {
  int rowS = RowOf(r, r->change, NULL);
  if (rowS < 1) rowS = 1;
  if (rowS > oldRowS) rowS = oldRowS;
  r->first = r->last = (WORD)rowS;
  if (r->extent->breaks != 0) return BreaksChanged(r);
  const Paragraph FAR* para = DocParagraph(r->view, TextPosPara(r->change));
  int d = (int)LineCount(&para->lines) - (int)r->oldParaLines;
  return d == 0 ? SameLineCount(r) : LineCountChanged(r, d);
}

/* An edit while a full re-layout is pending (a new size or font, before the paint): the
   rows on the screen and in the snapshot belong to the former geometry, so none of them
   helps. The window is laid out anew from its top, as the pending paint would, with the
   end of the edit brought into view, and repainted whole. RETURNS 0 or 1. */
static WORD RedisplayPending(Redisplay FAR* r) {
  ViewInfo FAR* view = r->view;
  if (Relayout(r, LAYOUT_FULL) != 0) return 1;
  if (ViewTest(view, r->end) != 0 &&
      BringIntoView(view, r->end, r->hwnd, r->wrapWidth, r->pageLines, r->lineHeight,
                    r->origin) != 0)
    return 1;
  view->layoutValid = 1;
  RepaintEverything(r);
  return 0;
}

WORD RedisplayEdit(ViewInfo FAR* view, HWND hwnd, const EditExtent FAR* extent,
                   const SnapRow FAR* buffer, const RECT FAR* textRect, WORD wrapWidth,
                   int16_t lineHeight, WORD pageLines, POINT origin, WORD inserted) {
  Redisplay r = {view, hwnd, extent, buffer, textRect, wrapWidth, lineHeight, pageLines, origin,
                 inserted, 0, 0, 0, 0, 0, 1, 0, 0};
  WORD column = TextPosColumn(extent->first);
  r.change = TextPosMake(TextPosPara(extent->first), column == 0 ? 1 : column);
  r.end = inserted ? extent->last : r.change;
  r.delta = inserted ? (int32_t)extent->count : -(int32_t)extent->count;
  if (view->layoutValid == 0) return RedisplayPending(&r);
  int oldRowS = RowOf(&r, r.change, NULL); /* on the old layout */
  if (oldRowS < 0) return 1;
  if (oldRowS == 0) {
    if (BringIntoView(view, r.end, hwnd, wrapWidth, pageLines, lineHeight, origin) != 0) return 1;
    RepaintEverything(&r);
    return 0;
  }
  TextPos oldTop = view->viewTop;
  r.oldLines = view->viewLines;
  r.oldParaLines = LineCount(&DocParagraph(view, TextPosPara(r.change))->lines);
  if (Relayout(&r, LAYOUT_FILL_DOWN) != 0) return 1;
  if (CompareTextPos(oldTop, view->viewTop) == 1) {
    /* re-wrapping moved the first line's start back: show no more text above than before */
    r.partial = 0;
    if (Relayout(&r, LAYOUT_LINE_DOWN) != 0) return 1;
  }
  int outcome = ViewTest(view, r.end) != 0 ? EndOffScreen(&r) : EndOnScreen(&r, oldRowS);
  if (outcome != GO_REPAINT) return outcome == GO_FAIL ? 1 : 0;
  return RepaintRows(view, hwnd, r.first, r.last, lineHeight, r.change, textRect, origin.x,
                     origin.y, r.partial);
}
