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

/* One bar in the rectangle (l, t, r, b): arrow boxes at both ends, the thumb between. */
void DrawBar(Surface* s, const Clip& clip, const UserScrollBar& bar, bool vertical, int l, int t,
             int r, int b) {
  Fill(s, clip, l, t, r, b, SysPixel(COLOR_SCROLLBAR));
  int length = vertical ? b - t : r - l, thick = vertical ? r - l : b - t;
  int arrow = std::min(thick, length / 2);
  int track = length - 2 * arrow - thick;
  int range = bar.maxPos - bar.minPos;
  int offset = arrow + (track > 0 && range > 0 ? (bar.pos - bar.minPos) * track / range : 0);
  if (vertical) {
    Box(s, clip, l, t, r, t + arrow);
    Box(s, clip, l, b - arrow, r, b);
    if (track >= 0)
      Box(s, clip, l, t + offset, r, t + offset + thick);
  } else {
    Box(s, clip, l, t, l + arrow, b);
    Box(s, clip, r - arrow, t, r, b);
    if (track >= 0)
      Box(s, clip, l + offset, t, l + offset + thick, b);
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
  if (w->style & WS_VSCROLL)
    DrawBar(s, clip, w->bars[SB_VERT], true, x + c.right, y + c.top, x + c.right + barW,
            y + c.bottom);
  if (w->style & WS_HSCROLL)
    DrawBar(s, clip, w->bars[SB_HORZ], false, x + c.left, y + c.bottom, x + c.right,
            y + c.bottom + barH);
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
  std::map<HWND, Placement> placed;
  ComposeClient(picture, w, 0, 0, Clip{kept.left, kept.top, kept.right, kept.bottom}, &placed);
  DrawCaret(picture, placed);
  return picture;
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
