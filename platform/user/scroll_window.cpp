/*
 * scroll_window.cpp - ScrollWindow: moving a window's pixels and its update region.
 *
 * The area that scrolls is the scroll rectangle (null = the client area) within the clip
 * rectangle (null = the client area). Its pixels move by (dx, dy), clipped to that area;
 * the band the move uncovers keeps its old pixels and becomes invalid, with erase. Nothing
 * is painted during the call. The update region moves too: an area that was already
 * invalid stays invalid and its moved copy is invalid as well (UserScrollWindow.
 * AnInvalidAreaStaysInvalidAndItsMovedCopyToo). The caret moves with the
 * pixels when its position lies in the scrolled area; with no scroll rectangle the child
 * windows move by (dx, dy) too (WM_MOVE), as on the original.
 */
#include <algorithm>
#include <vector>

#include "user_paint.h"
#include "user_window.h"

namespace {

struct Area {
  int left, top, right, bottom;
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  bool Empty() const { return left >= right || top >= bottom; }
  int Width() const { return right - left; }
};

Area Intersect(Area a, const RECT* r) {
  if (r) {
    a.left = std::max<int>(a.left, r->left);
    a.top = std::max<int>(a.top, r->top);
    a.right = std::min<int>(a.right, r->right);
    a.bottom = std::min<int>(a.bottom, r->bottom);
  }
  return a;
}

/* Moves the pixels and the update mask of area a by (dx, dy); marks the uncovered band. */
void MoveArea(UserWindow* w, const Area& a, int dx, int dy) {
  int width = w->surface->width;
  std::vector<uint32_t> pixels;
  std::vector<uint8_t> mask;
  for (int y = a.top; y < a.bottom; y++) {
    const uint32_t* row = w->surface->pixels + (size_t)y * width;
    pixels.insert(pixels.end(), row + a.left, row + a.right);
    mask.insert(mask.end(), &w->update[(size_t)y * width + a.left],
                &w->update[(size_t)y * width + a.right]);
  }
  bool uncovered = false;
  for (int y = a.top; y < a.bottom; y++) {
    for (int x = a.left; x < a.right; x++) {
      int sx = x - dx, sy = y - dy;
      bool fromInside = a.Contains(sx, sy);
      size_t at = (size_t)y * width + x;
      size_t from = (size_t)(sy - a.top) * a.Width() + (sx - a.left);
      if (fromInside)
        w->surface->pixels[at] = pixels[from];
      bool invalid = !fromInside || mask[from] != 0;
      uncovered = uncovered || !fromInside;
      if (invalid && !w->update[at]) {
        w->update[at] = 1;
        w->updateCount++;
      }
    }
  }
  if (uncovered)
    w->erasePending = true;
  SurfaceDamage(w->surface, a.left, a.top, a.right, a.bottom);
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
    c->x = UserClamp16(c->x + dx);
    c->y = UserClamp16(c->y + dy);
    UserSendMove(child);
  }
}

} // namespace

void WINAPI ScrollWindow(HWND hwnd, int dx, int dy, LPCRECT scrollRect, LPCRECT clipRect) {
  UserWindow* w = UserWindowChecked(hwnd, "ScrollWindow");
  if (!w)
    return;
  Area client = {0, 0, w->surface->width, w->surface->height};
  Area area = Intersect(Intersect(client, scrollRect), clipRect);
  if (!area.Empty() && (dx != 0 || dy != 0)) {
    MoveArea(w, area, dx, dy);
    RECT caretArea = {UserClamp16(area.left), UserClamp16(area.top), UserClamp16(area.right),
                      UserClamp16(area.bottom)};
    UserCaretScroll(hwnd, dx, dy, &caretArea);
  }
  if (!scrollRect && (dx != 0 || dy != 0))
    MoveChildren(hwnd, dx, dy);
}
