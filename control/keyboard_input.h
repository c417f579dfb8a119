/*
 * keyboard_input.h - the keyboard as the control sees it: the key map of WM_KEYDOWN
 * (editing shortcuts, Delete, navigation), the filtering of WM_CHAR before text is typed,
 * and Alt+Backspace as WM_SYSCHAR.
 */
#ifndef POLYEDIT_CONTROL_KEYBOARD_INPUT_H
#define POLYEDIT_CONTROL_KEYBOARD_INPUT_H

#include "control/viewinfo.h"

/* WM_KEYDOWN. RETURNS 0. */
LRESULT HandleKeyDown(HWND hwnd, ViewInfo FAR* view, WORD key);
/* WM_CHAR: character and repeat count (the low word of lParam). RETURNS 0. */
LRESULT HandleChar(HWND hwnd, ViewInfo FAR* view, WORD character, WORD repeat);
/* WM_SYSCHAR: RETURNS 0 when it was Alt+Backspace with the editing shortcuts on;
   everything else goes to DefWindowProc. */
LRESULT HandleSysChar(HWND hwnd, ViewInfo FAR* view, WPARAM wParam, LPARAM lParam);

#endif /* POLYEDIT_CONTROL_KEYBOARD_INPUT_H */
