/*
 * attributes.cpp - the DC attributes: colours, background mode, text alignment, ROP2, the
 * viewport origin, the current position and the clip box.
 *
 * Each Set routine returns the previous value; a bad DC gives the API's failure value
 * (CLR_INVALID for colours, 0 otherwise) and a warning.
 */
#include "gdi_dc.h"
#include "kernel_debug.h"

namespace {

DWORD PackPoint(int x, int y) {
  return MAKELONG((WORD)(int16_t)x, (WORD)(int16_t)y);
}

} // namespace

/* SetBkColor (GDI.1) */
extern "C" COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color) {
  GdiDC* dc = GdiDCFromHandle(hdc, "SetBkColor");
  if (!dc) return CLR_INVALID;
  COLORREF previous = dc->state.bkColor;
  dc->state.bkColor = color & 0x00FFFFFF;
  return previous;
}

/* GetBkColor (GDI.75) */
extern "C" COLORREF WINAPI GetBkColor(HDC hdc) {
  GdiDC* dc = GdiDCFromHandle(hdc, "GetBkColor");
  return dc ? dc->state.bkColor : CLR_INVALID;
}

/* SetBkMode (GDI.2): OPAQUE or TRANSPARENT; 0 for another mode. */
extern "C" int WINAPI SetBkMode(HDC hdc, int mode) {
  GdiDC* dc = GdiDCFromHandle(hdc, "SetBkMode");
  if (!dc) return 0;
  if (mode != OPAQUE && mode != TRANSPARENT) {
    Win16Warn("SetBkMode", "unknown mode %d", mode);
    return 0;
  }
  int previous = dc->state.bkMode;
  dc->state.bkMode = mode;
  return previous;
}

/* GetBkMode (GDI.76) */
extern "C" int WINAPI GetBkMode(HDC hdc) {
  GdiDC* dc = GdiDCFromHandle(hdc, "GetBkMode");
  return dc ? dc->state.bkMode : 0;
}

/* SetTextColor (GDI.9) */
extern "C" COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color) {
  GdiDC* dc = GdiDCFromHandle(hdc, "SetTextColor");
  if (!dc) return CLR_INVALID;
  COLORREF previous = dc->state.textColor;
  dc->state.textColor = color & 0x00FFFFFF;
  return previous;
}

/* GetTextColor (GDI.90) */
extern "C" COLORREF WINAPI GetTextColor(HDC hdc) {
  GdiDC* dc = GdiDCFromHandle(hdc, "GetTextColor");
  return dc ? dc->state.textColor : CLR_INVALID;
}

/* SetTextAlign (GDI.346) */
extern "C" UINT WINAPI SetTextAlign(HDC hdc, UINT align) {
  GdiDC* dc = GdiDCFromHandle(hdc, "SetTextAlign");
  if (!dc) return 0;
  UINT previous = dc->state.textAlign;
  dc->state.textAlign = align;
  return previous;
}

/* GetTextAlign (GDI.345) */
extern "C" UINT WINAPI GetTextAlign(HDC hdc) {
  GdiDC* dc = GdiDCFromHandle(hdc, "GetTextAlign");
  return dc ? dc->state.textAlign : 0;
}

/* SetROP2 (GDI.4): R2_BLACK..R2_WHITE; 0 for another code. */
extern "C" int WINAPI SetROP2(HDC hdc, int rop) {
  GdiDC* dc = GdiDCFromHandle(hdc, "SetROP2");
  if (!dc) return 0;
  if (rop < R2_BLACK || rop > R2_WHITE) {
    Win16Warn("SetROP2", "unknown raster operation %d", rop);
    return 0;
  }
  int previous = dc->state.rop2;
  dc->state.rop2 = rop;
  return previous;
}

/* GetROP2 (GDI.84) */
extern "C" int WINAPI GetROP2(HDC hdc) {
  GdiDC* dc = GdiDCFromHandle(hdc, "GetROP2");
  return dc ? dc->state.rop2 : 0;
}

/* SetViewportOrg (GDI.13): logical (0, 0) maps to device (x, y); returns the previous origin,
   x in the low word, y in the high word. */
extern "C" DWORD WINAPI SetViewportOrg(HDC hdc, int x, int y) {
  GdiDC* dc = GdiDCFromHandle(hdc, "SetViewportOrg");
  if (!dc) return 0;
  DWORD previous = PackPoint(dc->state.viewportX, dc->state.viewportY);
  dc->state.viewportX = x;
  dc->state.viewportY = y;
  return previous;
}

/* GetViewportOrg (GDI.95) */
extern "C" DWORD WINAPI GetViewportOrg(HDC hdc) {
  GdiDC* dc = GdiDCFromHandle(hdc, "GetViewportOrg");
  return dc ? PackPoint(dc->state.viewportX, dc->state.viewportY) : 0;
}

/* GetCurrentPosition (GDI.78) */
extern "C" DWORD WINAPI GetCurrentPosition(HDC hdc) {
  GdiDC* dc = GdiDCFromHandle(hdc, "GetCurrentPosition");
  return dc ? PackPoint(dc->state.positionX, dc->state.positionY) : 0;
}

/* GetClipBox (GDI.77): the bounding rectangle of what the DC may paint, in logical
   coordinates (an empty rectangle for a DC that draws nothing): on a window only the part
   that can be seen; COMPLEXREGION while painting a region of several rectangles. */
extern "C" int WINAPI GetClipBox(HDC hdc, LPRECT rect) {
  GdiDC* dc = GdiDCFromHandle(hdc, "GetClipBox");
  if (!dc || !rect) return ERROR;
  GdiTarget t;
  if (!GdiTargetOpen(dc, &t)) {
    rect->left = rect->top = rect->right = rect->bottom = 0;
    return NULLREGION;
  }
  rect->left = (int16_t)(t.clipLeft - t.originX);
  rect->top = (int16_t)(t.clipTop - t.originY);
  rect->right = (int16_t)(t.clipRight - t.originX);
  rect->bottom = (int16_t)(t.clipBottom - t.originY);
  if (t.clipLeft >= t.clipRight || t.clipTop >= t.clipBottom) return NULLREGION;
  return t.region ? COMPLEXREGION : SIMPLEREGION;
}
