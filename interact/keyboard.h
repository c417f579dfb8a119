/*
 * keyboard.h - moving the caret with the navigation keys (Page Up ... Down arrow).
 */
#ifndef POLYEDIT_INTERACT_KEYBOARD_H
#define POLYEDIT_INTERACT_KEYBOARD_H

#include "control/viewinfo.h"

/* WM_KEYDOWN with a key of VK_PRIOR ... VK_DOWN; Shift extends the selection.
   RETURNS 0; nonzero on failure (the caller notifies VN_ERROR). */
WORD NavigateKey(HWND hwnd, ViewInfo FAR* view, WORD key);

#endif /* POLYEDIT_INTERACT_KEYBOARD_H */
