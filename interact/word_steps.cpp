/*
 * word_steps.cpp - Ctrl+Left and Ctrl+Right inside a paragraph: find the word unit that
 * holds a character and turn its first or last byte back into a column.
 *
 * Byte offsets of the text buffer count from 1, byte indexes of the word scans from 0.
 */
#include "interact/word_steps.h"

#include "layout/wordunit.h"

/* The word unit holding the character at column: its first byte index through *start.
   RETURNS the unit's length (0 on the paragraph's CR), or -1 when the column has no
   byte. */
static int32_t UnitAtColumn(const TextBuffer FAR* text, const EscapeSpec FAR* esc,
                            WORD column, WORD FAR* start) {
  WORD textOffset = 0, escOffset = 0;
  if (column == 0 || column > TextBufferChars(text)) return -1;
  if (ColumnToOffset(text, column, esc->escChar, esc->escLen, &textOffset, &escOffset) != 0)
    return -1;
  WORD length = 0;
  const BYTE FAR* bytes = TextBufferData(text, &length);
  return FindWordUnit(bytes, length, (WORD)(textOffset - 1), esc->escChar, esc->escLen, start);
}

WORD WordStartColumn(const TextBuffer FAR* text, const EscapeSpec FAR* esc, WORD FAR* column) {
  WORD start = 0;
  int32_t unit = UnitAtColumn(text, esc, *column, &start);
  if (unit < 0) return 1;
  WORD first = 0;
  if (unit > 0 && OffsetToColumn(text, esc->escChar, esc->escLen, (WORD)(start + 1), &first) == 0)
    *column = first;
  return 0;
}

WORD WordEndColumn(const TextBuffer FAR* text, const EscapeSpec FAR* esc, WORD FAR* column) {
  WORD start = 0;
  int32_t unit = UnitAtColumn(text, esc, *column, &start);
  if (unit < 0) return 1;
  if (unit == 0) return 0;
  WORD last = 0; /* the column of the unit's last byte */
  if (OffsetToColumn(text, esc->escChar, esc->escLen, (WORD)(start + unit), &last) != 0)
    return 1;
  *column = (WORD)(last + 1);
  return 0;
}
