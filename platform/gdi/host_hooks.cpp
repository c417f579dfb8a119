/*
 * host_hooks.cpp - what winhost.h lets a test see of GDI: the live object count and the
 * virtual printer's escapes, pages and planned failures.
 */
#include <algorithm>

#include "gdi_dc.h"
#include "gdi_objects.h"
#include "gdi_printer.h"
#include "kernel_debug.h"
#include "winhost.h"

namespace {

GdiPrinter* PrinterOf(HDC hdc, const char* api) {
  GdiDC* dc = GdiDCFromHandle(hdc, api);
  if (dc && !dc->printer) Win16Warn(api, "0x%04X is not a printer DC", hdc);
  return dc ? dc->printer : nullptr;
}

} // namespace

/* Live pens, brushes, fonts and DCs a program created (stock objects are not counted). */
extern "C" int HostGdiObjectsInUse(void) {
  return GdiHandleLiveCount();
}

extern "C" unsigned long long HostPixelsWritten(void) {
  return gdiPixelsWritten;
}

/* Copies the first escape numbers the printer DC received, at most max, into codes and
   returns how many it copied; with codes null, how many it received in all. 0 for a DC that
   is no printer. */
extern "C" int HostPrinterEscapes(HDC hdc, int* codes, int max) {
  GdiPrinter* printer = PrinterOf(hdc, "HostPrinterEscapes");
  if (!printer) return 0;
  int received = (int)printer->escapes.size();
  if (!codes) return received;
  int n = std::max(0, std::min(received, max));
  for (int i = 0; i < n; i++) codes[i] = printer->escapes[i];
  return n;
}

/* Pages ejected (successful NEWFRAMEs) since the DC was created. */
extern "C" int HostPrinterPageCount(HDC hdc) {
  GdiPrinter* printer = PrinterOf(hdc, "HostPrinterPageCount");
  return printer ? printer->pagesEjected : 0;
}

/* From now on that escape returns SP_ERROR on this DC (it is still recorded). */
extern "C" void HostPrinterFailEscape(HDC hdc, int escape) {
  GdiPrinter* printer = PrinterOf(hdc, "HostPrinterFailEscape");
  if (printer) printer->failing.push_back(escape);
}
