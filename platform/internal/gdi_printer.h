/*
 * gdi_printer.h - the virtual printer behind printer DCs and information contexts.
 *
 * A printer DC draws on one page surface of GDI_PRINTER_WIDTH x GDI_PRINTER_HEIGHT pixels at
 * GDI_PRINTER_DPI. The printer keeps the escapes it received, the ejected pages of the
 * document in progress (only when an output file was named), and the escapes a test made
 * fail.
 */
#ifndef WIN16_GDI_PRINTER_H
#define WIN16_GDI_PRINTER_H

#include "windows.h"

#define GDI_PRINTER_DRIVER "VPRINTER"
#define GDI_PRINTER_WIDTH 2400
#define GDI_PRINTER_HEIGHT 3150
#define GDI_PRINTER_DPI 300

struct GdiPrinter;

/* A printer writing to output (a file name) at ENDDOC, or nowhere when output is null or
   empty. Null when memory runs out. */
GdiPrinter* GdiPrinterCreate(const char* output);
void GdiPrinterDestroy(GdiPrinter* printer);

#endif /* WIN16_GDI_PRINTER_H */
