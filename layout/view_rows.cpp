/*
 * view_rows.cpp - finding the display line shown on a row of the view, and the row that
 * shows a position. Both walk from viewTop line by line; nothing is cached.
 */
#include "layout/viewwindow.h"

#include "store/document.h"
#include "store/line_table.h"

WORD LineAtViewRow(const ViewInfo FAR* view, WORD row, WORD FAR* para, WORD FAR* line) {
  if (row == 0 || row > view->viewLines) return 1;
  TextPos cur = view->viewTop;
  for (WORD r = 1; r <= view->viewLines; r++) {
    Paragraph FAR* p = DocParagraph(view, TextPosPara(cur));
    WORD first = 1;
    WORD found = p == NULL ? 0 : LineOfColumn(&p->lines, TextPosColumn(cur), &first);
    if (found == 0) return 1;
    if (r == row) {
      *para = TextPosPara(cur);
      *line = found;
      return 0;
    }
    WORD chars = 0;
    if (FindLineBelow(view, cur, &cur, &chars) <= 0) return 1;
  }
  return 1;
}

int ViewRowOfPos(const ViewInfo FAR* view, TextPos pos, WORD FAR* offset, WORD FAR* lineChars) {
  if (ViewTest(view, pos) != 0) return 0;
  Paragraph FAR* p = DocParagraph(view, TextPosPara(pos));
  WORD first = 1;
  WORD line = p == NULL ? 0 : LineOfColumn(&p->lines, TextPosColumn(pos), &first);
  if (line == 0) return -1;
  for (WORD row = 1; row <= view->viewLines; row++) {
    WORD rowPara = 0, rowLine = 0;
    if (LineAtViewRow(view, row, &rowPara, &rowLine) != 0) return -1;
    if (rowPara == TextPosPara(pos) && rowLine == line) {
      *offset = (WORD)(TextPosColumn(pos) - first);
      *lineChars = LineChars(&p->lines, line);
      return row;
    }
  }
  return 0;
}
