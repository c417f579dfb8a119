/*
 * clipboard.h - cut, copy and paste, as plain text and in the control's private format.
 */
#ifndef POLYEDIT_EDIT_CLIPBOARD_H
#define POLYEDIT_EDIT_CLIPBOARD_H

#include "control/viewinfo.h"

/* VM_CUT, VM_COPY, VM_PASTE: RETURNS 0; 1 or -1 on failure. */
LRESULT HandleCut(HWND hwnd, ViewInfo FAR* view);
LRESULT HandleCopy(HWND hwnd, ViewInfo FAR* view);
LRESULT HandlePaste(HWND hwnd, ViewInfo FAR* view);

#endif /* POLYEDIT_EDIT_CLIPBOARD_H */
