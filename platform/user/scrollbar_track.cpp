/*
 * scrollbar_track.cpp - a press on a window's own scroll bar, as DefWindowProc handles
 * WM_NCLBUTTONDOWN there: the bar's parts (user_scrollbar.h) and the tracking loop.
 *
 * The arrows scroll a line (SB_LINEUP, SB_LINEDOWN), the track on either side of the thumb a
 * page (SB_PAGEUP, SB_PAGEDOWN); while the button is held the request repeats, first after
 * 400 ms and then every 50 ms, as long as the pointer stays on that part (for the page areas:
 * on the same side of the thumb). A press on the thumb drags it: SB_THUMBTRACK with each new
 * position, SB_THUMBPOSITION with the last one at the release. Every press ends with
 * SB_ENDSCROLL. The loop holds the capture and takes messages like any modal loop; input to
 * other windows is dropped meanwhile, everything else is dispatched. Headless, where no
 * input can arrive while waiting, an empty queue ends the press.
 */
#include <algorithm>

#include "user_display.h"
#include "user_scrollbar.h"

namespace {

const UINT kRepeatTimer = 0xFFF0; /* an id no program uses for its own timers */
const UINT kFirstRepeatMs = 400;
const UINT kRepeatMs = 50;
const int kThumb = -1;

struct Press {
  HWND hwnd;
  int bar;      /* SB_HORZ or SB_VERT */
  UINT message; /* WM_HSCROLL or WM_VSCROLL */
  int part;     /* SB_LINEUP .. SB_PAGEDOWN, or kThumb */
  int grab;     /* thumb drags: where along the thumb it was taken */
  int lastPos;  /* thumb drags: the position last sent */
};

/* Where a screen point lies along the bar, from its start. */
int Along(const UserWindow* w, const UserBarLayout& l, POINT screen) {
  int ox, oy;
  UserWindowOrigin(w, &ox, &oy);
  return l.vertical ? screen.y - oy - l.bar.top : screen.x - ox - l.bar.left;
}

int PartAt(const UserBarLayout& l, int along) {
  if (along < l.arrow) return SB_LINEUP;
  if (along >= l.length - l.arrow) return SB_LINEDOWN;
  if (l.track >= 0 && along >= l.thumbStart && along < l.thumbStart + l.thick) return kThumb;
  return along < l.thumbStart ? SB_PAGEUP : SB_PAGEDOWN;
}

void Send(const Press& p, int code, int pos) {
  SendMessage(p.hwnd, p.message, (WPARAM)code, MAKELPARAM((WORD)pos, 0));
}

/* The part under the pointer now, or -2 when the window or its bar is gone. */
int PartUnder(const Press& p, POINT screen) {
  UserWindow* w = UserWindowFromHandle(p.hwnd);
  UserBarLayout l;
  if (!w || !UserScrollBarLayout(w, p.bar, &l)) return -2;
  return PartAt(l, Along(w, l, screen));
}

/* Thumb drags: the position for the pointer at screen, from the bar's range. */
void DragThumb(Press* p, POINT screen) {
  UserWindow* w = UserWindowFromHandle(p->hwnd);
  UserBarLayout l;
  if (!w || !UserScrollBarLayout(w, p->bar, &l) || l.track <= 0) return;
  const UserScrollBar& b = w->bars[p->bar];
  int offset = std::max(0, std::min(l.track, Along(w, l, screen) - p->grab - l.arrow));
  int pos = b.minPos + (int)(((long)offset * (b.maxPos - b.minPos) + l.track / 2) / l.track);
  if (pos == p->lastPos) return;
  p->lastPos = pos;
  Send(*p, SB_THUMBTRACK, pos);
}

void Repeat(const Press& p, POINT pointer) {
  if (PartUnder(p, pointer) == p.part) Send(p, p.part, 0);
  SetTimer(p.hwnd, kRepeatTimer, kRepeatMs, nullptr);
}

bool IsInput(UINT msg) {
  return (msg >= WM_KEYFIRST && msg <= WM_KEYLAST) || (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) ||
         (msg >= WM_NCMOUSEMOVE && msg <= WM_NCLBUTTONDBLCLK);
}

/* Takes messages until the button is released. A release that reached the queue before the
   press was dispatched came over the bar, before the capture, as WM_NCLBUTTONUP: it ends the
   press too, or the loop would wait for a release that has already happened. */
void TrackLoop(Press* p, POINT pointer) {
  for (;;) {
    MSG m;
    if (!PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
      if (!UserDisplay() || !IsWindow(p->hwnd)) return;
      WaitMessage();
      continue;
    }
    if (m.message == WM_LBUTTONUP || m.message == WM_NCLBUTTONUP || m.message == WM_QUIT) {
      if (m.message == WM_QUIT) PostQuitMessage((int)m.wParam);
      return;
    }
    if (m.message == WM_MOUSEMOVE && m.hwnd == p->hwnd) {
      pointer = m.pt;
      if (p->part == kThumb) DragThumb(p, pointer);
    } else if (m.message == WM_TIMER && m.hwnd == p->hwnd && m.wParam == kRepeatTimer) {
      Repeat(*p, pointer);
    } else if (!IsInput(m.message)) {
      DispatchMessage(&m);
    }
  }
}

} // namespace

bool UserScrollBarLayout(const UserWindow* w, int bar, UserBarLayout* l) {
  bool vertical = bar == SB_VERT;
  if (!(w->style & (vertical ? WS_VSCROLL : WS_HSCROLL))) return false;
  RECT c = UserClientInWindow(w);
  int barW = GetSystemMetrics(SM_CXVSCROLL), barH = GetSystemMetrics(SM_CYHSCROLL);
  if (vertical) SetRect(&l->bar, c.right, c.top, c.right + barW, c.bottom);
  else SetRect(&l->bar, c.left, c.bottom, c.right, c.bottom + barH);
  l->vertical = vertical;
  l->length = vertical ? l->bar.bottom - l->bar.top : l->bar.right - l->bar.left;
  l->thick = vertical ? barW : barH;
  l->arrow = std::min(l->thick, l->length / 2);
  l->track = l->length - 2 * l->arrow - l->thick;
  const UserScrollBar& b = w->bars[bar];
  int range = b.maxPos - b.minPos;
  l->thumbStart = l->arrow + (l->track > 0 && range > 0 ? (b.pos - b.minPos) * l->track / range : 0);
  return true;
}

void UserTrackScrollBar(HWND hwnd, int hit, POINT screen) {
  int bar = hit == HTVSCROLL ? SB_VERT : SB_HORZ;
  UserWindow* w = UserWindowFromHandle(hwnd);
  UserBarLayout l;
  if (!w || !UserScrollBarLayout(w, bar, &l)) return;
  int along = Along(w, l, screen);
  Press p = {hwnd, bar, (UINT)(bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL), PartAt(l, along),
             along - l.thumbStart, w->bars[bar].pos};
  HWND oldCapture = SetCapture(hwnd);
  if (p.part != kThumb) {
    Send(p, p.part, 0);
    SetTimer(hwnd, kRepeatTimer, kFirstRepeatMs, nullptr);
  }
  TrackLoop(&p, screen);
  KillTimer(hwnd, kRepeatTimer);
  if (GetCapture() == hwnd) SetCapture(oldCapture);
  if (!IsWindow(hwnd)) return;
  if (p.part == kThumb) Send(p, SB_THUMBPOSITION, p.lastPos);
  Send(p, SB_ENDSCROLL, 0);
}
