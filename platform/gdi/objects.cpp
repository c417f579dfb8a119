/*
 * objects.cpp - pens, brushes, the stock objects, SelectObject, DeleteObject, GetObject.
 *
 * A created object lives until DeleteObject; selecting it into a DC does not transfer it.
 * DeleteObject refuses an object that a DC holds, selected now or kept by SaveDC, so a DC
 * never points at a freed object (the original refuses a selected one too).
 */
#include <string.h>

#include <new>

#include "fault.h"
#include "gdi_dc.h"
#include "gdi_font.h"
#include "gdi_objects.h"
#include "kernel_debug.h"
#include "winhost.h"

namespace {

const HANDLE kFirstStockHandle = 0x0021;
const int kStockCount = SYSTEM_FIXED_FONT + 1;

struct StockDef {
  GdiKind kind; /* 0 = no stock object at that index */
  UINT style;   /* pen or brush style */
  COLORREF color;
};

/* Indexed by the GetStockObject index. */
const StockDef kStockDefs[kStockCount] = {
    {GDI_KIND_BRUSH, BS_SOLID, RGB(255, 255, 255)}, /* WHITE_BRUSH */
    {GDI_KIND_BRUSH, BS_SOLID, RGB(192, 192, 192)}, /* LTGRAY_BRUSH */
    {GDI_KIND_BRUSH, BS_SOLID, RGB(128, 128, 128)}, /* GRAY_BRUSH */
    {GDI_KIND_BRUSH, BS_SOLID, RGB(64, 64, 64)},    /* DKGRAY_BRUSH */
    {GDI_KIND_BRUSH, BS_SOLID, RGB(0, 0, 0)},       /* BLACK_BRUSH */
    {GDI_KIND_BRUSH, BS_NULL, 0},                   /* NULL_BRUSH */
    {GDI_KIND_PEN, PS_SOLID, RGB(255, 255, 255)},   /* WHITE_PEN */
    {GDI_KIND_PEN, PS_SOLID, RGB(0, 0, 0)},         /* BLACK_PEN */
    {GDI_KIND_PEN, PS_NULL, 0},                     /* NULL_PEN */
    {(GdiKind)0, 0, 0},                             /* 9: none */
    {GDI_KIND_FONT, 0, 0},                          /* OEM_FIXED_FONT */
    {GDI_KIND_FONT, 0, 0},                          /* ANSI_FIXED_FONT */
    {GDI_KIND_FONT, 0, 0},                          /* ANSI_VAR_FONT */
    {GDI_KIND_FONT, 0, 0},                          /* SYSTEM_FONT */
    {GDI_KIND_FONT, 0, 0},                          /* DEVICE_DEFAULT_FONT */
    {GDI_KIND_PALETTE, 0, 0},                       /* DEFAULT_PALETTE */
    {GDI_KIND_FONT, 0, 0},                          /* SYSTEM_FIXED_FONT */
};

/* Number of entries of the default palette, what GetObject reports for it. */
const WORD kDefaultPaletteEntries = 20;

GdiObject* NewObject(GdiKind kind, bool stock) {
  GdiObject* obj = new (std::nothrow) GdiObject();
  if (obj) {
    obj->kind = kind;
    obj->stock = stock;
  }
  return obj;
}

GdiObject* NewStockObject(const StockDef& def) {
  GdiObject* obj = NewObject(def.kind, true);
  if (!obj) return nullptr;
  if (def.kind == GDI_KIND_PEN) {
    obj->pen.lopnStyle = def.style;
    obj->pen.lopnWidth.x = 1;
    obj->pen.lopnColor = def.color;
  } else if (def.kind == GDI_KIND_BRUSH) {
    obj->brush.lbStyle = def.style;
    obj->brush.lbColor = def.color;
  } else if (def.kind == GDI_KIND_FONT) {
    obj->font = GdiFontCreateStock();
    if (!obj->font) {
      delete obj;
      return nullptr;
    }
  }
  return obj;
}

/* Creates every stock object once; a failure leaves that index without an object. */
void CreateStockObjects() {
  static bool created = false;
  if (created) return;
  created = true;
  for (int index = 0; index < kStockCount; index++) {
    if (!kStockDefs[index].kind) continue;
    GdiObject* obj = NewStockObject(kStockDefs[index]);
    if (obj) GdiHandleAddStock(obj, (HANDLE)(kFirstStockHandle + 2 * index));
  }
}

HGDIOBJ AddCreated(GdiObject* obj) {
  return obj ? GdiHandleAdd(obj) : 0;
}

/* Whether any DC holds h, selected now or in a saved level. */
struct HeldSearch {
  HGDIOBJ handle;
  bool held;
};

bool StateHolds(const GdiDCState& state, HGDIOBJ h) {
  return state.font == h || state.pen == h || state.brush == h;
}

void CheckDCHolds(GdiDC* dc, void* context) {
  HeldSearch* search = (HeldSearch*)context;
  if (StateHolds(dc->state, search->handle)) search->held = true;
  for (const GdiDCState& state : dc->saved)
    if (StateHolds(state, search->handle)) search->held = true;
}

bool HeldByAnyDC(HGDIOBJ h) {
  HeldSearch search = {h, false};
  GdiHandleForEachDC(CheckDCHolds, &search);
  return search.held;
}

int CopyOut(void* buf, int size, const void* data, int dataSize) {
  if (!buf) return dataSize;
  int n = size < dataSize ? size : dataSize;
  if (n <= 0) return 0;
  memcpy(buf, data, (size_t)n);
  return n;
}

} // namespace

