/*
 * paint.cpp - update regions and painting: InvalidateRect, ValidateRect, GetUpdateRect,
 * UpdateWindow, BeginPaint, EndPaint.
 *
 * A window's update region is an exact list of rectangles (GdiRegion) within its kept
 * area, so unions, scrolled copies and the clip of BeginPaint are exact, not rounded to one
 * rectangle, and each costs in rectangles, not pixels. The erase flag accumulates: one
 * InvalidateRect with erase TRUE makes the next BeginPaint erase the whole update region.
 *
 * BeginPaint hides the window's caret, takes the update region as the DC's clip (so the
 * erase and all painting touch only invalid pixels), validates it, sends WM_ERASEBKGND
 * with the paint DC when an erase is pending, and reports rcPaint = the region's bounding
 * rectangle and fErase = TRUE when the background still needs erasing (WM_ERASEBKGND
 * returned 0). EndPaint deletes the DC and shows the caret again.
 *
 * A region may be kept for a hidden window; the queue makes WM_PAINT only for shown
 * windows, while UpdateWindow paints whatever is invalid.
 */
#include <string.h>

#include <algorithm>
#include <map>
#include <new>

#include "user_paint.h"
#include "user_window.h"

namespace {

struct PaintRecord {
  HWND hwnd;
  bool caretHidden;    /* BeginPaint hid the caret of hwnd */
  unsigned caretGen;   /* the caret that was hidden */
};

std::map<HDC, PaintRecord>& Paints() {
  static std::map<HDC, PaintRecord> paints;
  return paints;
}

/* The part of rect (null = all of the client area) that w keeps pixels for. */
GdiBox KeptPart(const UserWindow* w, const RECT* rect) {
  GdiBox kept = UserKeptArea(w);
  if (!rect)
    return kept;
  return GdiBoxIntersect(kept, GdiBox{rect->left, rect->top, rect->right, rect->bottom});
}

HWND FirstNeedingPaint(HWND hwnd) {
  UserWindow* w = UserWindowFromHandle(hwnd);
  if (!w || !(w->style & WS_VISIBLE))
    return 0;
  if (!w->update.Empty())
    return hwnd;
  for (HWND child : w->children) {
    if (HWND found = FirstNeedingPaint(child))
      return found;
  }
  return 0;
}

} // namespace

void UserInvalidate(UserWindow* w, const RECT* rect, bool erase) {
  GdiBox box = KeptPart(w, rect);
  if (box.Empty())
    return;
  w->update.Add(box);
  if (erase)
    w->erasePending = true;
}

void UserValidate(UserWindow* w, const RECT* rect) {
  if (rect)
    w->update.Remove(KeptPart(w, rect));
  else
    w->update.Clear();
  if (w->update.Empty())
    w->erasePending = false;
}

bool UserUpdateBounds(const UserWindow* w, RECT* bounds) {
  GdiBox box = w->update.Extents();
  SetRect(bounds, box.left, box.top, box.right, box.bottom);
  return !box.Empty();
}

void UserInvalidateTree(HWND hwnd) {
  std::vector<HWND> tree;
  UserCollectTree(hwnd, &tree);
  for (HWND h : tree)
    UserInvalidate(UserWindowFromHandle(h), nullptr, true);
}

HWND UserWindowNeedingPaint(HWND filter) {
  if (filter) {
    UserWindow* w = UserWindowFromHandle(filter);
    return (w && !w->update.Empty() && UserIsShownChain(w)) ? filter : 0;
  }
  for (HWND top : UserTopLevelWindows()) {
    if (HWND found = FirstNeedingPaint(top))
      return found;
  }
  return 0;
}

/* InvalidateRect (USER.125): rect in client coordinates, null = the whole client area;
   hwnd 0 invalidates every window. */
void WINAPI InvalidateRect(HWND hwnd, LPCRECT rect, BOOL erase) {
  if (hwnd == 0) {
    for (HWND top : UserTopLevelWindows()) {
      std::vector<HWND> tree;
      UserCollectTree(top, &tree);
      for (HWND h : tree)
        UserInvalidate(UserWindowFromHandle(h), nullptr, erase != 0);
    }
    return;
  }
  if (UserWindow* w = UserWindowChecked(hwnd, "InvalidateRect"))
    UserInvalidate(w, rect, erase != 0);
}

