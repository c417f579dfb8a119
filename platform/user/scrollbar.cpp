/*
 * scrollbar.cpp - a window's own scroll bars: SetScrollPos, GetScrollPos, SetScrollRange,
 * GetScrollRange, ShowScrollBar.
 *
 * Every window keeps a range and position for its horizontal and vertical bar (0..100,
 * position 0, at creation); a bar is shown while its style bit (WS_HSCROLL, WS_VSCROLL) is
 * set. Positions are clamped to the range. A range whose ends are equal hides the bar and
 * any other range shows it, as on the original; showing or hiding a bar changes the
 * client area (WM_SIZE). Scroll bar controls (SB_CTL) are not supported. Pictures draw the
 * bar from this state, so `redraw` has nothing left to do.
 */
#include <algorithm>

#include "user_window.h"

namespace {

UserScrollBar* BarOf(HWND hwnd, int bar, const char* api) {
  UserWindow* w = UserWindowChecked(hwnd, api);
  if (!w)
    return nullptr;
  if (bar != SB_HORZ && bar != SB_VERT) {
    UserWarn(api, "scroll bar %d is not supported", bar);
    return nullptr;
  }
  return &w->bars[bar];
}

int Clamp(const UserScrollBar* b, int pos) {
  int lo = std::min(b->minPos, b->maxPos), hi = std::max(b->minPos, b->maxPos);
  return std::max(lo, std::min(hi, pos));
}

DWORD StyleBit(int bar) {
  return bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
}

/* Shows or hides one bar; the client area follows (WM_SIZE when it changed). */
void SetBarShown(HWND hwnd, int bar, bool show) {
  UserWindow* w = UserWindowFromHandle(hwnd);
  if (!w || ((w->style & StyleBit(bar)) != 0) == show)
    return;
  DWORD oldStyle = w->style;
  int oldW = UserClientWidth(w), oldH = UserClientHeight(w);
  if (show)
    w->style |= StyleBit(bar);
  else
    w->style &= ~StyleBit(bar);
  if (!UserSyncKeptAreas(w, true)) {
    w->style = oldStyle; /* the bar stays as it was rather than leave no pixels behind */
    return;
  }
  if (UserClientWidth(w) != oldW || UserClientHeight(w) != oldH)
    UserSendSize(hwnd);
}

} // namespace

/* SetScrollPos (USER.62): returns the previous position; the new one is clamped. */
int WINAPI SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
  (void)redraw;
  UserScrollBar* b = BarOf(hwnd, bar, "SetScrollPos");
  if (!b)
    return 0;
  int old = b->pos;
  b->pos = Clamp(b, (int16_t)pos);
  return old;
}

int WINAPI GetScrollPos(HWND hwnd, int bar) {
  UserScrollBar* b = BarOf(hwnd, bar, "GetScrollPos");
  return b ? b->pos : 0;
}

void WINAPI SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw) {
  (void)redraw;
  UserScrollBar* b = BarOf(hwnd, bar, "SetScrollRange");
  if (!b)
    return;
  b->minPos = (int16_t)minPos;
  b->maxPos = (int16_t)maxPos;
  b->pos = Clamp(b, b->pos);
  SetBarShown(hwnd, bar, b->minPos != b->maxPos);
}

void WINAPI GetScrollRange(HWND hwnd, int bar, LPINT minPos, LPINT maxPos) {
  UserScrollBar* b = BarOf(hwnd, bar, "GetScrollRange");
  if (minPos)
    *minPos = (int16_t)(b ? b->minPos : 0);
  if (maxPos)
    *maxPos = (int16_t)(b ? b->maxPos : 0);
}

void WINAPI ShowScrollBar(HWND hwnd, int bar, BOOL show) {
  if (!UserWindowChecked(hwnd, "ShowScrollBar"))
    return;
  if (bar == SB_HORZ || bar == SB_BOTH)
    SetBarShown(hwnd, SB_HORZ, show != 0);
  if (bar == SB_VERT || bar == SB_BOTH)
    SetBarShown(hwnd, SB_VERT, show != 0);
}
