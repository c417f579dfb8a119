/*
 * escape_apply.h - reading and applying escape sequences: the caret's, a selection's, a
 * range's.
 */
#ifndef POLYEDIT_EDIT_ESCAPE_APPLY_H
#define POLYEDIT_EDIT_ESCAPE_APPLY_H

#include "control/viewinfo.h"

struct RangeEscapeInfo;

/* VM_SETESCAPE: RETURNS 0 (also for a null sequence); -1 when the text limit would be
   broken; 1 when applying to the selection failed. */
LRESULT HandleSetEscape(HWND hwnd, ViewInfo FAR* view, const BYTE FAR* sequence);
/* VM_GETESCAPE: escLen bytes into buffer. RETURNS 0. */
LRESULT HandleGetEscape(HWND hwnd, ViewInfo FAR* view, BYTE FAR* buffer);
/* VM_SETRANGEESCAPE: RETURNS 0 (also for a null record); -1 when the text limit would be
   broken; 1 when an index is not valid or applying failed. */
LRESULT HandleSetRangeEscape(HWND hwnd, ViewInfo FAR* view, WORD noScroll,
                             const struct RangeEscapeInfo FAR* info);

#endif /* POLYEDIT_EDIT_ESCAPE_APPLY_H */
