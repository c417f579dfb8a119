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

#endif /* POLYEDIT_DISPLAY_PAINT_H */
