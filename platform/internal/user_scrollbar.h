/*
 * user_scrollbar.h - the parts of a window's own scroll bar, as pictures draw them and the
 * mouse finds them, and the tracking of a press on a bar.
 *
 * Along the bar: an arrow box at each end, the track between them, and in the track a square
 * thumb (as thick as the bar) placed by the position within the range. A bar too short for
 * its arrows and thumb has no thumb.
 */
#ifndef WIN16_USER_SCROLLBAR_H
#define WIN16_USER_SCROLLBAR_H

#include "user_window.h"
#include "windows.h"

struct UserBarLayout {
  RECT bar;       /* the whole bar, in the window's own coordinates (0, 0 = its corner) */
  bool vertical;
  int length;     /* along the bar, in pixels */
  int thick;      /* across it */
  int arrow;      /* length of each arrow box */
  int track;      /* room the thumb moves in: length - 2 * arrow - thick; < 0 = no thumb */
  int thumbStart; /* offset of the thumb along the bar, from its start */
};

/* The layout of w's bar (SB_HORZ or SB_VERT); false when the bar is not shown. */
bool UserScrollBarLayout(const UserWindow* w, int bar, UserBarLayout* layout);

/* DefWindowProc's answer to WM_NCLBUTTONDOWN on a scroll bar (hit HTVSCROLL or HTHSCROLL,
   point in screen coordinates): sends WM_VSCROLL or WM_HSCROLL for the part pressed,
   repeats arrows and page areas while the button is held, drags the thumb (SB_THUMBTRACK,
   then SB_THUMBPOSITION), and ends with SB_ENDSCROLL when the button is released. */
void UserTrackScrollBar(HWND hwnd, int hit, POINT screen);

#endif /* WIN16_USER_SCROLLBAR_H */
