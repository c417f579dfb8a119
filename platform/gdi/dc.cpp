/*
 * dc.cpp - device contexts: display DCs for USER, printer DCs, information contexts,
 * memory DCs, DeleteDC, SaveDC and RestoreDC.
 *
 * Every DC starts with the stock SYSTEM_FONT, BLACK_PEN and WHITE_BRUSH, black text on a
 * white opaque background, R2_COPYPEN, TA_LEFT | TA_TOP, the viewport origin and the
 * current position at (0, 0).
 */
#include <string.h>
#include <strings.h>

#include <new>

#include "display_dc.h"
#include "fault.h"
#include "gdi_dc.h"
#include "gdi_objects.h"
#include "gdi_printer.h"
#include "kernel_debug.h"

namespace {

const uint32_t kWhitePixel = 0x00FFFFFF;

GdiDCState InitialState() {
  GdiDCState state;
  memset(&state, 0, sizeof state);
  state.font = GdiStockHandle(SYSTEM_FONT);
  state.pen = GdiStockHandle(BLACK_PEN);
  state.brush = GdiStockHandle(WHITE_BRUSH);
  state.textColor = RGB(0, 0, 0);
  state.bkColor = RGB(255, 255, 255);
  state.bkMode = OPAQUE;
  state.rop2 = R2_COPYPEN;
  state.textAlign = TA_LEFT | TA_TOP;
  return state;
}

/* A DC record under a new handle, after the fault injection; owns surface and printer from
   the call on (both freed on failure). Null on failure. */
GdiDC* NewDC(GdiDCKind kind, GdiDevice device, Surface* surface, GdiPrinter* printer) {
  GdiObject* obj = new (std::nothrow) GdiObject();
  GdiDC* dc = obj ? new (std::nothrow) GdiDC() : nullptr;
  if (!dc) {
    delete obj;
    SurfaceDestroy(surface);
    GdiPrinterDestroy(printer);
    return nullptr;
  }
  dc->kind = kind;
  dc->device = device;
  dc->surface = surface;
  dc->printer = printer;
  dc->state = InitialState();
  obj->kind = GDI_KIND_DC;
  obj->dc = dc;
  HDC handle = GdiHandleAdd(obj);
  if (!handle) return nullptr; /* the table freed obj and dc */
  dc->handle = handle;
  return dc;
}

bool IsPrinterDriver(LPCSTR driver) {
  return driver && strcasecmp(driver, GDI_PRINTER_DRIVER) == 0;
}

/* CreateDC and CreateIC: the virtual printer, with a page surface when drawable. */
HDC CreatePrinterDC(const char* api, LPCSTR driver, LPCSTR output, bool drawable) {
  if (!IsPrinterDriver(driver)) {
    Win16Warn(api, "unknown driver \"%s\"", driver ? driver : "(null)");
    return 0;
  }
  if (Win16FaultNext(HOST_FAIL_GDI)) return 0;
  Surface* page = nullptr;
  if (drawable) {
    page = SurfaceCreate(GDI_PRINTER_WIDTH, GDI_PRINTER_HEIGHT, kWhitePixel);
    if (!page) return 0;
  }
  GdiPrinter* printer = GdiPrinterCreate(drawable ? output : nullptr);
  if (!printer) {
    SurfaceDestroy(page);
    return 0;
  }
  GdiDC* dc = NewDC(drawable ? GDI_DC_PRINTER : GDI_DC_INFO, GDI_DEVICE_PRINTER, page, printer);
  return dc ? dc->handle : 0;
}

/* The save level a RestoreDC argument names, or 0 when it names none. */
size_t RestoreLevel(const GdiDC* dc, int savedDC) {
  long depth = (long)dc->saved.size();
  long level = savedDC < 0 ? depth + 1 + savedDC : savedDC;
  return level >= 1 && level <= depth ? (size_t)level : 0;
}

} // namespace

GdiDC* GdiDCLookup(HDC hdc) {
  GdiObject* obj = GdiHandleLookupKind(hdc, GDI_KIND_DC);
  return obj ? obj->dc : nullptr;
}

GdiDC* GdiDCFromHandle(HDC hdc, const char* api) {
  GdiDC* dc = GdiDCLookup(hdc);
  if (!dc) Win16Warn(api, "0x%04X is not a DC", hdc);
  return dc;
}

GdiFont* GdiDCFont(const GdiDC* dc) {
  GdiObject* obj = GdiHandleLookupKind(dc->state.font, GDI_KIND_FONT);
  if (!obj) obj = GdiHandleLookupKind(GdiStockHandle(SYSTEM_FONT), GDI_KIND_FONT);
  return obj->font;
}

