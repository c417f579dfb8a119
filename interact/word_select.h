/*
 * word_select.h - the word unit under the caret, and selecting it after a double click
 * with the parent's consent.
 */
#ifndef POLYEDIT_INTERACT_WORD_SELECT_H
#define POLYEDIT_INTERACT_WORD_SELECT_H

#include "control/viewinfo.h"

/* First and last column (both inclusive) of the word unit holding the character at
   caret's pos: a word with the blanks after it, or on a blank the word before it with
   the whole run of blanks. Both 0 when there is none (pos is the paragraph's CR).
   RETURNS 0; 1 when the column or the unit's start cannot be found (columns untouched). */
WORD WordAtCaret(const ViewInfo FAR* view, const CaretInfo FAR* caret, WORD FAR* firstColumn,
                 WORD FAR* lastColumn);

/* After a double click has set the caret: offers the word unit under it to the parent
   (VPM_WORDSELECT, which may rewrite both indexes) and selects what the parent left with
   VM_SETSEL. Without a unit only the caret is placed. RETURNS 0; -2 (VN_ERROR) when the
   unit cannot be found; -5 (VN_BADSEL) when VM_SETSEL refused the range. */
int SelectWordAtCaret(HWND hwnd, ViewInfo FAR* view);

#endif /* POLYEDIT_INTERACT_WORD_SELECT_H */
