/*
 * draw_lines.h - drawing display lines run by run in the fonts the parent selects.
 *
 * Text is drawn transparent in the window-text colour; erasing is the background's and
 * RepaintRows' business. A line is drawn from its first character: the font of the
 * sequence in effect there is requested first, then the font of every sequence met, and
 * tab stops fall every tabWidth pixels from the line's start - exactly as the line was
 * measured. The closing CR of a paragraph is never drawn.
 */
#ifndef POLYEDIT_DISPLAY_DRAW_LINES_H
#define POLYEDIT_DISPLAY_DRAW_LINES_H

#include "control/viewinfo.h"
#include "store/paragraph.h"

/* Draws the visible lines that meet rect (client coordinates) into hdc. Rows wholly above
   rect are skipped; the walk stops at the first row below it. RETURNS 0; 1 when a line
   lookup fails or a line's columns do not map to bytes (rows drawn before stay). */
WORD DrawViewLines(const ViewInfo FAR* view, HWND hwnd, HDC hdc, const RECT FAR* rect,
                   int16_t lineHeight);

/* Draws chars characters of paragraph from firstColumn at (*x, y) and advances *x by the
   width drawn. screen nonzero asks the parent for fonts with VPM_SELECTFONT, 0 (printing)
   with VPM_SELECTPRINTFONT; none with escLen 0. RETURNS 0; 1 when the columns do not map
   to bytes. */
WORD DrawLine(HWND hwnd, HDC hdc, int16_t FAR* x, int16_t y, const Paragraph FAR* paragraph,
              WORD firstColumn, WORD chars, BYTE escChar, WORD escLen, WORD tabWidth,
              WORD screen);

#endif /* POLYEDIT_DISPLAY_DRAW_LINES_H */
