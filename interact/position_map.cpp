/*
 * position_map.cpp - TextPosToPoint and HitTest.
 *
 * Both measure a line from its first character, asking the parent for the font of the
 * sequence in effect there and of every sequence passed, on a DC from GetViewDC that is
 * restored afterwards. Workload: InvertRange calls TextPosToPoint twice per visible line.
 */
#include "interact/position_map.h"

#include "control/caret_record.h"
#include "control/parent_protocol.h"
#include "layout/viewwindow.h"
#include "layout/wordunit.h"
#include "store/doc_positions.h"
#include "store/document.h"
#include "store/line_table.h"

TextPos EffectivePos(TextPos pos, WORD atLineEnd) {
  if (atLineEnd == 0) return pos;
  return TextPosMake(TextPosPara(pos), (WORD)(TextPosColumn(pos) + 1));
}

static BOOL IsEscape(const ViewInfo FAR* view, BYTE b) {
  return view->escSpec.escLen != 0 && b == view->escSpec.escChar;
}

/* Width of the count bytes at text drawn from the line's start, run by run. */
static WORD MeasureLineStart(const ViewInfo FAR* view, HWND hwnd, const BYTE FAR* text,
                             WORD count, const BYTE FAR* esc) {
  HDC hdc = GetViewDC(hwnd);
  if (view->escSpec.escLen != 0) RequestScreenFont(hwnd, hdc, esc);
  WORD width = 0;
  WORD i = 0;
  while (i < count) {
    if (IsEscape(view, text[i])) {
      RequestScreenFont(hwnd, hdc, text + i);
      i = (WORD)(i + view->escSpec.escLen);
      continue;
    }
    WORD run = 0;
    while (i + run < count && !IsEscape(view, text[i + run])) run++;
    width = (WORD)(width + MeasureRun(hdc, (LPCSTR)text + i, run, view->tabWidth, width));
    i = (WORD)(i + run);
  }
  ReleaseViewDC(hwnd, hdc);
  return width;
}

POINT TextPosToPoint(const ViewInfo FAR* view, HWND hwnd, TextPos pos, WORD after) {
  POINT result = {OFFSCREEN_COORD, OFFSCREEN_COORD};
  if (ViewTest(view, pos) != 0) return result;
  Paragraph FAR* para = DocParagraph(view, TextPosPara(pos));
  WORD first = 1;
  WORD line = para == NULL ? 0 : LineOfColumn(&para->lines, TextPosColumn(pos), &first);
  if (line == 0) return result;
  POINT origin = result;
  LineOrigin(&para->lines, line, &origin);
  WORD count = (WORD)(TextPosColumn(pos) - first + (after != 0 ? 1 : 0));
  if (count == 0) return origin;
  BYTE FAR* esc = NULL;
  const BYTE FAR* text = ColumnRange(&para->text, first, view->escSpec.escChar,
                                     view->escSpec.escLen, &esc, &count);
  if (text == NULL) return result;
  origin.x = (int16_t)(origin.x + MeasureLineStart(view, hwnd, text, count, esc));
  return origin;
}

/* The row whose band holds y: row 1 above the view, the last row below it. RETURNS 0 with
   the row's paragraph and line, 1 when the view has no rows or a lookup fails. */
static WORD RowAtY(const ViewInfo FAR* view, int16_t y, int16_t lineHeight, WORD* para,
                   WORD* line) {
  if (view->viewLines == 0) return 1;
  for (WORD row = 1; row <= view->viewLines; row++) {
    if (LineAtViewRow(view, row, para, line) != 0) return 1;
    POINT origin = {0, 0};
    LineOrigin(&DocParagraph(view, *para)->lines, *line, &origin);
    if (row == 1 && y < origin.y) return 0;
    if (origin.y <= y && y < origin.y + lineHeight) return 0;
  }
  return 0; /* below every row: the last one, found last */
}

/* Column under targetX (pixels from the line's start) among the line's count bytes from
   column first; *atLineEnd says whether the caret goes after it. FALSE when the point
   lies right of the text. */
static BOOL CharAtX(const ViewInfo FAR* view, HWND hwnd, const BYTE FAR* text, WORD count,
                    const BYTE FAR* esc, int16_t targetX, WORD first, WORD* column,
                    WORD* atLineEnd) {
  HDC hdc = GetViewDC(hwnd);
  if (view->escSpec.escLen != 0) RequestScreenFont(hwnd, hdc, esc);
  BOOL hit = FALSE;
  int32_t x = 0;
  WORD col = first;
  for (WORD i = 0; i < count && !hit; i++) {
    if (IsEscape(view, text[i])) {
      RequestScreenFont(hwnd, hdc, text + i);
      i = (WORD)(i + view->escSpec.escLen - 1);
      continue;
    }
    WORD w = MeasureRun(hdc, (LPCSTR)text + i, 1, view->tabWidth, (WORD)x);
    if (x < targetX && targetX <= x + w) {
      hit = TRUE;
      *column = col;
      *atLineEnd = targetX < x + w / 2 ? 0 : 1;
    }
    x += w;
    col++;
  }
  ReleaseViewDC(hwnd, hdc);
  return hit;
}

WORD HitTest(const ViewInfo FAR* view, HWND hwnd, POINT point, CaretInfo FAR* caret,
             int16_t lineHeight) {
  WORD paraNo = 0, line = 0;
  if (RowAtY(view, point.y, lineHeight, &paraNo, &line) != 0) return 1;
  Paragraph FAR* para = DocParagraph(view, paraNo);
  POINT origin;
  WORD first = 0, chars = 0, isLast = 0;
  if (LineInfo(&para->lines, line, &origin, &first, &chars, &isLast) != 0) return 1;
  if (isLast != 0 && chars > 0) chars--; /* the closing CR cannot be hit */
  WORD column = first;
  WORD atLineEnd = 0;
  if (point.x > origin.x && chars > 0) {
    BYTE FAR* esc = NULL;
    WORD count = chars;
    const BYTE FAR* text = ColumnRange(&para->text, first, view->escSpec.escChar,
                                       view->escSpec.escLen, &esc, &count);
    if (text == NULL) return 1;
    int16_t targetX = (int16_t)(point.x - view->caret.leftMargin);
    if (!CharAtX(view, hwnd, text, count, esc, targetX, first, &column, &atLineEnd)) {
      column = (WORD)(first + chars - 1);
      atLineEnd = 1;
    }
  }
  TextPos pos = TextPosMake(paraNo, column);
  TextPos effective = EffectivePos(pos, atLineEnd);
  SetCaretState(caret, pos, atLineEnd,
                EscapeAtTextPos(view, TextPosColumn(effective), TextPosPara(effective)));
  return 0;
}
