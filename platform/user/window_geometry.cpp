/*
 * window_geometry.cpp - where windows are: non-client insets, client sizes and origins,
 * SetWindowPos, MoveWindow, GetClientRect, GetWindowRect, ClientToScreen, ScreenToClient,
 * WindowFromPoint.
 *
 * Non-client parts: WS_THICKFRAME a frame of SM_CXFRAME on each side, else WS_DLGFRAME
 * without WS_BORDER a dialog frame of SM_CXDLGFRAME, else WS_BORDER one pixel; WS_CAPTION
 * adds a caption of SM_CYCAPTION at the top, WS_VSCROLL a bar of SM_CXVSCROLL on the
 * right and WS_HSCROLL one of SM_CYHSCROLL at the bottom. The client area is what remains
 * (never negative).
 *
 * Moving or resizing remakes the kept areas of the window and its descendants
 * (window_pixels.cpp): the pixels the old and new areas share stay and what is new becomes
 * invalid; with CS_HREDRAW (width changed) or CS_VREDRAW (height changed) the whole client
 * area becomes invalid. The parent's area the window left is invalidated too.
 */
#include <string.h>

#include <algorithm>

#include "user_paint.h"
#include "user_window.h"

RECT UserNonClientInsets(const UserWindow* w) {
  RECT r = {0, 0, 0, 0};
  int frame = 0;
  if (w->style & WS_THICKFRAME)
    frame = GetSystemMetrics(SM_CXFRAME);
  else if ((w->style & WS_CAPTION) == WS_DLGFRAME)
    frame = GetSystemMetrics(SM_CXDLGFRAME);
  else if (w->style & WS_BORDER)
    frame = GetSystemMetrics(SM_CXBORDER);
  r.left = r.top = r.right = r.bottom = (int16_t)frame;
  if ((w->style & WS_CAPTION) == WS_CAPTION)
    r.top += GetSystemMetrics(SM_CYCAPTION);
  if (w->style & WS_VSCROLL)
    r.right += GetSystemMetrics(SM_CXVSCROLL);
  if (w->style & WS_HSCROLL)
    r.bottom += GetSystemMetrics(SM_CYHSCROLL);
  return r;
}

int UserClientWidth(const UserWindow* w) {
  RECT in = UserNonClientInsets(w);
  return std::max(0, w->width - in.left - in.right);
}

int UserClientHeight(const UserWindow* w) {
  RECT in = UserNonClientInsets(w);
  return std::max(0, w->height - in.top - in.bottom);
}

RECT UserClientInWindow(const UserWindow* w) {
  RECT in = UserNonClientInsets(w);
  RECT r;
  r.left = in.left;
  r.top = in.top;
  r.right = UserClamp16(in.left + UserClientWidth(w));
  r.bottom = UserClamp16(in.top + UserClientHeight(w));
  return r;
}

void UserWindowOrigin(const UserWindow* w, int* sx, int* sy) {
  int x = w->x, y = w->y;
  if (UserWindow* parent = UserWindowFromHandle(w->parent)) {
    int px, py;
    UserClientOrigin(parent, &px, &py);
    x += px;
    y += py;
  }
  *sx = x;
  *sy = y;
}

void UserClientOrigin(const UserWindow* w, int* sx, int* sy) {
  RECT in = UserNonClientInsets(w);
  UserWindowOrigin(w, sx, sy);
  *sx += in.left;
  *sy += in.top;
}

bool UserIsShownChain(const UserWindow* w) {
  for (; w; w = UserWindowFromHandle(w->parent)) {
    if (!(w->style & WS_VISIBLE))
      return false;
  }
  return true;
}

bool UserIsDisabledChain(const UserWindow* w) {
  for (; w; w = UserWindowFromHandle(w->parent)) {
    if (w->style & WS_DISABLED)
      return true;
  }
  return false;
}

