/*
 * x11_image.cpp - the put-image path: what changed in a top-level window's picture is
 * composed into the window's image and put on the screen, the painted rectangles only.
 *
 * Each window of the tree keeps the bounding box of the pixels written since they were last
 * shown (Surface damage); a child whose frame, scroll bars or visibility changed is composed
 * again where it was and where it is; the caret blinks at the caret blink time, starting a
 * new blink shown at each change, and is composed over the pixels, never into them. The
 * image lives in shared memory when the server offers MIT-SHM (and the attach succeeds),
 * else in the client, sent with the request.
 */
#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <stdlib.h>

#include <algorithm>

#include "user_input.h"
#include "user_paint.h"
#include "user_picture.h"
#include "user_window.h"
#include "x11_display.h"

namespace {

const size_t kMaxPending = 16; /* more areas than this are put as their bounding box */

unsigned g_caretChanges;
DWORD g_blinkStart;

bool g_attachFailed;
int OnAttachError(Display*, XErrorEvent*) {
  g_attachFailed = true;
  return 0;
}

bool CreateSharedImage(X11Window* xw) {
  X11State& x = X11();
  XImage* image = XShmCreateImage(x.display, x.visual, x.depth, ZPixmap, nullptr, &xw->shm,
                                  xw->width, xw->height);
  if (!image) return false;
  xw->shm.shmid = shmget(IPC_PRIVATE, (size_t)image->bytes_per_line * image->height, IPC_CREAT | 0600);
  xw->shm.shmaddr = xw->shm.shmid < 0 ? (char*)-1 : (char*)shmat(xw->shm.shmid, nullptr, 0);
  if (xw->shm.shmaddr == (char*)-1) {
    if (xw->shm.shmid >= 0) shmctl(xw->shm.shmid, IPC_RMID, nullptr);
    XDestroyImage(image);
    return false;
  }
  image->data = xw->shm.shmaddr;
  xw->shm.readOnly = False;
  g_attachFailed = false;
  int (*previous)(Display*, XErrorEvent*) = XSetErrorHandler(OnAttachError);
  XShmAttach(x.display, &xw->shm);
  XSync(x.display, False);
  XSetErrorHandler(previous);
  shmctl(xw->shm.shmid, IPC_RMID, nullptr); /* freed once both sides have let go */
  if (g_attachFailed) {
    shmdt(xw->shm.shmaddr);
    image->data = nullptr;
    XDestroyImage(image);
    x.shm = false; /* a remote server: plain images from now on */
    return false;
  }
  xw->image = image;
  xw->shmAttached = true;
  return true;
}

bool CreatePlainImage(X11Window* xw) {
  X11State& x = X11();
  char* data = (char*)calloc((size_t)xw->width * xw->height, 4);
  if (!data) return false;
  xw->image = XCreateImage(x.display, x.visual, x.depth, ZPixmap, 0, data, xw->width, xw->height, 32, 0);
  if (!xw->image) free(data);
  return xw->image != nullptr;
}

/* An image of the window's size; false when none can be made. */
bool FitImage(X11Window* xw) {
  if (xw->image && xw->image->width == xw->width && xw->image->height == xw->height) return true;
  X11FreeImage(xw);
  if (!(X11().shm && CreateSharedImage(xw)) && !CreatePlainImage(xw)) return false;
  if (xw->image->bits_per_pixel != 32 || xw->image->bytes_per_line != xw->width * 4) {
    X11FreeImage(xw);
    return false;
  }
  xw->frame = Surface{xw->width, xw->height, (uint32_t*)xw->image->data, 0, 0, 0, 0, 0, 0};
  xw->pending.assign(1, RECT{0, 0, (int16_t)xw->width, (int16_t)xw->height});
  return true;
}

void AddPending(X11Window* xw, int left, int top, int right, int bottom) {
  left = std::max(left, 0), top = std::max(top, 0);
  right = std::min(right, xw->width), bottom = std::min(bottom, xw->height);
  if (left >= right || top >= bottom) return;
  xw->pending.push_back(RECT{(int16_t)left, (int16_t)top, (int16_t)right, (int16_t)bottom});
}

uint32_t FrameSignature(const UserWindow* c, bool shown) {
  uint32_t h = 2166136261u;
  const int values[] = {c->x, c->y, c->width, c->height, (int)(c->style >> 16), (int)(c->style & 0xFFFF),
                        shown, c->bars[0].minPos, c->bars[0].maxPos, c->bars[0].pos, c->bars[1].minPos,
                        c->bars[1].maxPos, c->bars[1].pos, GetActiveWindow() == c->hwnd};
  for (int v : values) h = (h ^ (uint32_t)v) * 16777619u;
  return h;
}

/* Damaged pixels and changed frames of every window in the tree, as pending areas. */
void CollectDamage(X11Window* xw, UserWindow* top) {
  int tx, ty;
  UserClientOrigin(top, &tx, &ty);
  std::vector<HWND> tree;
  UserCollectTree(top->hwnd, &tree);
  std::map<HWND, X11ChildFrame> seen;
  for (HWND h : tree) {
    UserWindow* w = UserWindowFromHandle(h);
    if (!w) continue;
    Surface* s = w->surface;
    int cx, cy;
    UserClientOrigin(w, &cx, &cy);
    bool shown = UserIsShownChain(w);
    if (shown) AddPending(xw, s->damageLeft + cx - tx, s->damageTop + cy - ty, s->damageRight + cx - tx, s->damageBottom + cy - ty);
    SurfaceClearDamage(s);
    if (h == top->hwnd) continue;
    int wx, wy;
    UserWindowOrigin(w, &wx, &wy);
    X11ChildFrame now = {{(int16_t)(wx - tx), (int16_t)(wy - ty), (int16_t)(wx - tx + w->width), (int16_t)(wy - ty + w->height)},
                         FrameSignature(w, shown)};
    seen[h] = now;
    auto old = xw->children.find(h);
    if (old != xw->children.end() && old->second.signature == now.signature) continue;
    if (old != xw->children.end()) AddPending(xw, old->second.rect.left, old->second.rect.top, old->second.rect.right, old->second.rect.bottom);
    AddPending(xw, now.rect.left, now.rect.top, now.rect.right, now.rect.bottom);
  }
  for (const auto& gone : xw->children)
    if (!seen.count(gone.first)) AddPending(xw, gone.second.rect.left, gone.second.rect.top, gone.second.rect.right, gone.second.rect.bottom);
  xw->children.swap(seen);
}

/* Whether the blinking caret is in its shown half now. */
bool BlinkShown(void) {
  DWORD now = UserMessageClock();
  if (UserCaretChanges() != g_caretChanges) {
    g_caretChanges = UserCaretChanges();
    g_blinkStart = now;
  }
  return ((now - g_blinkStart) / GetCaretBlinkTime()) % 2 == 0;
}

/* The caret as it should be on xw's screen now, in its client coordinates. */
bool CaretWanted(X11Window* xw, UserWindow* top, RECT* rect) {
  HWND owner;
  bool grey;
  if (!UserCaretOverlay(&owner, rect, &grey) || UserTopLevelOf(owner) != top->hwnd) return false;
  UserWindow* o = UserWindowFromHandle(owner);
  if (!o || !UserIsShownChain(o) || !BlinkShown()) return false;
  int tx, ty, ox, oy;
  UserClientOrigin(top, &tx, &ty);
  UserClientOrigin(o, &ox, &oy);
  OffsetRect(rect, ox - tx, oy - ty);
  (void)xw;
  return true;
}

void CollectCaret(X11Window* xw, UserWindow* top, bool* caretOn) {
  RECT want;
  bool on = CaretWanted(xw, top, &want);
  *caretOn = on;
  if (on == xw->caretDrawn && (!on || EqualRect(&want, &xw->caretRect))) return;
  if (xw->caretDrawn) AddPending(xw, xw->caretRect.left, xw->caretRect.top, xw->caretRect.right, xw->caretRect.bottom);
  if (on) AddPending(xw, want.left, want.top, want.right, want.bottom);
  xw->caretDrawn = on;
  xw->caretRect = want;
}

void PutArea(X11Window* xw, const RECT& r) {
  X11State& x = X11();
  GC gc = DefaultGC(x.display, x.screen);
  int w = r.right - r.left, h = r.bottom - r.top;
  if (xw->shmAttached)
    XShmPutImage(x.display, xw->xwin, gc, xw->image, r.left, r.top, r.left, r.top, w, h, False);
  else
    XPutImage(x.display, xw->xwin, gc, xw->image, r.left, r.top, r.left, r.top, w, h);
}

} // namespace

