/*
 * frame_messages.h - the standard window messages the control frame handles itself or
 * wraps around the part that owns their behaviour: creation, size, focus, paint, scroll,
 * dialog codes and the cursor.
 */
#ifndef POLYEDIT_CONTROL_FRAME_MESSAGES_H
#define POLYEDIT_CONTROL_FRAME_MESSAGES_H

#include "control/viewinfo.h"

/* WM_CREATE: the instance record from lpCreateParams, then the scroll bar at 0 of
   0 ... 100. RETURNS 0; -1 when the control cannot be created. */
LRESULT HandleCreate(HWND hwnd, const CREATESTRUCT FAR* create);
/* WM_SIZE: geometry from the new client size. RETURNS 0. */
LRESULT HandleSize(HWND hwnd, ViewInfo FAR* view, WORD type, WORD width, WORD height);
/* WM_SETFOCUS, WM_KILLFOCUS: the caret, then VN_SETFOCUS / VN_KILLFOCUS. The view may be
   null (no instance record). RETURNS 0. */
LRESULT HandleSetFocus(HWND hwnd, ViewInfo FAR* view);
LRESULT HandleKillFocus(HWND hwnd, ViewInfo FAR* view);
/* WM_PAINT: paints between BeginPaint and EndPaint with the DC saved and restored around
   the painting; a failure is notified as VN_ERROR. RETURNS 0. */
LRESULT HandlePaint(HWND hwnd, ViewInfo FAR* view);
/* WM_VSCROLL: VN_VSCROLL, then the scroll; a failure is notified as VN_ERROR. */
LRESULT HandleVScroll(HWND hwnd, ViewInfo FAR* view, WORD code, WORD position);
/* WM_GETDLGCODE: arrows and characters in read-only mode, else all keys. */
LRESULT HandleGetDlgCode(const ViewInfo FAR* view);
/* WM_SETCURSOR: over the client area, the hand in read-only mode, else the I-beam
   (RETURNS 1); other hit-test codes go to DefWindowProc. */
LRESULT HandleSetCursor(HWND hwnd, ViewInfo FAR* view, WPARAM wParam, LPARAM lParam);

#endif /* POLYEDIT_CONTROL_FRAME_MESSAGES_H */
