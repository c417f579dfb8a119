/*
 * line_table.cpp - lookups in a paragraph's locked line table. Line 0 means the last line;
 * a table that is not locked has no lines to look at.
 */
#include "store/line_table.h"

namespace {

/* Entry of line (0 = the last), or null when there is no such line. */
LineEntry FAR* EntryOf(const BlockArray FAR* lines, WORD line) {
  if (lines->data == NULL || lines->count == 0)
    return NULL;
  // Resolved after the empty-table test, so line is at least 1 for the subtraction below.
  if (line == 0)
    line = lines->count;
  if (line > lines->count)
    return NULL;
  return (LineEntry FAR*)lines->data + (line - 1);
}

} // namespace

// Reads only the count, not the entries, so the table need not be locked.
WORD LineCount(const BlockArray FAR* lines) {
  return lines->count;
}

WORD LineOfColumn(const BlockArray FAR* lines, WORD column, WORD FAR* firstColumn) {
  *firstColumn = 1;
  if (column == 1)
    return 1;
  const LineEntry FAR* entries = (const LineEntry FAR*)lines->data;
  if (entries == NULL)
    return 0;
  DWORD sum = 0;
  for (WORD line = 1; line <= lines->count; line++) {
    if (sum + entries[line - 1].chars >= column) {
      *firstColumn = (WORD)(sum + 1);
      return line;
    }
    sum += entries[line - 1].chars;
  }
  return 0;
}

WORD LineChars(const BlockArray FAR* lines, WORD line) {
  const LineEntry FAR* entry = EntryOf(lines, line);
  return entry != NULL ? entry->chars : 0;
}

void LineOrigin(const BlockArray FAR* lines, WORD line, POINT FAR* origin) {
  const LineEntry FAR* entry = EntryOf(lines, line);
  if (entry == NULL)
    return;
  origin->x = entry->x;
  origin->y = entry->y;
}

void SetLineOrigin(BlockArray FAR* lines, WORD line, POINT origin) {
  LineEntry FAR* entry = EntryOf(lines, line);
  if (entry == NULL)
    return;
  entry->x = origin.x;
  entry->y = origin.y;
}

WORD LineInfo(const BlockArray FAR* lines, WORD line, POINT FAR* origin,
              WORD FAR* firstColumn, WORD FAR* chars, WORD FAR* isLast) {
  const LineEntry FAR* entry = EntryOf(lines, line);
  if (entry == NULL)
    return 1;
  const LineEntry FAR* entries = (const LineEntry FAR*)lines->data;
  // Taken from the entry because line itself may be 0: for the last of three lines the index is 2.
  WORD index = (WORD)(entry - entries); /* lines before this one */
  DWORD before = 0;
  for (WORD i = 0; i < index; i++)
    before += entries[i].chars;
  origin->x = entry->x;
  origin->y = entry->y;
  *firstColumn = (WORD)(before + 1);
  *chars = entry->chars;
  *isLast = (WORD)(index + 1 == lines->count);
  return 0;
}

void DropLinesFrom(BlockArray FAR* lines, WORD from) {
  if (from == 0 || lines->count == 0 || from > lines->count)
    return;
  WORD dropping = (WORD)(lines->count - from + 1);
  for (WORD i = 0; i < dropping; i++)
    BlockArrayDelete(lines, 0);
}