void X11PresentWindow(X11Window* xw) {
  UserWindow* top = UserWindowFromHandle(xw->hwnd);
  if (!top || !xw->mapped || !FitImage(xw)) return;
  CollectDamage(xw, top);
  bool caretOn;
  CollectCaret(xw, top, &caretOn);
  if (xw->pending.empty()) return;
  if (xw->pending.size() > kMaxPending) {
    RECT all = xw->pending[0];
    for (const RECT& r : xw->pending) UnionRect(&all, &all, &r);
    xw->pending.assign(1, all);
  }
  for (const RECT& r : xw->pending) UserComposeArea(xw->hwnd, &xw->frame, &r, caretOn);
  for (const RECT& r : xw->pending) PutArea(xw, r);
  xw->pending.clear();
  if (xw->shmAttached) XSync(X11().display, False); /* the server has read the image before it is written again */
}

void X11Exposed(X11Window* xw, const RECT& area) {
  UserWindow* top = UserWindowFromHandle(xw->hwnd);
  if (!top) return;
  int tx, ty;
  UserClientOrigin(top, &tx, &ty);
  std::vector<HWND> tree;
  UserCollectTree(top->hwnd, &tree);
  for (HWND h : tree) {
    UserWindow* w = UserWindowFromHandle(h);
    if (!w || !UserIsShownChain(w)) continue;
    int cx, cy;
    UserClientOrigin(w, &cx, &cy);
    RECT local = area;
    OffsetRect(&local, tx - cx, ty - cy);
    RECT client = {0, 0, UserClamp16(UserClientWidth(w)), UserClamp16(UserClientHeight(w))};
    if (IntersectRect(&local, &local, &client)) UserInvalidate(w, &local, true);
  }
  AddPending(xw, area.left, area.top, area.right, area.bottom);
}

void X11FreeImage(X11Window* xw) {
  if (!xw->image) return;
  X11State& x = X11();
  if (xw->shmAttached) {
    XShmDetach(x.display, &xw->shm);
    XSync(x.display, False);
    shmdt(xw->shm.shmaddr);
    xw->image->data = nullptr;
  }
  XDestroyImage(xw->image);
  xw->image = nullptr;
  xw->shmAttached = false;
  xw->frame = Surface{0, 0, nullptr, 0, 0, 0, 0, 0, 0};
}

long X11CaretWait(void) {
  bool any = false;
  for (X11Window* xw : X11().windows) any = any || xw->caretDrawn;
  HWND owner;
  RECT r;
  bool grey;
  if (!any && !UserCaretOverlay(&owner, &r, &grey)) return -1;
  DWORD blink = GetCaretBlinkTime();
  DWORD elapsed = UserMessageClock() - g_blinkStart;
  return (long)(blink - elapsed % blink);
}
