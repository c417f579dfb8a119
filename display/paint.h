/*
 * paint.h - drawing the control's visible lines on WM_PAINT.
 */
#ifndef POLYEDIT_DISPLAY_PAINT_H
#define POLYEDIT_DISPLAY_PAINT_H

#include "control/viewinfo.h"

/* The body of WM_PAINT, between BeginPaint/SaveDC and RestoreDC/EndPaint: lays the view
   out anew when layoutValid is 0, draws the lines that meet the paint rectangle and
   inverts the selection again. RETURNS 0; 1 on failure (the caller notifies VN_ERROR). */
WORD PaintControl(HWND hwnd, ViewInfo FAR* view, const PAINTSTRUCT FAR* ps);

/* Called where the layout is made due (WM_SIZE, VM_SETTEXT, VM_SETFONT): when none of the
   window's pixels can be painted, no WM_PAINT will come to lay it out, so it is laid out
   now (layoutValid 1), as a paint would; otherwise nothing happens and the next paint
   does it. A control never sized (pageLines 0) has no lines: its layout is valid and
   empty. RETURNS 0; 1 when the layout fails (the caller notifies VN_ERROR). */
WORD SettleLayout(HWND hwnd, ViewInfo FAR* view);

#endif /* POLYEDIT_DISPLAY_PAINT_H */