HGDIOBJ GdiStockHandle(int index) {
  CreateStockObjects();
  if (index < 0 || index >= kStockCount || !kStockDefs[index].kind) return 0;
  HANDLE h = (HANDLE)(kFirstStockHandle + 2 * index);
  return GdiHandleLookup(h) ? h : 0;
}

void GdiObjectFree(GdiObject* obj) {
  if (!obj) return;
  if (obj->kind == GDI_KIND_FONT) GdiFontDestroy(obj->font);
  if (obj->kind == GDI_KIND_DC) GdiDCFree(obj->dc);
  delete obj;
}

GdiBrushPaint GdiBrushPixel(HBRUSH brush, uint32_t* pixel) {
  COLORREF color;
  if (GdiSysColorBrush(brush, &color)) {
    *pixel = SurfacePixelFromColor(color);
    return GDI_BRUSH_SOLID;
  }
  GdiObject* obj = GdiHandleLookupKind(brush, GDI_KIND_BRUSH);
  if (!obj) return GDI_BRUSH_BAD;
  if (obj->brush.lbStyle == BS_NULL) return GDI_BRUSH_HOLLOW;
  *pixel = SurfacePixelFromColor(obj->brush.lbColor);
  return GDI_BRUSH_SOLID;
}

/* GetStockObject (GDI.87): 0 for an index without a stock object. */
extern "C" HGDIOBJ WINAPI GetStockObject(int index) {
  HGDIOBJ h = GdiStockHandle(index);
  if (!h) Win16Warn("GetStockObject", "no stock object %d", index);
  return h;
}

/* CreatePen (GDI.61): PS_SOLID..PS_INSIDEFRAME; 0 for another style or a failure. Dashed
   and dotted styles draw solid. */
extern "C" HPEN WINAPI CreatePen(int style, int width, COLORREF color) {
  if (style < PS_SOLID || style > PS_INSIDEFRAME) {
    Win16Warn("CreatePen", "unknown pen style %d", style);
    return 0;
  }
  if (Win16FaultNext(HOST_FAIL_GDI)) return 0;
  GdiObject* obj = NewObject(GDI_KIND_PEN, false);
  if (!obj) return 0;
  obj->pen.lopnStyle = (UINT)style;
  obj->pen.lopnWidth.x = (int16_t)width;
  obj->pen.lopnColor = color & 0x00FFFFFF;
  return AddCreated(obj);
}

