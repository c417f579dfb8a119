/*
 * repaint_rows.h - erasing and redrawing a band of rows at once, outside WM_PAINT.
 */
#ifndef POLYEDIT_DISPLAY_REPAINT_ROWS_H
#define POLYEDIT_DISPLAY_REPAINT_ROWS_H

#include "control/viewinfo.h"

/* Erases rows first..last of the view (from 1) in the window colour and draws their lines
   again, with the ruled lines when they are on. With partial nonzero and pos on row first,
   that row is erased only from pos's character rightwards. rect is the text rectangle,
   xLimit the left margin and top the top margin. Notifies VN_UPDATE when all was drawn.
   Does not invert the selection. RETURNS 0; 1 when the brush cannot be had (nothing is
   drawn) or drawing fails. */
WORD RepaintRows(const ViewInfo FAR* view, HWND hwnd, WORD first, WORD last,
                 int16_t lineHeight, TextPos pos, const RECT FAR* rect, int16_t xLimit,
                 int16_t top, WORD partial);

#endif /* POLYEDIT_DISPLAY_REPAINT_ROWS_H */
