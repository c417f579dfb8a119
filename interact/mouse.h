/*
 * mouse.h - selection with the mouse: presses, double clicks, drags.
 */
#ifndef POLYEDIT_INTERACT_MOUSE_H
#define POLYEDIT_INTERACT_MOUSE_H

#include "control/viewinfo.h"

/* WM_LBUTTONDOWN and WM_LBUTTONDBLCLK (message tells which); keys are the MK_ flags. */
void HandleButtonDown(HWND hwnd, ViewInfo FAR* view, UINT message, WORD keys, POINT point);
/* WM_MOUSEMOVE: extends the selection while a drag holds the capture. */
void HandleMouseMove(HWND hwnd, ViewInfo FAR* view, WORD keys, POINT point);
/* WM_LBUTTONUP: ends a drag. */
void HandleButtonUp(HWND hwnd, ViewInfo FAR* view);

#endif /* POLYEDIT_INTERACT_MOUSE_H */
