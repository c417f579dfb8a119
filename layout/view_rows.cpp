/*
 * view_rows.cpp - finding the display line shown on a row of the view, and the row that
 * shows a position. Both walk from viewTop line by line (the row of a position, and callers
 * that visit every row, in one walk); nothing is cached. Each step knows
 * the next line from the one it is on, so a row costs its distance from the top, not a
 * search of a long paragraph's lines at every step.
 */
#include "layout/viewwindow.h"

#include "store/document.h"
#include "store/line_table.h"

/* The line below line `found` (first column *first) of paragraph *p, as FindLineBelow steps:
   the next line of the paragraph, or the first line of the next paragraph. Updates *p,
   *paragraph, *first and returns the new line; 0 when there is none. The line is known
   without a search, unless the next line holds no character (then it is looked up by its
   column, as the walk by positions would). */
static WORD NextLine(const ViewInfo FAR* view, WORD found, WORD FAR* p,
                     Paragraph FAR* FAR* paragraph, WORD FAR* first) {
  const BlockArray FAR* lines = &(*paragraph)->lines;
  if (found < LineCount(lines)) {
    WORD next = (WORD)(*first + LineChars(lines, found));
    if (LineChars(lines, (WORD)(found + 1)) == 0) return LineOfColumn(lines, next, first);
    *first = next;
    return (WORD)(found + 1);
  }
  if (*p >= ParagraphCount(view)) return 0;
  (*p)++;
  *paragraph = DocParagraph(view, *p);
  *first = 1;
  return *paragraph != NULL ? 1 : 0;
}

void ViewRowWalkStart(const ViewInfo FAR* view, ViewRowWalk FAR* walk) {
  /* Only the first line is found by its column. */
  walk->para = TextPosPara(view->viewTop);
  walk->paragraph = DocParagraph(view, walk->para);
  walk->first = 1;
  walk->line = walk->paragraph == NULL
                   ? 0
                   : LineOfColumn(&walk->paragraph->lines, TextPosColumn(view->viewTop),
                                  &walk->first);
}

void ViewRowWalkNext(const ViewInfo FAR* view, ViewRowWalk FAR* walk) {
  if (walk->line != 0)
    walk->line = NextLine(view, walk->line, &walk->para, &walk->paragraph, &walk->first);
}

WORD LineAtViewRow(const ViewInfo FAR* view, WORD row, WORD FAR* para, WORD FAR* line) {
  if (row == 0 || row > view->viewLines) return 1;
  /* The walk from viewTop, one line a row. */
  ViewRowWalk walk;
  ViewRowWalkStart(view, &walk);
  for (WORD r = 1; walk.line != 0 && r < row; r++) ViewRowWalkNext(view, &walk);
  if (walk.line == 0) return 1;
  *para = walk.para;
  *line = walk.line;
  return 0;
}

int ViewRowOfPos(const ViewInfo FAR* view, TextPos pos, WORD FAR* offset, WORD FAR* lineChars) {
  if (ViewTest(view, pos) != 0) return 0;
  Paragraph FAR* p = DocParagraph(view, TextPosPara(pos));
  WORD first = 1;
  WORD line = p == NULL ? 0 : LineOfColumn(&p->lines, TextPosColumn(pos), &first);
  if (line == 0) return -1;
  /* One walk down the rows, each row a step from the one above. */
  ViewRowWalk walk;
  ViewRowWalkStart(view, &walk);
  for (WORD row = 1; row <= view->viewLines; row++, ViewRowWalkNext(view, &walk)) {
    if (walk.line == 0) return -1;
    if (walk.para == TextPosPara(pos) && walk.line == line) {
      *offset = (WORD)(TextPosColumn(pos) - first);
      *lineChars = LineChars(&p->lines, line);
      return row;
    }
  }
  return 0;
}