void GdiDCFree(GdiDC* dc) {
  if (!dc) return;
  SurfaceDestroy(dc->surface);
  GdiPrinterDestroy(dc->printer);
  delete dc;
}

HDC GdiCreateDisplayDC(HWND hwnd, const RECT* clip, const GdiRegion* region) {
  if (Win16FaultNext(HOST_FAIL_GDI)) return 0;
  GdiDC* dc = NewDC(GDI_DC_DISPLAY, GDI_DEVICE_SCREEN, nullptr, nullptr);
  if (!dc) return 0;
  dc->hwnd = hwnd;
  if (clip) {
    dc->hasClip = true;
    dc->clip = *clip;
  }
  if (region) {
    dc->hasRegion = true;
    dc->region = *region;
  }
  return dc->handle;
}

void GdiDeleteDisplayDC(HDC hdc) {
  GdiDC* dc = GdiDCLookup(hdc);
  if (dc && dc->kind == GDI_DC_DISPLAY) GdiHandleRemove(hdc);
}

HWND GdiDisplayDCWindow(HDC hdc) {
  GdiDC* dc = GdiDCLookup(hdc);
  return dc && dc->kind == GDI_DC_DISPLAY ? dc->hwnd : 0;
}

/* CreateDC (GDI.53): only the virtual printer driver "VPRINTER"; 0 for any other. */
extern "C" HDC WINAPI CreateDC(LPCSTR driver, LPCSTR, LPCSTR output, const void FAR*) {
  return CreatePrinterDC("CreateDC", driver, output, true);
}

/* CreateIC (GDI.153): an information context of the virtual printer: it measures text and
   answers GetDeviceCaps, but draws nothing. */
extern "C" HDC WINAPI CreateIC(LPCSTR driver, LPCSTR, LPCSTR, const void FAR*) {
  return CreatePrinterDC("CreateIC", driver, nullptr, false);
}

/* CreateCompatibleDC (GDI.52): a memory DC on a 1 x 1 white surface, reporting the
   capabilities of hdc's device (the screen when hdc is 0). */
extern "C" HDC WINAPI CreateCompatibleDC(HDC hdc) {
  GdiDevice device = GDI_DEVICE_SCREEN;
  if (hdc) {
    GdiDC* model = GdiDCFromHandle(hdc, "CreateCompatibleDC");
    if (!model) return 0;
    device = model->device;
  }
  if (Win16FaultNext(HOST_FAIL_GDI)) return 0;
  Surface* surface = SurfaceCreate(1, 1, kWhitePixel);
  if (!surface) return 0;
  GdiDC* dc = NewDC(GDI_DC_MEMORY, device, surface, nullptr);
  return dc ? dc->handle : 0;
}

/* DeleteDC (GDI.68): a DC from GetDC or BeginPaint is refused (ReleaseDC and EndPaint give
   those back). The objects selected into the DC stay alive. */
extern "C" BOOL WINAPI DeleteDC(HDC hdc) {
  GdiDC* dc = GdiDCFromHandle(hdc, "DeleteDC");
  if (!dc) return FALSE;
  if (dc->kind == GDI_DC_DISPLAY) {
    Win16Warn("DeleteDC", "0x%04X belongs to a window: use ReleaseDC or EndPaint", hdc);
    return FALSE;
  }
  GdiHandleRemove(hdc);
  return TRUE;
}

/* SaveDC (GDI.30): the new save level (1 for the first), 0 on failure. */
extern "C" int WINAPI SaveDC(HDC hdc) {
  GdiDC* dc = GdiDCFromHandle(hdc, "SaveDC");
  if (!dc) return 0;
  dc->saved.push_back(dc->state);
  return (int)dc->saved.size();
}

/* RestoreDC (GDI.39): savedDC > 0 restores that level, savedDC < 0 counts back from the
   last (-1 = the last SaveDC); the levels above it are dropped. FALSE when no such level
   was saved. */
extern "C" BOOL WINAPI RestoreDC(HDC hdc, int savedDC) {
  GdiDC* dc = GdiDCFromHandle(hdc, "RestoreDC");
  if (!dc) return FALSE;
  size_t level = RestoreLevel(dc, savedDC);
  if (!level) {
    Win16Warn("RestoreDC", "level %d not saved (%u saved)", savedDC, (unsigned)dc->saved.size());
    return FALSE;
  }
  dc->state = dc->saved[level - 1];
  dc->saved.resize(level - 1);
  return TRUE;
}
