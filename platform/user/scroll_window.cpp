/*
 * scroll_window.cpp - ScrollWindow: moving a window's pixels and its update region.
 *
 * The area that scrolls is the scroll rectangle (null = the client area) within the clip
 * rectangle (null = the client area). Its pixels move by (dx, dy), clipped to that area;
 * only the kept area has pixels, so the cost follows what can be seen. The band the move
 * uncovers (pixels coming from outside the area or from where nothing is kept) keeps its
 * old pixels and becomes invalid, with erase. Nothing is painted during the call. The
 * update region moves too: an area that was already invalid stays invalid and its moved
 * copy is invalid as well (UserScrollWindow.AnInvalidAreaStaysInvalidAndItsMovedCopyToo).
 * The caret moves with the pixels when its position lies in the scrolled area; with no
 * scroll rectangle the child windows move by (dx, dy) too (WM_MOVE), as on the original.
 */
#include <string.h>

#include <vector>

#include "user_paint.h"
#include "user_window.h"

namespace {

GdiBox Within(const GdiBox& a, const RECT* r) {
  return r ? GdiBoxIntersect(a, GdiBox{r->left, r->top, r->right, r->bottom}) : a;
}

/* Copies the pixels of dst from dst - (dx, dy), rows in the order that reads each source
   row before it is overwritten. */
void MovePixels(Surface* s, const GdiBox& dst, int dx, int dy) {
  size_t bytes = (size_t)dst.Width() * sizeof(uint32_t);
  for (int i = 0; i < dst.Height(); i++) {
    int y = dy > 0 ? dst.bottom - 1 - i : dst.top + i;
    memmove(SurfacePixel(s, dst.left, y), SurfacePixel(s, dst.left - dx, y - dy), bytes);
  }
}

/* Moves the pixels and the update region of area a (kept pixels only) by (dx, dy); what
   the move uncovers becomes invalid. */
void MoveArea(UserWindow* w, const GdiBox& a, int dx, int dy) {
  GdiBox dst = GdiBoxIntersect(GdiBoxMove(a, dx, dy), a);
  if (!dst.Empty())
    MovePixels(w->surface, dst, dx, dy);
  GdiRegion moved = w->update;
  moved.Clip(a);
  moved.Move(dx, dy);
  moved.Clip(dst);
  GdiRegion uncovered(a);
  uncovered.Remove(dst);
  w->update.Add(moved);
  if (!uncovered.Empty()) {
    w->update.Add(uncovered);
    w->erasePending = true;
  }
  SurfaceDamage(w->surface, dst.left, dst.top, dst.right, dst.bottom);
}

void MoveChildren(HWND hwnd, int dx, int dy) {
  UserWindow* w = UserWindowFromHandle(hwnd);
  if (!w)
    return;
  std::vector<HWND> children = w->children;
  for (HWND child : children) {
    UserWindow* c = UserWindowFromHandle(child);
    if (!c)
      continue;
    int oldX = c->x, oldY = c->y;
    c->x = UserClamp16(c->x + dx);
    c->y = UserClamp16(c->y + dy);
    if (!UserSyncKeptAreas(c, true)) {
      c->x = oldX; /* no memory for its pixels at the new place: it stays */
      c->y = oldY;
      continue;
    }
    UserSendMove(child);
  }
}

} // namespace

void WINAPI ScrollWindow(HWND hwnd, int dx, int dy, LPCRECT scrollRect, LPCRECT clipRect) {
  UserWindow* w = UserWindowChecked(hwnd, "ScrollWindow");
  if (!w)
    return;
  GdiBox client = {0, 0, UserClientWidth(w), UserClientHeight(w)};
  GdiBox area = Within(Within(client, scrollRect), clipRect);
  if (!area.Empty() && (dx != 0 || dy != 0)) {
    GdiBox kept = GdiBoxIntersect(area, UserKeptArea(w));
    if (!kept.Empty())
      MoveArea(w, kept, dx, dy);
    /* The caret moves with the text also where that cannot be seen. */
    RECT caretArea = {UserClamp16(area.left), UserClamp16(area.top), UserClamp16(area.right),
                      UserClamp16(area.bottom)};
    UserCaretScroll(hwnd, dx, dy, &caretArea);
  }
  if (!scrollRect && (dx != 0 || dy != 0))
    MoveChildren(hwnd, dx, dy);
}
