/*
 * edit_display.h - the end of every edit command: the screen brought up to date from the
 * snapshot taken before the change, with the caret hidden meanwhile and placed again.
 */
#ifndef POLYEDIT_EDIT_EDIT_DISPLAY_H
#define POLYEDIT_EDIT_EDIT_DISPLAY_H

#include "control/viewinfo.h"

/* HideCaret, RedisplayEdit of extent against lineSnap (inserted 1 after an insertion, 0
   after a deletion), PlaceCaret, ShowCaret; layoutValid 1 when that succeeded. A failed
   redisplay leaves the whole control invalid with a full re-layout due at the next
   paint, so no stale row stays on the screen. RETURNS 0; VN_ERROR when the redisplay failed. */
int ShowEdit(HWND hwnd, ViewInfo FAR* view, const EditExtent FAR* extent, WORD inserted);

#endif /* POLYEDIT_EDIT_EDIT_DISPLAY_H */
