/*
 * highlight.h - the selection highlight: an XOR inversion laid over drawn text, so showing
 * and removing a range are the same operation.
 *
 * Invariant: while sel.active is 1, sel.start < sel.end and exactly the characters of
 * [start, end) that lie in the view are inverted on the screen. A paragraph's closing CR
 * is never inverted. Every change inverts exactly the difference between the old and the
 * new range.
 */
#ifndef POLYEDIT_INTERACT_HIGHLIGHT_H
#define POLYEDIT_INTERACT_HIGHLIGHT_H

#include "control/viewinfo.h"

/* Inverts the visible part of [from, to) (from < to) in hdc, line by line, lineHeight
   pixels high. RETURNS 0; 1 when a line lookup fails (lines already inverted stay). */
WORD InvertRange(HWND hwnd, HDC hdc, const ViewInfo FAR* view, TextPos from, TextPos to,
                 int16_t lineHeight);

/* Makes [start, end) (start < end) the highlighted range: a range equal to the current
   one removes the highlight (active 0, start and end 0); one sharing an end with it
   inverts only the difference; any other replaces it. RETURNS the inversion's status;
   sel is updated either way. */
WORD SetHighlight(HWND hwnd, ViewInfo FAR* view, TextPos start, TextPos end);

/* After a Shift move or a drag (key VK_PRIOR ... VK_DOWN, other keys do nothing): the new
   selection runs from the anchor - the end of the old selection the old caret did not
   stand on, or the old caret itself - to the caret. Moving back onto the anchor removes
   the selection. RETURNS SetHighlight's status, or 0 when nothing changed. */
WORD ExtendSelection(HWND hwnd, ViewInfo FAR* view, WORD key, const CaretInfo FAR* oldCaret,
                     const SelRange FAR* oldSel);

#endif /* POLYEDIT_INTERACT_HIGHLIGHT_H */
