/*
 * gdi_printer.h - the virtual printer behind printer DCs and information contexts.
 *
 * A printer DC draws on one page surface of GDI_PRINTER_WIDTH x GDI_PRINTER_HEIGHT pixels at
 * GDI_PRINTER_DPI, and records the drawing of the current page as shapes beside it. The
 * printer keeps every escape it received, the pages ejected in the document in progress
 * (only when an output file was named, run-length encoded: a printed page is mostly white,
 * with their records), and the escapes a test made fail.
 *
 * Invariants: pages is empty unless inDocument; pagesEjected counts every NEWFRAME that
 * succeeded since the DC was created.
 */
#ifndef WIN16_GDI_PRINTER_H
#define WIN16_GDI_PRINTER_H

#include <stdint.h>

#include <string>
#include <vector>

#include "gdi_page_record.h"
#include "surface.h"
#include "windows.h"

#define GDI_PRINTER_DRIVER "VPRINTER"
#define GDI_PRINTER_WIDTH 2400
#define GDI_PRINTER_HEIGHT 3150
#define GDI_PRINTER_DPI 300

/* One page as runs of equal pixels, row after row. */
struct GdiPageRun {
  uint32_t count; /* >= 1 */
  uint32_t pixel;
};

struct GdiPage {
  int width;
  int height;
  std::vector<GdiPageRun> runs; /* cover width * height pixels */
  GdiPageRecord record;         /* the same page as shapes, for a PDF */
};

struct GdiPrinter {
  std::string output;         /* file name written at ENDDOC; empty = none */
  ABORTPROC abortProc;        /* from SETABORTPROC; may be null */
  bool inDocument;            /* between STARTDOC and ENDDOC or ABORTDOC */
  std::string documentName;   /* from STARTDOC */
  std::vector<GdiPage> pages; /* ejected pages of the document in progress */
  GdiPageRecord record;       /* what was drawn on the current page */
  int pagesEjected;
  std::vector<int> escapes; /* every escape number received, in order */
  std::vector<int> failing; /* escapes that return SP_ERROR */
};

/* A printer writing to output (a file name) at ENDDOC, or nowhere when output is null or
   empty. Null when memory runs out. */
GdiPrinter* GdiPrinterCreate(const char* output);
void GdiPrinterDestroy(GdiPrinter* printer);

/* ---- print_output.cpp ---- */

/* Encodes the surface as a page; false when memory runs out. */
bool GdiPageEncode(const Surface* surface, GdiPage* page);
/* Decodes a page into a new surface; null when memory runs out. */
Surface* GdiPageDecode(const GdiPage* page);
/* The file name of page n (from 1): the number goes before the extension of the last path
   component ("out.png" -> "out1.png", "out" -> "out1"). */
std::string GdiPagePath(const std::string& output, int n);
/* Writes the pages: one PDF document when output ends in ".pdf" (any case), otherwise one
   PNG per page under GdiPagePath. False when a file cannot be written. */
bool GdiWritePages(const std::string& output, const std::vector<GdiPage>& pages);

/* ---- pdf_output.cpp ---- */

/* Writes the pages as one PDF of the printer's physical page size: each page drawn from its
   record (text as the fonts' own outlines), or as its image when the record is rasterOnly.
   False when the file cannot be written. */
bool GdiWritePdf(const std::string& output, const std::vector<GdiPage>& pages);

#endif /* WIN16_GDI_PRINTER_H */
