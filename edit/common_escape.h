/*
 * common_escape.h - the escape sequence a range of text has in common, with the parent
 * deciding where the range holds several.
 */
#ifndef POLYEDIT_EDIT_COMMON_ESCAPE_H
#define POLYEDIT_EDIT_COMMON_ESCAPE_H

#include "control/viewinfo.h"

/* Writes into result (escLen bytes) the sequence governing the characters of [start,
   end): the first character's sequence, unchanged while every other sequence of the range
   equals it. At each sequence that differs from result the parent is asked
   (VPM_ESCAPEMIX): above 0 the walk goes on with result as the parent left it, 0 ends it
   with escLen zero bytes, below 0 ends it with result as it stands. An empty or reversed
   range gives zero bytes. RETURNS 0; 1, with zero bytes, when a paragraph's columns cannot
   be read. */
WORD GetRangeEscape(const ViewInfo FAR* view, HWND hwnd, TextPos start, TextPos end,
                    BYTE FAR* result);

#endif /* POLYEDIT_EDIT_COMMON_ESCAPE_H */
