/*
 * escape_apply.h - reading and applying escape sequences: the caret's, a selection's, a
 * range's.
 */
#ifndef POLYEDIT_EDIT_ESCAPE_APPLY_H
#define POLYEDIT_EDIT_ESCAPE_APPLY_H

#include "control/viewinfo.h"

struct RangeEscapeInfo;

/* VM_SETESCAPE: without a selection the caret's sequence (which typing uses), with one
   the selection's characters, each replaced sequence with the parent's consent.
   RETURNS 0 (also for a null sequence); -1 when the text limit would be broken; 1 when the
   sequence is malformed (nothing changes) or applying to the selection failed. */
LRESULT HandleSetEscape(HWND hwnd, ViewInfo FAR* view, const BYTE FAR* sequence);
/* VM_GETESCAPE: escLen bytes into buffer: the caret's sequence, or the selection's
   common one as the parent decides. RETURNS 0. */
LRESULT HandleGetEscape(HWND hwnd, ViewInfo FAR* view, BYTE FAR* buffer);
/* VM_SETRANGEESCAPE: applies the sequence to a range of character indexes, removing the
   selection and putting the caret at the range's end. RETURNS 0 (also for a null record);
   -1 when the text limit would be broken; 1 when the sequence is malformed (nothing
   changes), an index is not valid or applying failed. */
LRESULT HandleSetRangeEscape(HWND hwnd, ViewInfo FAR* view, WORD noScroll,
                             const struct RangeEscapeInfo FAR* info);

/* Applies sequence (escLen bytes, well formed, not inside the document) to [start, end)
   paragraph by paragraph, a paragraph's CR included when the range stops just before it;
   marks each paragraph touched for re-wrapping from the range's first column in it,
   notifies VN_CHANGE and brings the screen up to date (RedisplayRange) with lineSnap as
   buffer and the control's geometry. While a full re-layout is due (layoutValid 0) the
   client area is only invalidated. The selection highlight must be off the screen and the
   caret hidden. RETURNS 0; 1 when a paragraph is not in the document, a column lookup or
   a split fails (paragraphs recoded before stay so, nothing notified or repainted) or the
   redisplay fails. */
WORD ApplyEscapeRange(ViewInfo FAR* view, TextPos start, TextPos end, const BYTE FAR* sequence,
                      HWND hwnd, SnapRow FAR* lineSnap, const RECT FAR* textRect,
                      WORD wrapWidth, int16_t lineHeight, WORD pageLines, POINT origin);

#endif /* POLYEDIT_EDIT_ESCAPE_APPLY_H */
