/*
 * line_table.h - lookups in a paragraph's line table (a locked BlockArray of LineEntry).
 * Line numbers count from 1; 0 means the last line. Nothing is cached: lookups walk from
 * the first line.
 */
#ifndef POLYEDIT_STORE_LINE_TABLE_H
#define POLYEDIT_STORE_LINE_TABLE_H

#include "windows.h"
#include "store/block_array.h"
#include "store/paragraph.h"

WORD LineCount(const BlockArray FAR* lines);

/* The line that holds column, and its first column through *firstColumn (set to 1 first).
   Column 1 is line 1 even in an empty table. 0 when no line holds the column (this
   includes column chars + 1 of the paragraph). */
WORD LineOfColumn(const BlockArray FAR* lines, WORD column, WORD FAR* firstColumn);

/* chars of the line; 0 when there is no such line. */
WORD LineChars(const BlockArray FAR* lines, WORD line);

/* The line's (x, y); *origin is left alone when there is no such line. */
void LineOrigin(const BlockArray FAR* lines, WORD line, POINT FAR* origin);
/* Writes the line's x and y; nothing happens when there is no such line. */
void SetLineOrigin(BlockArray FAR* lines, WORD line, POINT origin);

/* (x, y), first column, chars and whether it is the paragraph's last line. 1, with the
   out-parameters untouched, when there is no such line. */
WORD LineInfo(const BlockArray FAR* lines, WORD line, POINT FAR* origin,
              WORD FAR* firstColumn, WORD FAR* chars, WORD FAR* isLast);

/* Deletes lines from..count, keeping 1..from - 1; nothing when from is 0 or beyond. */
void DropLinesFrom(BlockArray FAR* lines, WORD from);

#endif /* POLYEDIT_STORE_LINE_TABLE_H */
