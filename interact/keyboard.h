/*
 * keyboard.h - moving the caret with the navigation keys (Page Up ... Down arrow).
 *
 * Moves go by display lines as the text is wrapped on the screen. Nothing is remembered
 * between presses: every press starts from the caret's effective position with atLineEnd
 * cleared, and only End on a line that is not its paragraph's last sets it again. The
 * text never changes, so navigation works in read-only mode too.
 */
#ifndef POLYEDIT_INTERACT_KEYBOARD_H
#define POLYEDIT_INTERACT_KEYBOARD_H

#include "control/viewinfo.h"

/* WM_KEYDOWN with a key of VK_PRIOR ... VK_DOWN: without Shift a selection is dropped
   first, with Shift the selection is extended from its anchor to the moved caret; the
   caret is placed afterwards.
   RETURNS 0; nonzero when the move failed (the caret then keeps its place and the caller
   notifies VN_ERROR). */
WORD NavigateKey(HWND hwnd, ViewInfo FAR* view, WORD key);

/* Moves caret (the control's CaretInfo) for key, Ctrl read from the keyboard state. The
   page keys scroll the window by a page and keep the caret's screen row; an arrow that
   leaves the window scrolls it by one line; Home, End, Ctrl+Home, Ctrl+End and an arrow
   from a caret outside the window lay the window out around the new position, invalidate
   the client area and send VM_UPDATESCROLL.
   RETURNS 0 (moved, or nothing to do); 1 when a line lookup, a word step or the layout
   fails - the caret is then untouched, though a scroll already sent has happened. */
WORD MoveCaretByKey(ViewInfo FAR* view, HWND hwnd, WORD key, CaretInfo FAR* caret,
                    WORD wrapWidth, WORD pageLines, int16_t lineHeight);

#endif /* POLYEDIT_INTERACT_KEYBOARD_H */
