/*
 * instance.h - the control's instance record: building it on WM_CREATE, tearing it down on
 * WM_DESTROY, and finding it from the window.
 *
 * Invariant: the window words hold the record's handle and pointer exactly while the
 * record exists and its document is built and locked; a handler that finds no pointer
 * leaves the message to DefWindowProc.
 */
#ifndef POLYEDIT_CONTROL_INSTANCE_H
#define POLYEDIT_CONTROL_INSTANCE_H

#include "windows.h"
#include "control/viewinfo.h"

/* The window's instance record, or null before WM_CREATE built it and after WM_DESTROY. */
ViewInfo FAR* GetViewInfo(HWND hwnd);

/* Builds the instance record from the creation record (or null) and stores it in the
   window words. RETURNS 0; nonzero when there is no creation record, maxText is 0, escLen
   is nonzero without a well-formed default sequence (IsWellFormedEscape), or memory, a
   DC or the document cannot be had.
   On failure nothing stays allocated and the window words stay 0. */
WORD CreateControl(HWND hwnd, const ViewCreateParams FAR* params);

/* Frees everything the instance record owns, then the record, and clears the window
   words. Does nothing when the window has no record (so running it twice is harmless). */
void DestroyControl(HWND hwnd);

/* The ruled-line pen of the window's control; 0 without an instance record. */
HPEN GetRulePen(HWND hwnd);

/* 1 when amount more bytes keep the text below the control's maximum length: the text
   length (WM_GETTEXTLENGTH sent to the control) plus amount, in 32 bits, is nonzero,
   below 65,536 and at most maxText - 1. Else 0. */
WORD FitsTextLimit(HWND hwnd, const ViewInfo FAR* view, DWORD amount);

#endif /* POLYEDIT_CONTROL_INSTANCE_H */
