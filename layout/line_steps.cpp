/*
 * line_steps.cpp - stepping from a display line to the one above or below it, across
 * paragraph boundaries. The neighbouring paragraph must be wrapped already.
 */
#include "layout/viewwindow.h"

#include "store/document.h"
#include "store/line_table.h"

/* The line of pos in its paragraph and that line's first column; 0 when none. */
static WORD LineOfPos(const ViewInfo FAR* view, TextPos pos, WORD FAR* firstColumn) {
  Paragraph FAR* para = DocParagraph(view, TextPosPara(pos));
  if (para == NULL) return 0;
  return LineOfColumn(&para->lines, TextPosColumn(pos), firstColumn);
}

int FindLineAbove(const ViewInfo FAR* view, TextPos pos, TextPos FAR* lineStart,
                  WORD FAR* lineChars) {
  WORD first = 1;
  WORD line = LineOfPos(view, pos, &first);
  if (line == 0) return -1;
  WORD paraNo = TextPosPara(pos);
  if (line > 1) {
    WORD chars = LineChars(&DocParagraph(view, paraNo)->lines, (WORD)(line - 1));
    *lineStart = TextPosMake(paraNo, (WORD)(first - chars));
    *lineChars = chars;
    return 1;
  }
  if (paraNo == 1) return 0;
  Paragraph FAR* prev = DocParagraph(view, (WORD)(paraNo - 1));
  POINT origin;
  WORD prevFirst = 0, chars = 0, isLast = 0;
  if (prev == NULL || LineInfo(&prev->lines, 0, &origin, &prevFirst, &chars, &isLast) != 0)
    return -1;
  *lineStart = TextPosMake((WORD)(paraNo - 1), prevFirst);
  *lineChars = chars;
  return 1;
}

int FindLineBelow(const ViewInfo FAR* view, TextPos pos, TextPos FAR* lineStart,
                  WORD FAR* lineChars) {
  WORD first = 1;
  WORD line = LineOfPos(view, pos, &first);
  if (line == 0) return -1;
  WORD paraNo = TextPosPara(pos);
  const BlockArray FAR* lines = &DocParagraph(view, paraNo)->lines;
  if (line < LineCount(lines)) {
    *lineStart = TextPosMake(paraNo, (WORD)(first + LineChars(lines, line)));
    *lineChars = LineChars(lines, (WORD)(line + 1));
    return 1;
  }
  if (paraNo >= ParagraphCount(view)) return 0;
  *lineStart = TextPosMake((WORD)(paraNo + 1), 1);
  *lineChars = LineChars(&DocParagraph(view, (WORD)(paraNo + 1))->lines, 1);
  return 1;
}
