/*
 * drag_loop.h - the nested message loop of a mouse drag, with auto-scroll.
 */
#ifndef POLYEDIT_INTERACT_DRAG_LOOP_H
#define POLYEDIT_INTERACT_DRAG_LOOP_H

#include "windows.h"

/* Time after the press (or after a WM_VSCROLL taken off the queue) before auto-scroll
   starts, in milliseconds. */
enum { DRAG_SCROLL_DELAY_MS = 250 };

/* Dispatches every message of the thread until a WM_LBUTTONUP has been taken off the
   queue. Once DRAG_SCROLL_DELAY_MS have passed, every pass with the cursor above the top
   margin band (textOrigin.y pixels inside the client area) sends hwnd WM_VSCROLL
   SB_LINEUP, below the bottom band SB_LINEDOWN. Polls without waiting. */
void DragLoop(HWND hwnd, POINT textOrigin);

#endif /* POLYEDIT_INTERACT_DRAG_LOOP_H */
