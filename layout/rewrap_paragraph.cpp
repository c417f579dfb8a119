/*
 * rewrap_paragraph.cpp - rebuilding a marked paragraph's lines for the screen.
 *
 * Re-wrapping starts one line before the line where the word unit holding the first changed
 * column begins, since an edit may let that unit move up to the end of the line before; every
 * line from there on is rebuilt. Counting from the unit's start rather than from the changed
 * column matters where a unit too wide for a whole line was broken across lines: the edit
 * may shorten it so that it fits again further up. A restart line that itself begins inside
 * such a broken unit moves back to the line where that unit begins.
 */
#include "layout/linebreak.h"

#include "layout/wordunit.h"
#include "store/line_table.h"

/* Column of the first character of the word unit holding column; for the closing CR, of the
   unit before it. The column itself when there is none before it or the bytes do not map. */
static WORD UnitStartColumn(Paragraph FAR* paragraph, WORD column, BYTE escChar, WORD escLen) {
  WORD textOffset = 0;
  WORD escOffset = 0;
  if (column == 0 ||
      ColumnToOffset(&paragraph->text, column, escChar, escLen, &textOffset, &escOffset) != 0)
    return column;
  WORD length = 0;
  const BYTE FAR* data = TextBufferData(&paragraph->text, &length);
  WORD unitStart = 0; /* byte index from 0 */
  if (FindWordUnit(data, length, (WORD)(textOffset - 1), escChar, escLen, &unitStart) == 0)
    return column > 1 ? UnitStartColumn(paragraph, (WORD)(column - 1), escChar, escLen) : column;
  WORD unitColumn = column;
  if (OffsetToColumn(&paragraph->text, escChar, escLen, (WORD)(unitStart + 1), &unitColumn) != 0)
    return column;
  return unitColumn < column ? unitColumn : column;
}

WORD RewrapParagraph(HWND hwnd, Paragraph FAR* paragraph, HDC hdc, BYTE escChar, WORD escLen,
                     WORD maxWidth, WORD tabWidth) {
  BlockArray FAR* lines = &paragraph->lines;
  WORD firstColumn = 1;
  if (LineOfColumn(lines, paragraph->needsWrap, &firstColumn) == 0) return 1;
  WORD changedUnit = UnitStartColumn(paragraph, paragraph->needsWrap, escChar, escLen);
  WORD line = LineOfColumn(lines, changedUnit, &firstColumn);
  if (line > 1) {
    line--;
    firstColumn = (WORD)(firstColumn - LineChars(lines, line));
    WORD restartUnit = UnitStartColumn(paragraph, firstColumn, escChar, escLen);
    if (restartUnit < firstColumn) line = LineOfColumn(lines, restartUnit, &firstColumn);
  }
  DropLinesFrom(lines, line);
  WORD textOffset = 0;
  WORD escOffset = 0;
  WORD length = 0;
  const BYTE FAR* data = TextBufferData(&paragraph->text, &length);
  if (ColumnToOffset(&paragraph->text, firstColumn, escChar, escLen, &textOffset, &escOffset) != 0 ||
      WrapLines(hwnd, lines, hdc, data, length, escOffset, textOffset, escChar, escLen, maxWidth,
                tabWidth, 1) != 0) {
    /* The old lines from `line` on are gone and the new ones may be short of the marked
       column, which no later re-wrap could then find: the next one rebuilds them all. */
    paragraph->needsWrap = 1;
    return 1;
  }
  paragraph->needsWrap = 0;
  paragraph->lineCount = LineCount(lines);
  return 0;
}
