/*
 * range_redisplay.h - bringing the screen up to date after the characters of a range
 * changed their sequences (and so their fonts and widths) but not their number.
 *
 * The caller changes the paragraphs' bytes, leaves them marked (needsWrap) and unwrapped
 * with the window untouched, removes the selection highlight and hides the caret; the
 * line tables then still describe the old layout, which is where the old rows are read.
 */
#ifndef POLYEDIT_DISPLAY_RANGE_REDISPLAY_H
#define POLYEDIT_DISPLAY_RANGE_REDISPLAY_H

#include "control/viewinfo.h"

/* Records the visible rows into buffer (room for pageLines records), lays the window out
   again from its top and repaints the rows that changed for the range [start, end): from
   the range's first row (or the row above, where a word moved up into it) down to the
   first row that is unchanged; rows of the paragraphs after the range that only shifted
   are moved with ScrollDC. Nothing is repainted for a range wholly above the window
   unless the window's first line moved; for one below it, only the bottom rows that took
   text from it. Everything is repainted when the range covers the whole window. Does not
   invert the selection or touch the caret or the scroll bar. RETURNS 0; 1 when a layout
   or a row lookup fails (what was moved or repainted stays). */
WORD RedisplayRange(ViewInfo FAR* view, HWND hwnd, TextPos start, TextPos end,
                    SnapRow FAR* buffer, const RECT FAR* textRect, WORD wrapWidth,
                    int16_t lineHeight, WORD pageLines, POINT origin);

#endif /* POLYEDIT_DISPLAY_RANGE_REDISPLAY_H */
