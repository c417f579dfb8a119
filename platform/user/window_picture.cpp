/*
 * window_picture.cpp - HostSaveWindowPng: a picture of a window's client area as it would
 * be on the screen.
 *
 * The picture covers the part of the client area that can be seen (the window's kept
 * area: all of it for a window on the screen), in client coordinates.
 *
 * Windows never draw into each other's pixels; the picture composes them: the window's
 * own surface, then each shown child (bottom of the z-order first) with its non-client
 * parts (frame, caption bar, scroll bars) and its own children, each clipped to its
 * parent's client area, and last the caret when it is shown inside the picture. Captions
 * are drawn as a bar without text. A scroll bar is a grey track between two arrow boxes
 * with a thumb placed by its position in its range.
 */
#include <algorithm>
#include <map>

#include "surface.h"
#include "user_paint.h"
#include "user_picture.h"
#include "user_scrollbar.h"
#include "user_window.h"
#include "winhost.h"

namespace {

struct Clip {
  int left, top, right, bottom;
  Clip Cut(int l, int t, int r, int b) const {
    return Clip{std::max(left, l), std::max(top, t), std::min(right, r), std::min(bottom, b)};
  }
  bool Empty() const { return left >= right || top >= bottom; }
};

/* Where a composed window's client area landed in the picture. */
struct Placement {
  int x, y;
  Clip clip;
};

uint32_t SysPixel(int color) {
  return SurfacePixelFromColor(GetSysColor(color));
}

void Fill(Surface* s, const Clip& clip, int l, int t, int r, int b, uint32_t pixel) {
  Clip c = clip.Cut(l, t, r, b);
  if (!c.Empty())
    SurfaceFill(s, c.left, c.top, c.right, c.bottom, pixel);
}

void Frame(Surface* s, const Clip& clip, int l, int t, int r, int b, uint32_t pixel) {
  Fill(s, clip, l, t, r, t + 1, pixel);
  Fill(s, clip, l, b - 1, r, b, pixel);
  Fill(s, clip, l, t, l + 1, b, pixel);
  Fill(s, clip, r - 1, t, r, b, pixel);
}

void Box(Surface* s, const Clip& clip, int l, int t, int r, int b) {
  Fill(s, clip, l, t, r, b, SysPixel(COLOR_BTNFACE));
  Frame(s, clip, l, t, r, b, SysPixel(COLOR_WINDOWFRAME));
}

/* src's pixels with its device origin at (x, y) of dest, within clip. */
void Blit(Surface* dest, const Surface* src, int x, int y, const Clip& clip) {
  if (!src->pixels)
    return;
  Clip c = clip.Cut(x + src->left, y + src->top, x + src->left + src->width,
                    y + src->top + src->height);
  for (int row = c.top; row < c.bottom; row++) {
    const uint32_t* from = SurfacePixel(src, c.left - x, row - y);
    std::copy(from, from + (c.right - c.left), SurfacePixel(dest, c.left, row));
  }
}

/* One bar of w, whose window rectangle is at (x, y): arrow boxes at both ends, the thumb
   between (user_scrollbar.h). */
void DrawBar(Surface* s, const Clip& clip, const UserWindow* w, int bar, int x, int y) {
  UserBarLayout l;
  if (!UserScrollBarLayout(w, bar, &l))
    return;
  int left = x + l.bar.left, top = y + l.bar.top, right = x + l.bar.right, bottom = y + l.bar.bottom;
  Fill(s, clip, left, top, right, bottom, SysPixel(COLOR_SCROLLBAR));
  if (l.vertical) {
    Box(s, clip, left, top, right, top + l.arrow);
    Box(s, clip, left, bottom - l.arrow, right, bottom);
    if (l.track >= 0)
      Box(s, clip, left, top + l.thumbStart, right, top + l.thumbStart + l.thick);
  } else {
    Box(s, clip, left, top, left + l.arrow, bottom);
    Box(s, clip, right - l.arrow, top, right, bottom);
    if (l.track >= 0)
      Box(s, clip, left + l.thumbStart, top, left + l.thumbStart + l.thick, bottom);
  }
}

/* The non-client parts of w, whose window rectangle is at (x, y) in the picture. */
void DrawNonClient(Surface* s, const Clip& clip, const UserWindow* w, int x, int y) {
  RECT in = UserNonClientInsets(w);
  RECT c = UserClientInWindow(w);
  int frame = in.left; /* the frame is as thick on every side; bars add to right and bottom */
  if (frame > 0) {
    Fill(s, clip, x, y, x + w->width, y + w->height, SysPixel(COLOR_ACTIVEBORDER));
    Frame(s, clip, x, y, x + w->width, y + w->height, SysPixel(COLOR_WINDOWFRAME));
  }
  if ((w->style & WS_CAPTION) == WS_CAPTION)
    Fill(s, clip, x + c.left, y + frame, x + c.right, y + c.top,
         SysPixel(GetActiveWindow() == w->hwnd ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
  int barW = GetSystemMetrics(SM_CXVSCROLL), barH = GetSystemMetrics(SM_CYHSCROLL);
  DrawBar(s, clip, w, SB_VERT, x, y);
  DrawBar(s, clip, w, SB_HORZ, x, y);
  if ((w->style & WS_VSCROLL) && (w->style & WS_HSCROLL))
    Fill(s, clip, x + c.right, y + c.bottom, x + c.right + barW, y + c.bottom + barH,
         SysPixel(COLOR_SCROLLBAR));
}

/* w's client area with its client origin at (x, y), then its children. */
void ComposeClient(Surface* s, const UserWindow* w, int x, int y, const Clip& clip,
                   std::map<HWND, Placement>* placed) {
  (*placed)[w->hwnd] = Placement{x, y, clip};
  Blit(s, w->surface, x, y, clip);
  for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
    const UserWindow* c = UserWindowFromHandle(*it);
    if (!c || !(c->style & WS_VISIBLE))
      continue;
    int wx = x + c->x, wy = y + c->y;
    Clip windowClip = clip.Cut(wx, wy, wx + c->width, wy + c->height);
    if (windowClip.Empty())
      continue;
    DrawNonClient(s, windowClip, c, wx, wy);
    RECT cr = UserClientInWindow(c);
    ComposeClient(s, c, wx + cr.left, wy + cr.top,
                  windowClip.Cut(wx + cr.left, wy + cr.top, wx + cr.right, wy + cr.bottom), placed);
  }
}

void DrawCaret(Surface* s, const std::map<HWND, Placement>& placed) {
  HWND owner;
  RECT r;
  bool grey;
  if (!UserCaretOverlay(&owner, &r, &grey))
    return;
  auto it = placed.find(owner);
  if (it == placed.end())
    return;
  const Placement& p = it->second;
  Clip c = p.clip.Cut(p.x + r.left, p.y + r.top, p.x + r.right, p.y + r.bottom);
  for (int y = c.top; y < c.bottom; y++) {
    for (int x = c.left; x < c.right; x++) {
      if (grey && ((x - p.x - r.left) + (y - p.y - r.top)) % 2 != 0)
        continue;
      *SurfacePixel(s, x, y) ^= 0xFFFFFF;
    }
  }
}

} // namespace

Surface* UserComposeWindow(HWND hwnd) {
  UserWindow* w = UserWindowChecked(hwnd, "HostSaveWindowPng");
  if (!w)
    return nullptr;
  GdiBox kept = UserKeptArea(w);
  Surface* picture = SurfaceCreate(kept.Width(), kept.Height(), 0xFFFFFF);
  if (!picture)
    return nullptr;
  picture->left = kept.left;
  picture->top = kept.top;
  RECT all = {UserClamp16(kept.left), UserClamp16(kept.top), UserClamp16(kept.right),
              UserClamp16(kept.bottom)};
  UserComposeArea(hwnd, picture, &all, true);
  return picture;
}

bool UserComposeArea(HWND hwnd, Surface* picture, const RECT* area, bool withCaret) {
  UserWindow* w = UserWindowFromHandle(hwnd);
  if (!w)
    return false;
  GdiBox kept = UserKeptArea(w), box = SurfaceBox(picture);
  if (!kept.Empty() && (kept.left < box.left || kept.top < box.top || kept.right > box.right ||
                        kept.bottom > box.bottom))
    return false;
  Clip clip = Clip{kept.left, kept.top, kept.right, kept.bottom}.Cut(area->left, area->top,
                                                                       area->right, area->bottom);
  if (clip.Empty())
    return true;
  std::map<HWND, Placement> placed;
  Fill(picture, clip, clip.left, clip.top, clip.right, clip.bottom, 0xFFFFFF);
  ComposeClient(picture, w, 0, 0, clip, &placed);
  if (withCaret)
    DrawCaret(picture, placed);
  return true;
}

/* HostSaveWindowPng: nonzero when the picture was written; 0 for a bad window, an empty
   client area or a file that cannot be written. */
int HostSaveWindowPng(HWND hwnd, const char* path) {
  if (!path)
    return 0;
  Surface* picture = UserComposeWindow(hwnd);
  bool ok = picture && picture->width > 0 && picture->height > 0 &&
            SurfaceWritePng(picture, path);
  SurfaceDestroy(picture);
  return ok ? 1 : 0;
}
