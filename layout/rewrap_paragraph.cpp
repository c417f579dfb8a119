/*
 * rewrap_paragraph.cpp - rebuilding a marked paragraph's lines for the screen.
 *
 * An edit at column c leaves the characters before c as they were. A line's breaks depend
 * on its own units, on the unit holding the next line's first character (it did not fit,
 * or it is the line's first unit, broken inside it) and on the character after that unit,
 * which ends it; tab widths depend only on what stands before them on the line. So a line
 * is kept when the unit holding the next line's first character ends before the unit
 * holding column c - 1 (the character before the change) begins. That unit's start comes
 * from a backward scan from c - 1, which reads only unchanged bytes, so the new text gives
 * the start the old one had.
 *
 * Re-wrapping therefore starts at the line holding that unit's start, or one line before
 * when the unit begins its line; every line from there on is rebuilt. Counting from the
 * character before the change rather than from the unit at c matters where an edit ends a
 * unit sooner (a word typed after its blanks starts a unit of its own, or its trailing tab
 * is deleted): a unit broken across lines by its trailing tabs may then fit two lines
 * above the line holding the change.
 *
 * Workload: once per edited paragraph that the view needs; the walk measures from the
 * restart line to the paragraph's end.
 */
#include "layout/linebreak.h"

#include "layout/wordunit.h"
#include "store/line_table.h"

/* Column of the first character of the word unit holding column (1..chars); for the
   closing CR, of the unit before it. 1 when the bytes do not map, the safe restart. */
static WORD UnitStartColumn(Paragraph FAR* paragraph, WORD column, BYTE escChar, WORD escLen) {
  WORD textOffset = 0;
  WORD escOffset = 0;
  if (column <= 1 ||
      ColumnToOffset(&paragraph->text, column, escChar, escLen, &textOffset, &escOffset) != 0)
    return 1;
  WORD length = 0;
  const BYTE FAR* data = TextBufferData(&paragraph->text, &length);
  WORD unitStart = 0; /* byte index from 0 */
  if (FindWordUnit(data, length, (WORD)(textOffset - 1), escChar, escLen, &unitStart) == 0)
    return UnitStartColumn(paragraph, (WORD)(column - 1), escChar, escLen);
  WORD unitColumn = 1;
  if (OffsetToColumn(&paragraph->text, escChar, escLen, (WORD)(unitStart + 1), &unitColumn) != 0)
    return 1;
  return unitColumn < column ? unitColumn : column;
}

/* The first line an edit from column needsWrap may change, and its first column. */
static WORD RestartLine(Paragraph FAR* paragraph, BYTE escChar, WORD escLen,
                        WORD FAR* firstColumn) {
  BlockArray FAR* lines = &paragraph->lines;
  *firstColumn = 1;
  if (paragraph->needsWrap <= 1) return 1;
  WORD unitColumn = UnitStartColumn(paragraph, (WORD)(paragraph->needsWrap - 1), escChar, escLen);
  WORD line = LineOfColumn(lines, unitColumn, firstColumn);
  if (line > 1 && *firstColumn == unitColumn) { /* the unit may move up to the line before */
    line--;
    *firstColumn = (WORD)(*firstColumn - LineChars(lines, line));
  }
  return line;
}

WORD RewrapParagraph(HWND hwnd, Paragraph FAR* paragraph, HDC hdc, BYTE escChar, WORD escLen,
                     WORD maxWidth, WORD tabWidth) {
  BlockArray FAR* lines = &paragraph->lines;
  WORD firstColumn = 1;
  if (LineOfColumn(lines, paragraph->needsWrap, &firstColumn) == 0) return 1;
  WORD line = RestartLine(paragraph, escChar, escLen, &firstColumn);
  if (line == 0) return 1;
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