/* CreatePenIndirect (GDI.62). */
extern "C" HPEN WINAPI CreatePenIndirect(const LOGPEN FAR* lp) {
  if (!lp) {
    Win16Warn("CreatePenIndirect", "null LOGPEN");
    return 0;
  }
  return CreatePen(lp->lopnStyle, lp->lopnWidth.x, lp->lopnColor);
}

/* CreateSolidBrush (GDI.66). */
extern "C" HBRUSH WINAPI CreateSolidBrush(COLORREF color) {
  LOGBRUSH lb = {BS_SOLID, color, 0};
  return CreateBrushIndirect(&lb);
}

/* CreateBrushIndirect (GDI.50): BS_SOLID and BS_NULL; hatched brushes draw solid in their
   colour. 0 for pattern brushes or a failure. */
extern "C" HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH FAR* lb) {
  if (!lb || (lb->lbStyle != BS_SOLID && lb->lbStyle != BS_NULL && lb->lbStyle != BS_HATCHED)) {
    Win16Warn("CreateBrushIndirect", "unsupported brush style %u", lb ? lb->lbStyle : 0u);
    return 0;
  }
  if (Win16FaultNext(HOST_FAIL_GDI)) return 0;
  GdiObject* obj = NewObject(GDI_KIND_BRUSH, false);
  if (!obj) return 0;
  obj->brush = *lb;
  obj->brush.lbColor &= 0x00FFFFFF;
  return AddCreated(obj);
}

/* SelectObject (GDI.45): selects a pen, brush or font; returns the previous object of that
   kind, 0 when hdc is no DC or obj no pen, brush or font. */
extern "C" HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ obj) {
  GdiDC* dc = GdiDCFromHandle(hdc, "SelectObject");
  if (!dc) return 0;
  GdiObject* object = GdiHandleLookup(obj);
  HGDIOBJ* slot = nullptr;
  if (object && object->kind == GDI_KIND_PEN) slot = &dc->state.pen;
  if (object && object->kind == GDI_KIND_BRUSH) slot = &dc->state.brush;
  if (object && object->kind == GDI_KIND_FONT) slot = &dc->state.font;
  if (!slot) {
    Win16Warn("SelectObject", "0x%04X is not a pen, brush or font", obj);
    return 0;
  }
  HGDIOBJ previous = *slot;
  *slot = obj;
  return previous;
}

/* DeleteObject (GDI.69): TRUE when deleted. A stock object: TRUE, nothing happens. An object
   a DC holds (selected, or kept by SaveDC), a DC, or no object at all: FALSE and a
   warning. */
extern "C" BOOL WINAPI DeleteObject(HGDIOBJ obj) {
  GdiObject* object = GdiHandleLookup(obj);
  if (!object || object->kind == GDI_KIND_DC) {
    Win16Warn("DeleteObject", "0x%04X is not a GDI object", obj);
    return FALSE;
  }
  if (object->stock) return TRUE;
  if (HeldByAnyDC(obj)) {
    Win16Warn("DeleteObject", "0x%04X is still selected into a DC", obj);
    return FALSE;
  }
  GdiHandleRemove(obj);
  return TRUE;
}

/* GetObject (GDI.82): copies at most size bytes of the object's LOGPEN, LOGBRUSH, LOGFONT or
   palette entry count (a WORD) into buf and returns the number copied; with buf null,
   returns the full size. 0 when obj is no such object. */
extern "C" int WINAPI GetObject(HGDIOBJ obj, int size, void FAR* buf) {
  GdiObject* object = GdiHandleLookup(obj);
  if (!object || object->kind == GDI_KIND_DC) {
    Win16Warn("GetObject", "0x%04X is not a GDI object", obj);
    return 0;
  }
  switch (object->kind) {
  case GDI_KIND_PEN: return CopyOut(buf, size, &object->pen, (int)sizeof(LOGPEN));
  case GDI_KIND_BRUSH: return CopyOut(buf, size, &object->brush, (int)sizeof(LOGBRUSH));
  case GDI_KIND_FONT: return CopyOut(buf, size, &object->font->request, (int)sizeof(LOGFONT));
  default: return CopyOut(buf, size, &kDefaultPaletteEntries, (int)sizeof(WORD));
  }
}
