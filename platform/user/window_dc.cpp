/*
 * window_dc.cpp - display DCs as USER hands them out: GetDC, ReleaseDC, WindowFromDC, and
 * the surface GDI draws on (UserWindowSurface).
 *
 * Every DC opened here is recorded with its kind, so ReleaseDC accepts only DCs of GetDC
 * and EndPaint only those of BeginPaint. A DC may outlive its window: GDI finds no surface
 * then and draws nothing, and releasing it still works.
 */
#include <map>
#include <new>

#include "display_dc.h"
#include "user_paint.h"
#include "user_window.h"

namespace {

std::map<HDC, UserDCKind>& OpenDCs() {
  static std::map<HDC, UserDCKind> dcs;
  return dcs;
}

} // namespace

Surface* UserWindowSurface(HWND hwnd) {
  UserWindow* w = UserWindowFromHandle(hwnd);
  return w ? w->surface : nullptr;
}

HDC UserOpenDC(HWND hwnd, const RECT* clip, const GdiRegion* region, UserDCKind kind) {
  HDC hdc = GdiCreateDisplayDC(hwnd, clip, region);
  if (!hdc)
    return 0;
  try {
    OpenDCs()[hdc] = kind;
  } catch (const std::bad_alloc&) {
    GdiDeleteDisplayDC(hdc); /* no memory to record it: no DC */
    return 0;
  }
  return hdc;
}

int UserDCKindOf(HDC hdc) {
  auto it = OpenDCs().find(hdc);
  return it == OpenDCs().end() ? 0 : (int)it->second;
}

bool UserCloseDC(HDC hdc) {
  auto it = OpenDCs().find(hdc);
  if (it == OpenDCs().end())
    return false;
  OpenDCs().erase(it);
  GdiDeleteDisplayDC(hdc);
  return true;
}

/* GetDC (USER.66): a DC on the whole client area (hwnd 0: the screen); 0 on failure. */
HDC WINAPI GetDC(HWND hwnd) {
  UserWindow* w = hwnd ? UserWindowChecked(hwnd, "GetDC") : UserDesktop();
  if (!w)
    return 0;
  RECT client = {0, 0, UserClamp16(UserClientWidth(w)), UserClamp16(UserClientHeight(w))};
  return UserOpenDC(w->hwnd, &client, nullptr, USER_DC_COMMON);
}

/* ReleaseDC (USER.68): 1 when hdc came from GetDC, else 0. */
int WINAPI ReleaseDC(HWND hwnd, HDC hdc) {
  (void)hwnd;
  if (UserDCKindOf(hdc) != USER_DC_COMMON) {
    UserWarn("ReleaseDC", "DC 0x%04X does not come from GetDC", hdc);
    return 0;
  }
  UserCloseDC(hdc);
  return 1;
}

HWND WINAPI WindowFromDC(HDC hdc) {
  return UserDCKindOf(hdc) ? GdiDisplayDCWindow(hdc) : 0;
}
