/*
 * parent_protocol.h - how the control talks to its parent window: notifications (WM_COMMAND
 * with the control's ID and a VN_ code; the reply is ignored), font requests with a screen
 * DC, and the one pair of routines through which such a DC is obtained and released.
 *
 * Invariant: every screen DC handed to the parent with VPM_SELECTFONT comes from
 * GetViewDC and goes back through ReleaseViewDC, so a font the parent selects never
 * outlives the operation that asked for it.
 */
#ifndef POLYEDIT_CONTROL_PARENT_PROTOCOL_H
#define POLYEDIT_CONTROL_PARENT_PROTOCOL_H

#include "windows.h"

/* GetDC, then SaveDC when a DC was had. RETURNS the DC, or 0 when none could be had. */
HDC GetViewDC(HWND hwnd);

/* RestoreDC (hdc, -1), undoing every font the parent selected, then ReleaseDC.
   A DC of 0 is ignored. */
void ReleaseViewDC(HWND hwnd, HDC hdc);

/* Sends WM_COMMAND (control ID, hwnd | code << 16) to the parent; the reply is ignored. */
void NotifyParent(HWND hwnd, int code);

/* Asks the parent to select the font of an escape sequence into a screen DC
   (VPM_SELECTFONT). Callers skip it when the control has no escape sequences. */
void RequestScreenFont(HWND hwnd, HDC hdc, const BYTE FAR* sequence);

/* VPM_ESCAPECHANGE with an EscapeChangeInfo on the stack: may newEsc replace oldEsc?
   RETURNS the parent's answer: 0 = replace, anything else = keep. */
LRESULT AskEscapeChange(HWND hwnd, const BYTE FAR* oldEsc, const BYTE FAR* newEsc);

/* VPM_ESCAPEMIX with an EscapeMixInfo on the stack: current is the result gathered so far
   (the parent may rewrite it), other a differing sequence. RETURNS the parent's answer:
   above 0 go on, 0 no common sequence, below 0 stop with current as it is. */
LRESULT AskEscapeMix(HWND hwnd, BYTE FAR* current, const BYTE FAR* other);

#endif /* POLYEDIT_CONTROL_PARENT_PROTOCOL_H */