namespace {

/* Invalidates, in w's parent, the rectangle (x, y, width, height) of its client area. */
void ExposeInParent(const UserWindow* w, int x, int y, int width, int height) {
  UserWindow* parent = UserWindowFromHandle(w->parent);
  if (!parent || !(w->style & WS_VISIBLE))
    return;
  RECT r = {UserClamp16(x), UserClamp16(y), UserClamp16(x + width), UserClamp16(y + height)};
  UserInvalidate(parent, &r, true);
}

} // namespace

void UserExposeParent(const UserWindow* w) {
  ExposeInParent(w, w->x, w->y, w->width, w->height);
}

void UserSendSize(HWND hwnd) {
  UserWindow* w = UserWindowFromHandle(hwnd);
  if (w)
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED,
                MAKELPARAM(UserClientWidth(w), UserClientHeight(w)));
}

void UserSendMove(HWND hwnd) {
  UserWindow* w = UserWindowFromHandle(hwnd);
  if (!w)
    return;
  RECT in = UserNonClientInsets(w);
  int16_t x = UserClamp16(w->x + in.left), y = UserClamp16(w->y + in.top);
  SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(x, y));
}

namespace {

std::vector<HWND>* SiblingList(UserWindow* w) {
  if (UserWindow* parent = UserWindowFromHandle(w->parent))
    return &parent->children;
  return &UserTopLevelWindows();
}

/* Moves w in its sibling list: HWND_TOP first, HWND_BOTTOM last, else after `after`. */
void Restack(UserWindow* w, HWND after) {
  std::vector<HWND>* list = SiblingList(w);
  auto it = std::find(list->begin(), list->end(), w->hwnd);
  if (it == list->end())
    return;
  list->erase(it);
  size_t at = 0;
  if (after == HWND_BOTTOM) {
    at = list->size();
  } else if (after != HWND_TOP) {
    auto pos = std::find(list->begin(), list->end(), after);
    at = pos == list->end() ? 0 : (size_t)(pos - list->begin()) + 1;
  }
  list->insert(list->begin() + at, w->hwnd);
}

/* Applies a new rectangle and brings the tree's pixels up to date; *moved and *sized say
   what changed. False when the pixels cannot be had: the window keeps its old rectangle. */
bool ApplyRect(UserWindow* w, int x, int y, int cx, int cy, UINT flags, bool* moved,
               bool* sized) {
  bool redraw = !(flags & SWP_NOREDRAW);
  int oldX = w->x, oldY = w->y, oldW = w->width, oldH = w->height;
  w->x = x;
  w->y = y;
  w->width = std::max(cx, 0);
  w->height = std::max(cy, 0);
  if (!UserSyncKeptAreas(w, redraw)) {
    w->x = oldX;
    w->y = oldY;
    w->width = oldW;
    w->height = oldH;
    return false;
  }
  if (redraw)
    ExposeInParent(w, oldX, oldY, oldW, oldH);
  *moved = w->x != oldX || w->y != oldY;
  *sized = w->width != oldW || w->height != oldH;
  bool hredraw = (w->cls->style & CS_HREDRAW) && w->width != oldW;
  bool vredraw = (w->cls->style & CS_VREDRAW) && w->height != oldH;
  if (redraw && (hredraw || vredraw))
    UserInvalidate(w, nullptr, true);
  return true;
}

} // namespace

/* SetWindowPos (USER.232): moves, sizes, restacks, shows or hides. Sends WM_MOVE when the
   position was given and changed, then WM_SIZE when the size changed. FALSE, with nothing
   changed, when the window's new pixels cannot be had (UserKeptArea.
   ASizeWhosePixelsCannotBeHadFailsAndKeepsTheOldOne). */
