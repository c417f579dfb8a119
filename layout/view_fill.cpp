/*
 * view_fill.cpp - filling the window with up to pageLines lines, downwards from viewTop or
 * upwards from viewBottom, wrapping the marked paragraphs passed on the way and only those.
 */
#include "layout/viewwindow.h"

#include "control/parent_protocol.h"
#include "layout/view_wrap.h"
#include "store/document.h"
#include "store/line_table.h"

/* The last visible line found by the downward walk. */
typedef struct FillEnd {
  WORD para;
  WORD line;
} FillEnd;

/* Walks paragraphs from viewTop's down until pageLines lines are counted or the document
   ends; moves viewTop's column to the first column of its line. RETURNS 0 or 1. */
static WORD WalkDown(ViewInfo FAR* view, HWND hwnd, HDC hdc, WORD wrapWidth, WORD pageLines,
                     FillEnd* end) {
  WORD topPara = TextPosPara(view->viewTop);
  WORD count = ParagraphCount(view);
  DWORD total = 0;
  for (WORD p = topPara; p >= 1 && p <= count; p++) {
    if (WrapIfMarked(view, hwnd, hdc, p, wrapWidth) != 0) return 1;
    const BlockArray FAR* lines = &DocParagraph(view, p)->lines;
    WORD first = 1;
    WORD n = LineCount(lines);
    if (p == topPara) {
      WORD firstColumn = 1;
      first = LineOfColumn(lines, TextPosColumn(view->viewTop), &firstColumn);
      if (first == 0) return 1;
      view->viewTop = TextPosMake(p, firstColumn);
    }
    end->para = p;
    end->line = n;
    DWORD here = n >= first ? (DWORD)(n - first + 1) : 0;
    if (total + here >= pageLines) {
      end->line = (WORD)(first + pageLines - total - 1);
      return 0;
    }
    total += here;
  }
  return 0;
}

WORD FillFromTop(ViewInfo FAR* view, HWND hwnd, WORD wrapWidth, WORD pageLines) {
  WORD topPara = TextPosPara(view->viewTop);
  if (ParagraphCount(view) == 0 || topPara == 0 || topPara > ParagraphCount(view)) return 1;
  HDC hdc = GetViewDC(hwnd);
  FillEnd end = {0, 0};
  WORD status = WalkDown(view, hwnd, hdc, wrapWidth, pageLines, &end);
  ReleaseViewDC(hwnd, hdc);
  if (status != 0 || end.line == 0) return 1;
  POINT origin;
  WORD firstColumn = 0, chars = 0, isLast = 0;
  if (LineInfo(&DocParagraph(view, end.para)->lines, end.line, &origin, &firstColumn, &chars,
               &isLast) != 0)
    return 1;
  view->viewBottom = TextPosMake(end.para, (WORD)(firstColumn + chars - 1));
  return 0;
}

/* The first visible line found by the upward walk. */
typedef struct FillStart {
  WORD para;
  WORD line;
} FillStart;

/* Walks paragraphs from viewBottom's up until pageLines lines are counted or paragraph 1
   is passed; moves viewBottom's column to the last column of its line. RETURNS 0 or 1. */
static WORD WalkUp(ViewInfo FAR* view, HWND hwnd, HDC hdc, WORD wrapWidth, WORD pageLines,
                   FillStart* start) {
  WORD bottomPara = TextPosPara(view->viewBottom);
  DWORD total = 0;
  for (WORD p = bottomPara; p >= 1; p--) {
    if (WrapIfMarked(view, hwnd, hdc, p, wrapWidth) != 0) return 1;
    const BlockArray FAR* lines = &DocParagraph(view, p)->lines;
    WORD n = LineCount(lines);
    if (p == bottomPara) {
      WORD firstColumn = 1;
      n = LineOfColumn(lines, TextPosColumn(view->viewBottom), &firstColumn);
      if (n == 0) return 1;
      view->viewBottom = TextPosMake(p, (WORD)(firstColumn + LineChars(lines, n) - 1));
    }
    start->para = p;
    start->line = 1;
    if (total + n >= pageLines) {
      start->line = (WORD)(total + n - pageLines + 1);
      return 0;
    }
    total += n;
  }
  return 0;
}

WORD FillFromBottom(ViewInfo FAR* view, HWND hwnd, WORD wrapWidth, WORD pageLines) {
  WORD bottomPara = TextPosPara(view->viewBottom);
  if (bottomPara == 0 || bottomPara > ParagraphCount(view)) return 1;
  HDC hdc = GetViewDC(hwnd);
  FillStart start = {0, 0};
  WORD status = WalkUp(view, hwnd, hdc, wrapWidth, pageLines, &start);
  ReleaseViewDC(hwnd, hdc);
  if (status != 0) return 1;
  POINT origin;
  WORD firstColumn = 0, chars = 0, isLast = 0;
  if (LineInfo(&DocParagraph(view, start.para)->lines, start.line, &origin, &firstColumn,
               &chars, &isLast) != 0)
    return 1;
  view->viewTop = TextPosMake(start.para, firstColumn);
  return FillFromTop(view, hwnd, wrapWidth, pageLines);
}
