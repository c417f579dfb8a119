/*
 * mouse.h - selection with the mouse: presses, double clicks, drags.
 */
#ifndef POLYEDIT_INTERACT_MOUSE_H
#define POLYEDIT_INTERACT_MOUSE_H

#include "control/viewinfo.h"

/* WM_LBUTTONDOWN and WM_LBUTTONDBLCLK (message tells which); keys are the MK_ flags.
   Ignored while the layout is not valid. The parent hears of the press first
   (VPM_CLICK) and may cancel it or move its point; a failed click notifies VN_ERROR, a
   refused word selection VN_BADSEL. A press then runs the drag until the release. */
void HandleButtonDown(HWND hwnd, ViewInfo FAR* view, UINT message, WORD keys, POINT point);
/* WM_MOUSEMOVE: extends the selection while a drag holds the capture. */
void HandleMouseMove(HWND hwnd, ViewInfo FAR* view, WORD keys, POINT point);
/* WM_LBUTTONUP: ends a drag. */
void HandleButtonUp(HWND hwnd, ViewInfo FAR* view);

/* The click itself at a client point: the caret goes to the character under it; a press
   with Shift extends the selection to it (the end the old caret was not on stays), one
   without removes the selection; a double click selects the word unit there.
   RETURNS 0; -2 (VN_ERROR) when the hit-test or the word lookup failed (nothing
   changed); -5 (VN_BADSEL) when the word selection was refused. */
int ClickAt(HWND hwnd, ViewInfo FAR* view, UINT message, POINT point);

#endif /* POLYEDIT_INTERACT_MOUSE_H */
