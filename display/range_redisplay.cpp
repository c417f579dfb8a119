/*
 * range_redisplay.cpp - the rows that changed after a range took a new sequence.
 *
 * The range keeps its characters; only their widths may change, so lines may re-wrap from
 * the range's first row (a word may move up into the row above) to the end of its last
 * paragraph, and the rows of the paragraphs after it may have to move by the number of
 * lines gained or lost. Terms: the range runs from start to its last character `last`; an
 * old row is a snapshot record, a new row a row of the window laid out again.
 */
#include "display/range_redisplay.h"

#include "control/messages.h"
#include "control/parent_protocol.h"
#include "display/redisplay.h"
#include "display/repaint_rows.h"
#include "display/row_moves.h"
#include "layout/viewwindow.h"
#include "store/document.h"

typedef struct RangeRedisplay {
  ViewInfo FAR* view;
  HWND hwnd;
  const SnapRow FAR* snap;  /* old row k is snap[k - 1], k = 1 ... oldLines */
  const RECT FAR* textRect;
  int16_t lineHeight;
  POINT origin;             /* leftMargin, topMargin */
  TextPos start;
  TextPos last;             /* the range's last character */
  WORD oldLines;
  WORD first, lastRow;      /* rows to repaint */
} RangeRedisplay;

enum { GO_REPAINT, GO_DONE, GO_FAIL };

/* The last character of [start, end): the one before end, the previous paragraph's CR
   when end is a paragraph's first column. */
static TextPos LastOfRange(const ViewInfo FAR* view, TextPos end) {
  WORD para = TextPosPara(end);
  WORD column = TextPosColumn(end);
  if (column > 1 || para <= 1) return TextPosMake(para, (WORD)(column > 1 ? column - 1 : 1));
  return TextPosMake((WORD)(para - 1), ParagraphChars(view, (WORD)(para - 1)));
}

static int RowOf(const RangeRedisplay FAR* r, TextPos pos) {
  WORD offset = 0, chars = 0;
  return ViewRowOfPos(r->view, pos, &offset, &chars);
}

static WORD AllRows(const RangeRedisplay FAR* r) {
  return r->view->viewLines > r->oldLines ? r->view->viewLines : r->oldLines;
}

static int RepaintEverything(const RangeRedisplay FAR* r) {
  InvalidateRect(r->hwnd, NULL, TRUE);
  UpdateWindow(r->hwnd);
  NotifyParent(r->hwnd, VN_UPDATE);
  return GO_DONE;
}

/* The range lies wholly above or wholly below the window. Above it, the window's lines
   are as before unless its first line moved. Below it, the window's last rows may have
   taken a word from the range (a narrower font lets it fit): they repaint from the first
   row that differs from its old one. */
static int OutsideWindow(RangeRedisplay FAR* r, TextPos oldTop, int side) {
  if (r->view->viewTop != oldTop) return RepaintEverything(r);
  if (side < 0) return GO_DONE;
  WORD rows = AllRows(r);
  for (WORD row = 1; row <= rows; row++) {
    if (row <= r->oldLines && RowMatchesSnap(r->view, r->snap, row, row) != 0) continue;
    r->first = row;
    r->lastRow = rows;
    return GO_REPAINT;
  }
  return GO_DONE;
}

/* The range ends in the window, on old row endRow: its rows are redrawn, and the rows of
   the paragraph after it move to where that paragraph begins now. Without a move, the
   rows of the last paragraph below endRow are redrawn down to the first one unchanged. */
