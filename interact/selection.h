/*
 * selection.h - reporting and setting the selection by character index.
 */
#ifndef POLYEDIT_INTERACT_SELECTION_H
#define POLYEDIT_INTERACT_SELECTION_H

#include "control/viewinfo.h"

/* VM_GETSEL: start index in the low word, end index in the high word; 0 when either is 0. */
LRESULT HandleGetSel(HWND hwnd, ViewInfo FAR* view);
/* VM_SETSEL: noScroll 0 scrolls the caret into view. RETURNS 0; 1 when an index is not
   valid or the highlight failed. */
LRESULT HandleSetSel(HWND hwnd, ViewInfo FAR* view, WORD noScroll, WORD startIndex,
                     WORD endIndex);

/* Positions of the index pair, in order: start 0 gives the caret's effective position
   twice; end 0 runs from start to the document's final CR. RETURNS 0; 1 when an index lies
   beyond the text (the positions are then untouched). */
WORD IndexRangeToPositions(const ViewInfo FAR* view, WORD startIndex, WORD endIndex,
                           TextPos FAR* first, TextPos FAR* second);

/* Brings the caret's effective position into the view when it is outside, then asks for
   the scroll bar to be updated and the client area repainted. RETURNS 0; 1 when the view
   cannot be laid out. */
WORD ScrollCaretIntoView(ViewInfo FAR* view, HWND hwnd);

#endif /* POLYEDIT_INTERACT_SELECTION_H */
