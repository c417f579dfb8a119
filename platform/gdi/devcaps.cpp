/*
 * devcaps.cpp - GetDeviceCaps for the screen and the virtual printer.
 *
 * The screen is 1024 x 768 at 96 dots per inch in 24-bit colour; the printer's page is
 * 2,400 x 3,150 at 300 (8 x 10.5 inches). Physical sizes are the resolution in millimetres,
 * rounded. Memory DCs report the device they were made compatible with.
 */
#include "gdi_dc.h"
#include "gdi_printer.h"

namespace {

struct DeviceCap {
  int index;
  int screen;
  int printer;
};

const int kRasterCaps = RC_BITBLT | RC_BITMAP64 | RC_GDI20_OUTPUT | RC_DI_BITMAP | RC_DIBTODEV |
                        RC_BIGFONT | RC_STRETCHBLT;

const DeviceCap kDeviceCaps[] = {
    {DRIVERVERSION, 0x0300, 0x0300},
    {TECHNOLOGY, DT_RASDISPLAY, DT_RASPRINTER},
    {HORZSIZE, 271, 203}, /* millimetres */
    {VERTSIZE, 203, 267},
    {HORZRES, 1024, GDI_PRINTER_WIDTH},
    {VERTRES, 768, GDI_PRINTER_HEIGHT},
    {BITSPIXEL, 24, 24},
    {PLANES, 1, 1},
    {NUMBRUSHES, -1, -1},
    {NUMPENS, -1, -1},
    {NUMFONTS, 1, 1},
    {NUMCOLORS, -1, -1},
    {CLIPCAPS, 1, 1},
    {RASTERCAPS, kRasterCaps, kRasterCaps},
    {ASPECTX, 96, GDI_PRINTER_DPI},
    {ASPECTY, 96, GDI_PRINTER_DPI},
    {ASPECTXY, 136, 424}, /* the diagonal: sqrt (x^2 + y^2) */
    {LOGPIXELSX, 96, GDI_PRINTER_DPI},
    {LOGPIXELSY, 96, GDI_PRINTER_DPI},
    {SIZEPALETTE, 0, 0},
    {NUMRESERVED, 0, 0},
    {COLORRES, 24, 24},
};

} // namespace

/* GetDeviceCaps (GDI.80): 0 for an index the device does not report. */
extern "C" int WINAPI GetDeviceCaps(HDC hdc, int index) {
  GdiDC* dc = GdiDCFromHandle(hdc, "GetDeviceCaps");
  if (!dc) return 0;
  for (const DeviceCap& cap : kDeviceCaps)
    if (cap.index == index) return dc->device == GDI_DEVICE_PRINTER ? cap.printer : cap.screen;
  return 0;
}