static int EndInWindow(RangeRedisplay FAR* r, int endRow) {
  WORD next = (WORD)(TextPosPara(r->last) + 1);
  WORD j = 0; /* old row where the next paragraph began */
  for (WORD row = (WORD)(endRow + 1); j == 0 && row <= r->oldLines; row++)
    if (r->snap[row - 1].para == next) j = row;
  int w = j != 0 ? RowOf(r, TextPosMake(next, 1)) : 0;
  if (w < 0) return GO_FAIL;
  if (endRow <= 0 || j == 0 || w == 0) {
    r->lastRow = AllRows(r);
    return GO_REPAINT;
  }
  int shift = w - (int)j;
  if (shift == 0) {
    r->lastRow = (WORD)endRow;
    for (WORD row = (WORD)(endRow + 1); row < j; row++) {
      if (RowMatchesSnap(r->view, r->snap, row, row) != 0) break;
      r->lastRow = row;
    }
    return GO_REPAINT;
  }
  MoveRows(r->hwnd, r->textRect, (int16_t)r->origin.y, r->lineHeight, j, shift, r->oldLines);
  r->lastRow = (WORD)(w - 1 > (int)r->first ? w - 1 : r->first);
  return GO_REPAINT;
}

/* The first row to repaint when the range begins in the window: its old row, or the row
   it begins on now when that is higher (a word moved up); row 1 when the window's first
   line moved. */
static int FirstRowInWindow(RangeRedisplay FAR* r, int startRow, TextPos oldTop) {
  int now = RowOf(r, r->start);
  if (now < 0) return GO_FAIL;
  int first = now < startRow ? now : startRow;
  if (first < 1 || r->view->viewTop != oldTop) first = 1;
  r->first = (WORD)first;
  return GO_REPAINT;
}

/* Chooses the rows after the window was laid out again; the sides are ViewTest's of the
   range's ends on the old layout, the rows their old rows. */
static int ChooseRows(RangeRedisplay FAR* r, TextPos oldTop, int startSide, int startRow,
                      int endSide, int endRow) {
  if (startSide == endSide && startSide != 0) return OutsideWindow(r, oldTop, startSide);
  if (startSide < 0 && endSide > 0) return RepaintEverything(r);
  r->first = 1;
  if (startSide == 0 && FirstRowInWindow(r, startRow, oldTop) == GO_FAIL) return GO_FAIL;
  if (endSide > 0) {
    r->lastRow = AllRows(r);
    return GO_REPAINT;
  }
  return EndInWindow(r, endRow);
}

WORD RedisplayRange(ViewInfo FAR* view, HWND hwnd, TextPos start, TextPos end,
                    SnapRow FAR* buffer, const RECT FAR* textRect, WORD wrapWidth,
                    int16_t lineHeight, WORD pageLines, POINT origin) {
  RangeRedisplay r = {view, hwnd, buffer, textRect, lineHeight, origin, start,
                      LastOfRange(view, end), 0, 1, 1};
  int startSide = ViewTest(view, r.start);
  int endSide = ViewTest(view, r.last);
  int startRow = startSide == 0 ? RowOf(&r, r.start) : 0;
  int endRow = endSide == 0 ? RowOf(&r, r.last) : 0;
  if (startRow < 0 || endRow < 0) return 1;
  r.oldLines = SnapshotViewLines(view, buffer);
  TextPos oldTop = view->viewTop;
  if (LayoutView(view, hwnd, wrapWidth, pageLines, lineHeight, origin, LAYOUT_FILL_DOWN) != 0)
    return 1;
  int outcome = ChooseRows(&r, oldTop, startSide, startRow, endSide, endRow);
  if (outcome != GO_REPAINT) return outcome == GO_FAIL ? 1 : 0;
  /* A row keeps its text left of the range only while the window did not move, and only
     left of the character before it: that glyph's neighbour changed font, and ink of the
     old glyph may have reached back over it (a hooked descender), as an edit's repaint
     also starts at the character before the change. */
  WORD partial = view->viewTop == oldTop ? 1 : 0;
  WORD column = TextPosColumn(start);
  TextPos eraseFrom = column > 1 ? TextPosMake(TextPosPara(start), (WORD)(column - 1)) : start;
  return RepaintRows(view, hwnd, r.first, r.lastRow, lineHeight, eraseFrom, textRect, origin.x,
                     origin.y, partial);
}
