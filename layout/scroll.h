/*
 * scroll.h - vertical scrolling by display lines, with a scroll bar of range 0 ... 100.
 */
#ifndef POLYEDIT_LAYOUT_SCROLL_H
#define POLYEDIT_LAYOUT_SCROLL_H

#include "control/viewinfo.h"

/* The body of WM_VSCROLL: code is wParam, position the low word of lParam.
   RETURNS 0 (done or nothing to do); 1 on failure (the caller notifies VN_ERROR). */
WORD ScrollView(HWND hwnd, ViewInfo FAR* view, WORD code, WORD position);
/* The body of VM_UPDATESCROLL: brings the thumb up to date. */
void UpdateScroll(HWND hwnd, ViewInfo FAR* view);

#endif /* POLYEDIT_LAYOUT_SCROLL_H */
