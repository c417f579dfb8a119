/*
 * caret.h - the system caret of a control that has the focus.
 */
#ifndef POLYEDIT_INTERACT_CARET_H
#define POLYEDIT_INTERACT_CARET_H

#include "control/viewinfo.h"

/* WM_SETFOCUS: creates the caret (grey in read-only mode), places and shows it. The view
   may be null (no instance record): nothing is created then. */
void CaretGainFocus(HWND hwnd, ViewInfo FAR* view);
/* WM_KILLFOCUS: hides and destroys the caret. The view may be null. */
void CaretLoseFocus(HWND hwnd, ViewInfo FAR* view);
/* Moves the system caret to the caret position. */
void PlaceCaret(HWND hwnd, ViewInfo FAR* view);

#endif /* POLYEDIT_INTERACT_CARET_H */