void WINAPI ValidateRect(HWND hwnd, LPCRECT rect) {
  if (UserWindow* w = UserWindowChecked(hwnd, "ValidateRect"))
    UserValidate(w, rect);
}

/* GetUpdateRect (USER.190): the bounding rectangle of the update region (empty when there
   is none); with erase TRUE a pending erase is done now, through WM_ERASEBKGND with a DC
   clipped to the region. */
BOOL WINAPI GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase) {
  UserWindow* w = UserWindowChecked(hwnd, "GetUpdateRect");
  RECT bounds = {0, 0, 0, 0};
  bool any = w && UserUpdateBounds(w, &bounds);
  if (rect)
    *rect = bounds;
  if (!any || !erase || !w->erasePending)
    return any ? TRUE : FALSE;
  HDC hdc = UserOpenDC(hwnd, &bounds, &w->update, USER_DC_ERASE);
  if (hdc) {
    LRESULT erased = SendMessage(hwnd, WM_ERASEBKGND, hdc, 0);
    UserCloseDC(hdc);
    if (erased && (w = UserWindowFromHandle(hwnd)) != nullptr)
      w->erasePending = false;
  }
  return TRUE;
}

/* UpdateWindow (USER.124): WM_PAINT now when the update region is not empty, then the
   same for each child. */
void WINAPI UpdateWindow(HWND hwnd) {
  UserWindow* w = UserWindowChecked(hwnd, "UpdateWindow");
  if (!w)
    return;
  if (!w->update.Empty())
    SendMessage(hwnd, WM_PAINT, 0, 0);
  if ((w = UserWindowFromHandle(hwnd)) == nullptr)
    return;
  std::vector<HWND> children = w->children;
  for (HWND child : children) {
    if (IsWindow(child))
      UpdateWindow(child);
  }
}

/* BeginPaint (USER.39): the paint DC, or 0 for a bad window or when no DC can be had (the
   region is validated either way, so a failing paint is not repeated forever). */
HDC WINAPI BeginPaint(HWND hwnd, LPPAINTSTRUCT ps) {
  if (!ps)
    return 0;
  memset(ps, 0, sizeof *ps);
  UserWindow* w = UserWindowChecked(hwnd, "BeginPaint");
  if (!w)
    return 0;
  bool hideCaret = UserCaretOwner() == hwnd;
  if (hideCaret)
    HideCaret(hwnd);
  RECT bounds;
  bool any = UserUpdateBounds(w, &bounds);
  GdiRegion region = w->update;
  bool erase = w->erasePending;
  UserValidate(w, nullptr);
  HDC hdc = UserOpenDC(hwnd, &bounds, any ? &region : nullptr, USER_DC_PAINT);
  if (!hdc) {
    if (hideCaret)
      ShowCaret(hwnd);
    return 0;
  }
  try {
    Paints()[hdc] = PaintRecord{hwnd, hideCaret, UserCaretGeneration()};
  } catch (const std::bad_alloc&) {
    UserCloseDC(hdc); /* no memory to record the paint: as if no DC could be had */
    if (hideCaret)
      ShowCaret(hwnd);
    return 0;
  }
  ps->hdc = hdc;
  ps->rcPaint = bounds;
  if (erase)
    ps->fErase = SendMessage(hwnd, WM_ERASEBKGND, hdc, 0) ? FALSE : TRUE;
  return hdc;
}

void WINAPI EndPaint(HWND hwnd, const PAINTSTRUCT FAR* ps) {
  if (!ps || !ps->hdc)
    return;
  auto it = Paints().find(ps->hdc);
  if (it == Paints().end()) {
    UserWarn("EndPaint", "DC 0x%04X does not come from BeginPaint", ps->hdc);
    return;
  }
  PaintRecord rec = it->second;
  Paints().erase(it);
  UserCloseDC(ps->hdc);
  if (rec.hwnd != hwnd)
    UserWarn("EndPaint", "DC 0x%04X belongs to window 0x%04X, not 0x%04X", ps->hdc, rec.hwnd,
             hwnd);
  if (rec.caretHidden && UserCaretGeneration() == rec.caretGen && UserCaretOwner() == rec.hwnd)
    ShowCaret(rec.hwnd);
}
