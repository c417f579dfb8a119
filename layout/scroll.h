/*
 * scroll.h - vertical scrolling by display lines, with a scroll bar of the fixed range
 * 0 ... 100 whose thumb shows where the window's first line lies in the document.
 *
 * Line numbers count display lines through the whole document from 1: the first line of
 * paragraph p is 1 + the lines of paragraphs 1 ... p - 1. Counting them (TotalLines) is the
 * one place where every paragraph still marked for re-wrapping gets wrapped.
 */
#ifndef POLYEDIT_LAYOUT_SCROLL_H
#define POLYEDIT_LAYOUT_SCROLL_H

#include "control/viewinfo.h"

/* Display lines of the whole document, after wrapping every marked paragraph. A paragraph
   whose wrap fails counts the lines of its last successful wrap (none when it never had
   one). */
WORD TotalLines(ViewInfo FAR* view, HWND hwnd, WORD wrapWidth);

/* Line number of viewTop's line, from the line tables as they stand; a viewTop whose
   column no line holds adds nothing for its own paragraph. */
WORD TopLineNumber(const ViewInfo FAR* view);

/* Paragraph and first column of display line `line` (0 = the document's last line).
   RETURNS 0 with *para and *column set; 1 when the line lies beyond the document or its
   paragraph cannot be wrapped or looked up (the out-parameters are then untouched). */
WORD LineToPos(ViewInfo FAR* view, HWND hwnd, WORD line, WORD wrapWidth, WORD FAR* para,
               WORD FAR* column);

/* The body of WM_VSCROLL: code is wParam, position the low word of lParam. Line and page
   steps move the pixels that stay visible and repaint the uncovered rows; a thumb drop and
   a page up that reaches the document's start repaint the whole client area. The thumb is
   brought up to date afterwards. A document of one line, a refused step (already at that
   end, a drop at the current thumb) and codes without a move (SB_THUMBTRACK,
   SB_ENDSCROLL) do nothing. During a drag selection the selection is extended to the point
   under the cursor first.
   RETURNS 0 (done or nothing to do); 1 when the layout fails or a dropped thumb names no
   line (the caller notifies VN_ERROR; nothing is scrolled or repainted then). */
WORD ScrollView(HWND hwnd, ViewInfo FAR* view, WORD code, WORD position);

/* The body of VM_UPDATESCROLL: sets the thumb to where the window's first line lies. */
void UpdateScroll(HWND hwnd, ViewInfo FAR* view);

#endif /* POLYEDIT_LAYOUT_SCROLL_H */
