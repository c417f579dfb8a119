/*
 * draw_lines.cpp - DrawViewLines and DrawLine.
 *
 * Workload: every paint walks the rows once from the first (a ViewRowWalk); each line costs
 * one font request per sequence in it (plus one for its start) and one TabbedTextOut per
 * run between sequences.
 */
#include "display/draw_lines.h"

#include "layout/font_request.h"
#include "layout/viewwindow.h"
#include "store/document.h"
#include "store/line_table.h"

WORD DrawLine(HWND hwnd, HDC hdc, int16_t FAR* x, int16_t y, const Paragraph FAR* paragraph,
              WORD firstColumn, WORD chars, BYTE escChar, WORD escLen, WORD tabWidth,
              WORD screen) {
  if (chars == 0) return 0;
  BYTE FAR* esc = NULL;
  WORD bytes = chars;
  const BYTE FAR* text = ColumnRange(&paragraph->text, firstColumn, escChar, escLen, &esc, &bytes);
  if (text == NULL) return 1;
  if (escLen != 0) RequestRunFont(hwnd, hdc, esc, screen);
  const int16_t lineStart = *x; /* the origin of the line's tab stops */
  int16_t tabStop = (int16_t)tabWidth;
  WORD i = 0;
  while (i < bytes) {
    if (escLen != 0 && text[i] == escChar) {
      RequestRunFont(hwnd, hdc, text + i, screen);
      i = (WORD)(i + escLen);
      continue;
    }
    WORD run = 0;
    while (i + run < bytes && !(escLen != 0 && text[i + run] == escChar)) run++;
    LONG drawn = TabbedTextOut(hdc, *x, y, (LPCSTR)text + i, run, 1, &tabStop, lineStart);
    *x = (int16_t)(*x + (int16_t)LOWORD(drawn));
    i = (WORD)(i + run);
  }
  return 0;
}

/* Draws the row's line (line of paragraph paraNo; line 0: the row cannot be reached)
   unless its band misses rect. *below is set when the row lies wholly under rect.
   RETURNS 0 or 1. */
static WORD DrawRow(const ViewInfo FAR* view, HWND hwnd, HDC hdc, const RECT FAR* rect,
                    int16_t lineHeight, WORD paraNo, WORD line, BOOL* below) {
  if (line == 0) return 1;
  const Paragraph FAR* para = DocParagraph(view, paraNo);
  POINT origin;
  WORD first = 0, chars = 0, isLast = 0;
  if (LineInfo(&para->lines, line, &origin, &first, &chars, &isLast) != 0) return 1;
  if (origin.y >= rect->bottom) {
    *below = TRUE;
    return 0;
  }
  if (isLast != 0 && chars > 0) chars--; /* the closing CR is never drawn */
  if ((int32_t)origin.y + lineHeight - 1 < rect->top || chars == 0) return 0;
  int16_t x = origin.x;
  return DrawLine(hwnd, hdc, &x, origin.y, para, first, chars, view->escSpec.escChar,
                  view->escSpec.escLen, view->tabWidth, 1);
}

WORD DrawViewLines(const ViewInfo FAR* view, HWND hwnd, HDC hdc, const RECT FAR* rect,
                   int16_t lineHeight) {
  if (view->viewLines == 0) return 0;
  COLORREF oldBk = SetBkColor(hdc, GetSysColor(COLOR_WINDOW));
  int oldMode = SetBkMode(hdc, TRANSPARENT);
  COLORREF oldText = SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
  WORD status = 0;
  BOOL below = FALSE;
  /* The rows in order, one walk down them (LineAtViewRow's steps). A font request may
     call the parent, so the walk takes its paragraph again by number after each row. */
  ViewRowWalk walk;
  ViewRowWalkStart(view, &walk);
  for (WORD row = 1; row <= view->viewLines && status == 0 && !below; row++) {
    status = DrawRow(view, hwnd, hdc, rect, lineHeight, walk.para, walk.line, &below);
    walk.paragraph = DocParagraph(view, walk.para);
    if (walk.paragraph == NULL) walk.line = 0;
    ViewRowWalkNext(view, &walk);
  }
  SetBkColor(hdc, oldBk);
  SetBkMode(hdc, oldMode);
  SetTextColor(hdc, oldText);
  return status;
}
