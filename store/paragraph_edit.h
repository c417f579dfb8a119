/*
 * paragraph_edit.h - the two edits of one paragraph's bytes that keep its runs intact:
 * insertion in front of a column and deletion of a range of columns.
 *
 * Rules kept: every character stays governed by the sequence of its run; text next to an
 * insertion or a cut keeps the sequence it had; a sequence whose characters are all gone
 * goes with them; and where an edit brings two runs with equal sequences together they are
 * merged, so one sequence stands at each change of language. Neither routine touches
 * needsWrap or a line table: the callers mark the paragraph. The buffer must be locked.
 */
#ifndef POLYEDIT_STORE_PARAGRAPH_EDIT_H
#define POLYEDIT_STORE_PARAGRAPH_EDIT_H

#include "windows.h"
#include "store/text_buffer.h"

/* Inserts in front of the character at column (chars + 1 appends): with repeat 0 the n
   bytes of data, otherwise the first byte of data n times. With a sequence, the data are
   characters governed by it (no sequences among them); without one, data that begins with
   characters joins the run in effect at the column. n 0 with a sequence inserts the
   sequence alone: it starts a new run at the column, or replaces the sequence of the run
   that starts there. The sequence may point into the buffer itself.
   0; STORE_BADPOS (-2) when the column is not valid, or characters without a sequence
   would open the paragraph; STORE_NOMEM (-3) when the buffer cannot grow. The buffer is
   unchanged on failure (apart from a growth already made). */
int InsertBytes(TextBuffer FAR* buffer, WORD column, BYTE escChar, WORD escLen,
                const BYTE FAR* sequence, const BYTE FAR* data, WORD n, WORD repeat);

/* Deletes columns first..last (inclusive). Deleting every column, the CR included, leaves
   the buffer empty (no sequence). 1, with the buffer unchanged, when the range is reversed,
   starts at 0 or goes beyond chars. Never allocates. */
WORD DeleteColumns(TextBuffer FAR* buffer, BYTE escChar, WORD escLen, WORD first,
                   WORD last);

#endif /* POLYEDIT_STORE_PARAGRAPH_EDIT_H */
