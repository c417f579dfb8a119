/*
 * user_paint.h - update regions, the display DCs USER hands out, and the caret overlay,
 * as USER's files share them.
 *
 * The update region is a list of rectangles (GdiRegion) within the window's kept area
 * (see UserWindow). Rectangles given here are client coordinates, clipped to the kept
 * area: what can never be seen never needs painting.
 */
#ifndef WIN16_USER_PAINT_H
#define WIN16_USER_PAINT_H

#include "user_window.h"
#include "windows.h"

/* ---- update region (paint.cpp) ---- */
/* Adds rect (null = the whole client area) to the update region; erase accumulates. */
void UserInvalidate(UserWindow* w, const RECT* rect, bool erase);
/* Removes rect (null = all) from the update region; an empty region needs no erase. */
void UserValidate(UserWindow* w, const RECT* rect);
/* Bounding rectangle of the update region; false (and an empty rectangle) when empty. */
bool UserUpdateBounds(const UserWindow* w, RECT* bounds);
/* Invalidates w and every descendant whole, with erase (a window just shown). */
void UserInvalidateTree(HWND hwnd);
/* The first shown window, parents before children, whose update region is not empty;
   with filter nonzero only that window is considered. 0 when none. */
HWND UserWindowNeedingPaint(HWND filter);

/* ---- display DCs (window_dc.cpp) ---- */
enum UserDCKind { USER_DC_COMMON = 1, USER_DC_PAINT, USER_DC_ERASE };
/* A display DC on hwnd's client area, clipped to clip and, when region is not null, to
   that region (copied). Recorded so that ReleaseDC and EndPaint know it. 0 on failure. */
HDC UserOpenDC(HWND hwnd, const RECT* clip, const GdiRegion* region, UserDCKind kind);
/* The kind of a DC opened by UserOpenDC, or 0 when hdc is not one. */
int UserDCKindOf(HDC hdc);
/* Deletes a DC opened by UserOpenDC; false when hdc is not one. */
bool UserCloseDC(HDC hdc);

/* ---- caret overlay (caret.cpp) ---- */
/* The caret's owner, or 0 when there is no caret. */
HWND UserCaretOwner(void);
/* Counts changes of caret: a caret created later has a larger number. */
unsigned UserCaretGeneration(void);
/* The caret as a picture draws it: false when there is none or it is hidden. rect is in
   the owner's client coordinates; grey = every other pixel. */
bool UserCaretOverlay(HWND* owner, RECT* rect, bool* grey);
/* Counts every change of the caret that a screen shows (creation, destruction, hiding,
   showing, moving): a blinking caret starts a new blink, shown, at each. */
unsigned UserCaretChanges(void);
/* Moves the caret by (dx, dy) when it belongs to hwnd and its position lies in rect. */
void UserCaretScroll(HWND hwnd, int dx, int dy, const RECT* rect);
/* Destroys the caret when it belongs to hwnd (the window is being destroyed). */
void UserCaretForget(HWND hwnd);

#endif /* WIN16_USER_PAINT_H */
