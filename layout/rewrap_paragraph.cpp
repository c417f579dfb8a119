/*
 * rewrap_paragraph.cpp - rebuilding a marked paragraph's lines for the screen.
 *
 * Re-wrapping starts one line before the line holding the first changed column, since an
 * edit there may let that line's first word move up to the end of the line before; every
 * line from there on is rebuilt.
 */
#include "layout/linebreak.h"

#include "store/line_table.h"

WORD RewrapParagraph(HWND hwnd, Paragraph FAR* paragraph, HDC hdc, BYTE escChar, WORD escLen,
                     WORD maxWidth, WORD tabWidth) {
  BlockArray FAR* lines = &paragraph->lines;
  WORD firstColumn = 1;
  WORD line = LineOfColumn(lines, paragraph->needsWrap, &firstColumn);
  if (line == 0) return 1;
  if (line > 1) {
    line--;
    firstColumn = (WORD)(firstColumn - LineChars(lines, line));
  }
  DropLinesFrom(lines, line);
  WORD textOffset = 0;
  WORD escOffset = 0;
  if (ColumnToOffset(&paragraph->text, firstColumn, escChar, escLen, &textOffset, &escOffset) != 0)
    return 1;
  WORD length = 0;
  const BYTE FAR* data = TextBufferData(&paragraph->text, &length);
  if (WrapLines(hwnd, lines, hdc, data, length, escOffset, textOffset, escChar, escLen, maxWidth,
                tabWidth, 1) != 0)
    return 1;
  paragraph->needsWrap = 0;
  paragraph->lineCount = LineCount(lines);
  return 0;
}
