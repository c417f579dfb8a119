/*
 * range_text.h - the text stream of a range of positions [start, end), in coded form
 * (escape sequences kept) or plain form (removed), and its sizes.
 *
 * Per paragraph the range touches: coded, the sequence governing the part's first
 * character and then the part's bytes as stored; plain, the part's characters. A part that
 * includes its paragraph's CR ends with CR LF, one that stops before the CR ends without
 * a separator. Both routines walk each part once and allocate nothing.
 */
#ifndef POLYEDIT_STORE_RANGE_TEXT_H
#define POLYEDIT_STORE_RANGE_TEXT_H

#include "windows.h"
#include "control/viewinfo.h"

/* Writes the stream of [start, end) into buffer, NUL-terminated and cut to size bytes
   (NUL included); a coded stream is never cut inside or right after a sequence. 0; 1 when
   size is 0 (nothing written) or a paragraph's bytes cannot be reached (what was gathered
   is NUL-terminated). */
WORD GetRangeText(const ViewInfo FAR* view, TextPos start, TextPos end, WORD size,
                  LPSTR buffer, WORD coded);

/* Plain size of the stream of [start, end) without its NUL; the coded size through
   *codedSize. 0 and 0 for an empty or reversed range. Returns 1 and sets *codedSize to 0
   when a paragraph's bytes cannot be reached (a pair no real range gives). */
DWORD MeasureRange(const ViewInfo FAR* view, TextPos start, TextPos end,
                   DWORD FAR* codedSize);

#endif /* POLYEDIT_STORE_RANGE_TEXT_H */
