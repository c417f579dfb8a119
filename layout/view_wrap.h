/*
 * view_wrap.h - wrapping one paragraph of the document for the view, when it is marked.
 */
#ifndef POLYEDIT_LAYOUT_VIEW_WRAP_H
#define POLYEDIT_LAYOUT_VIEW_WRAP_H

#include "windows.h"
#include "control/viewinfo.h"

/* Re-wraps paragraph n (1..count) in hdc when its needsWrap is nonzero. RETURNS 0 when the
   paragraph is current, 1 when it names no paragraph, no DC was had or wrapping failed. */
WORD WrapIfMarked(ViewInfo FAR* view, HWND hwnd, HDC hdc, WORD n, WORD wrapWidth);

#endif /* POLYEDIT_LAYOUT_VIEW_WRAP_H */