BOOL WINAPI SetWindowPos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags) {
  UserWindow* w = UserWindowChecked(hwnd, "SetWindowPos");
  if (!w || UserIsDesktop(hwnd))
    return FALSE;
  int nx = (flags & SWP_NOMOVE) ? w->x : UserClamp16(x);
  int ny = (flags & SWP_NOMOVE) ? w->y : UserClamp16(y);
  int ncx = (flags & SWP_NOSIZE) ? w->width : UserClamp16(cx);
  int ncy = (flags & SWP_NOSIZE) ? w->height : UserClamp16(cy);
  bool moved = false, sized = false;
  if ((nx != w->x || ny != w->y || ncx != w->width || ncy != w->height) &&
      !ApplyRect(w, nx, ny, ncx, ncy, flags, &moved, &sized)) {
    UserWarn("SetWindowPos", "no memory for the pixels of a %d x %d window", ncx, ncy);
    return FALSE;
  }
  if (!(flags & SWP_NOZORDER))
    Restack(w, after);
  if (flags & SWP_SHOWWINDOW)
    ShowWindow(hwnd, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
  if (flags & SWP_HIDEWINDOW)
    ShowWindow(hwnd, SW_HIDE);
  if (moved)
    UserSendMove(hwnd);
  if (sized)
    UserSendSize(hwnd);
  return TRUE;
}

/* MoveWindow (USER.56): SetWindowPos without restacking; repaint FALSE invalidates nothing. */
BOOL WINAPI MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW);
  return SetWindowPos(hwnd, 0, x, y, width, height, flags);
}

void WINAPI GetClientRect(HWND hwnd, LPRECT rect) {
  if (!rect)
    return;
  SetRectEmpty(rect);
  if (UserWindow* w = UserWindowChecked(hwnd, "GetClientRect")) {
    rect->right = UserClamp16(UserClientWidth(w));
    rect->bottom = UserClamp16(UserClientHeight(w));
  }
}

void WINAPI GetWindowRect(HWND hwnd, LPRECT rect) {
  if (!rect)
    return;
  SetRectEmpty(rect);
  if (UserWindow* w = UserWindowChecked(hwnd, "GetWindowRect")) {
    int sx, sy;
    UserWindowOrigin(w, &sx, &sy);
    SetRect(rect, sx, sy, sx + w->width, sy + w->height);
  }
}

void WINAPI ClientToScreen(HWND hwnd, LPPOINT pt) {
  UserWindow* w = UserWindowChecked(hwnd, "ClientToScreen");
  if (!w || !pt)
    return;
  int sx, sy;
  UserClientOrigin(w, &sx, &sy);
  pt->x = UserClamp16(pt->x + sx);
  pt->y = UserClamp16(pt->y + sy);
}

void WINAPI ScreenToClient(HWND hwnd, LPPOINT pt) {
  UserWindow* w = UserWindowChecked(hwnd, "ScreenToClient");
  if (!w || !pt)
    return;
  int sx, sy;
  UserClientOrigin(w, &sx, &sy);
  pt->x = UserClamp16(pt->x - sx);
  pt->y = UserClamp16(pt->y - sy);
}

namespace {

bool WindowContains(const UserWindow* w, int sx, int sy) {
  int ox, oy;
  UserWindowOrigin(w, &ox, &oy);
  return sx >= ox && sx < ox + w->width && sy >= oy && sy < oy + w->height;
}

/* The deepest shown, enabled child of w under the screen point, or w itself. */
HWND DeepestAt(UserWindow* w, int sx, int sy) {
  for (HWND h : w->children) {
    UserWindow* c = UserWindowFromHandle(h);
    if (c && (c->style & WS_VISIBLE) && !(c->style & WS_DISABLED) && WindowContains(c, sx, sy))
      return DeepestAt(c, sx, sy);
  }
  return w->hwnd;
}

} // namespace

/* WindowFromPoint (USER.30): the shown window under a screen point, hidden and disabled
   children passed over; 0 over the bare desktop. */
HWND WINAPI WindowFromPoint(POINT pt) {
  for (HWND h : UserTopLevelWindows()) {
    UserWindow* w = UserWindowFromHandle(h);
    if (w && (w->style & WS_VISIBLE) && WindowContains(w, pt.x, pt.y))
      return DeepestAt(w, pt.x, pt.y);
  }
  return 0;
}
