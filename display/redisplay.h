/*
 * redisplay.h - bringing the screen up to date after an edit: the rows that only moved are
 * moved (ScrollDC, ScrollWindow), and only the rows whose content changed are erased and
 * drawn again.
 *
 * An edit first records the visible rows (SnapshotViewLines) while the window and every
 * visible line still describe the old text, removes the selection highlight, changes the
 * document leaving the changed paragraphs marked (needsWrap) and unwrapped with viewTop and
 * viewBottom untouched, hides the caret, and then calls RedisplayEdit with the EditExtent
 * the store filled in. Afterwards it places and shows the caret and sets layoutValid.
 */
#ifndef POLYEDIT_DISPLAY_REDISPLAY_H
#define POLYEDIT_DISPLAY_REDISPLAY_H

#include "control/viewinfo.h"

/* Writes one SnapRow (paragraph, first column, chars) per visible row into buffer, which
   has room for pageLines records; a row whose lookup fails is written as zeros, which no
   row matches. RETURNS the number of records written (viewLines). */
WORD SnapshotViewLines(const ViewInfo FAR* view, SnapRow FAR* buffer);

/* Re-lays the window after an edit described by extent (inserted 1 after an insertion, 0
   after a deletion) and repaints what changed, comparing the new rows with the snapshot in
   buffer. textRect, wrapWidth, lineHeight, pageLines and origin (leftMargin, topMargin) are
   the control's. The scroll bar is brought up to date (VM_UPDATESCROLL) only when the
   window moved; VN_UPDATE is notified whenever something was repainted. Leaves the window
   laid out. While a full re-layout is pending (layoutValid 0) no old row is trusted: the
   window is laid out anew from viewTop, the edit's end brought into view, layoutValid set
   and everything repainted. Does not touch the caret or the selection.
   RETURNS 0; 1 when a layout or a line lookup fails (what was scrolled or repainted
   stays; the caller reports VN_ERROR). */
WORD RedisplayEdit(ViewInfo FAR* view, HWND hwnd, const EditExtent FAR* extent,
                   const SnapRow FAR* buffer, const RECT FAR* textRect, WORD wrapWidth,
                   int16_t lineHeight, WORD pageLines, POINT origin, WORD inserted);

#endif /* POLYEDIT_DISPLAY_REDISPLAY_H */
