/*
 * escape_replace.h - giving one paragraph's columns a new escape sequence, with the
 * parent's consent for every sequence replaced.
 */
#ifndef POLYEDIT_EDIT_ESCAPE_REPLACE_H
#define POLYEDIT_EDIT_ESCAPE_REPLACE_H

#include "control/viewinfo.h"

/* Applies sequence (escLen bytes, not inside the buffer) to columns first..last
   (inclusive, 1 <= first <= last <= chars) of a locked buffer. The runs are split at
   both ends so the text outside keeps its sequence; every sequence inside is offered to
   the parent (VPM_ESCAPECHANGE, in order) and replaced when it answers 0; then runs with
   equal sequences that meet inside or at the ends are joined. chars never changes.
   RETURNS 0; 1 when a column does not map or a split cannot grow the buffer (the splits
   already made stay, each a copy of the sequence in effect, so the text reads the same). */
WORD ReplaceEscapes(TextBuffer FAR* buffer, HWND hwnd, WORD first, WORD last,
                    const BYTE FAR* sequence, BYTE escChar, WORD escLen);

#endif /* POLYEDIT_EDIT_ESCAPE_REPLACE_H */
