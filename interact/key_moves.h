/*
 * key_moves.h - where each navigation key takes the caret: the working values of one key
 * press and the routine of each group of keys that fills them in.
 *
 * Every routine starts from the working values as MoveCaretByKey sets them up and changes
 * newPos (and newAtLineEnd, relayout) only; the caret itself is stored by the caller once
 * the move has succeeded. A routine that finds nothing to move leaves newPos as it is.
 */
#ifndef POLYEDIT_INTERACT_KEY_MOVES_H
#define POLYEDIT_INTERACT_KEY_MOVES_H

#include "control/viewinfo.h"

#pragma pack(push, 2)
typedef struct KeyMove {
  TextPos oldPos;    /* the caret's pos as stored */
  TextPos newPos;    /* where the caret goes; the caret's effective position at first */
  WORD newAtLineEnd; /* 1 only after End on a line that is not its paragraph's last */
  WORD relayout;     /* 1: lay the window out around newPos before storing it */
  WORD ctrl;         /* 1 while Ctrl is down */
} KeyMove;
#pragma pack(pop)

/* Sends WM_VSCROLL with code to the control itself, the thumb position in the low word
   of lParam, as the scroll bar would. The reply is not examined. */
void SendScrollToSelf(HWND hwnd, WORD code);

/* Page Up (VK_PRIOR) and Page Down (VK_NEXT), Ctrl ignored: scrolls the window by a page
   and puts the caret on the same screen row (row 1 when it was outside the window), at
   the same offset in its line, clamped to the line's last character.
   RETURNS 0; 1 when a line lookup fails, the scrolled window's row included. */
WORD MovePage(ViewInfo FAR* view, HWND hwnd, WORD key, KeyMove FAR* move);

/* Home and End: the ends of the old position's display line (End stops after a wrapped
   line's last character, before a paragraph's CR); with Ctrl the document's start and its
   final CR. relayout is set when the new position lies outside the window.
   RETURNS 0; 1 when the old position's line cannot be found. */
WORD MoveLineEnd(const ViewInfo FAR* view, WORD key, KeyMove FAR* move);

/* Left and Right: one character, across a paragraph break onto the CR before it or the
   column after it; with Ctrl to the start of the word before (Left) or of the word after
   the caret's (Right). At the document's start (Left) or final CR (Right) nothing moves.
   RETURNS 0; 1 when a word step cannot find its bytes. */
WORD MoveLeft(const ViewInfo FAR* view, KeyMove FAR* move);
WORD MoveRight(const ViewInfo FAR* view, KeyMove FAR* move);

/* Up and Down, Ctrl ignored: to the neighbouring display line at the same character
   offset, clamped to that line's last character. Nothing moves on the document's first
   (Up) or last (Down) line.
   RETURNS 0; 1 when a line lookup fails. */
WORD MoveVertical(const ViewInfo FAR* view, WORD key, KeyMove FAR* move);

#endif /* POLYEDIT_INTERACT_KEY_MOVES_H */
