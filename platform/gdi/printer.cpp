/*
 * printer.cpp - the printer escapes of the virtual printer: Escape and the document it
 * spools.
 *
 * STARTDOC opens a document and clears the page; NEWFRAME calls the abort procedure (hdc, 0)
 * as it spools the page, then keeps the page with its record (when an output file was named)
 * and clears the surface and the record; ENDDOC writes the kept pages; ABORTDOC drops them. Every escape number is
 * recorded, also those that fail or are not supported. The abort procedure may run
 * anything, deleting the DC included, so the DC is looked up again after it returns.
 */
#include <string.h>

#include <algorithm>
#include <new>
#include <utility>

#include "gdi_dc.h"
#include "gdi_printer.h"
#include "kernel_debug.h"

namespace {

const uint32_t kWhitePixel = 0x00FFFFFF;

/* The escapes QUERYESCSUPPORT reports as supported. */
const int kSupportedEscapes[] = {NEWFRAME,        ABORTDOC,          QUERYESCSUPPORT,
                                 SETABORTPROC,    STARTDOC,          ENDDOC,
                                 GETPHYSPAGESIZE, GETPRINTINGOFFSET, GETSCALINGFACTOR};

bool Supported(int escape) {
  return std::find(std::begin(kSupportedEscapes), std::end(kSupportedEscapes), escape) !=
         std::end(kSupportedEscapes);
}

bool Failing(const GdiPrinter* printer, int escape) {
  return std::find(printer->failing.begin(), printer->failing.end(), escape) !=
         printer->failing.end();
}

void ClearPage(GdiDC* dc) {
  if (dc->surface)
    SurfaceFill(dc->surface, 0, 0, dc->surface->width, dc->surface->height, kWhitePixel);
  GdiRecordReset(&dc->printer->record);
}

void EndDocument(GdiDC* dc) {
  dc->printer->inDocument = false;
  dc->printer->pages.clear();
  ClearPage(dc);
}

/* QUERYESCSUPPORT: inData holds the escape number as a 16-bit value. */
int QueryEscSupport(int inCount, LPCSTR inData) {
  if (!inData || inCount < 2) return 0;
  int16_t escape;
  memcpy(&escape, inData, sizeof escape);
  return Supported(escape) ? 1 : 0;
}

int StartDoc(GdiDC* dc, int inCount, LPCSTR inData) {
  GdiPrinter* printer = dc->printer;
  if (printer->inDocument) {
    Win16Warn("Escape", "STARTDOC while a document is open");
    return SP_ERROR;
  }
  /* The name is inCount bytes, or NUL-terminated when inCount is not given. */
  if (inData)
    printer->documentName.assign(inData, inCount > 0 ? strnlen(inData, inCount) : strlen(inData));
  printer->inDocument = true;
  printer->pages.clear();
  ClearPage(dc);
  return 1;
}

/* Keeps the page when there is a file to write, then clears it for the next. */
int EjectPage(GdiDC* dc) {
  GdiPrinter* printer = dc->printer;
  if (!printer->output.empty()) {
    printer->pages.emplace_back();
    if (!GdiPageEncode(dc->surface, &printer->pages.back())) {
      printer->pages.pop_back();
      return SP_OUTOFMEMORY;
    }
    std::swap(printer->pages.back().record, printer->record);
  }
  ClearPage(dc);
  printer->pagesEjected++;
  return 1;
}

int NewFrame(HDC hdc, GdiDC* dc) {
  if (!dc->printer->inDocument) {
    Win16Warn("Escape", "NEWFRAME outside a document");
    return SP_ERROR;
  }
  ABORTPROC abortProc = dc->printer->abortProc;
  if (abortProc) {
    BOOL goOn = abortProc(hdc, 0);
    dc = GdiDCLookup(hdc);
    if (!dc || !dc->printer || !dc->printer->inDocument) return SP_ERROR;
    if (!goOn) {
      EndDocument(dc);
      return SP_APPABORT;
    }
  }
  return EjectPage(dc);
}

int EndDoc(GdiDC* dc) {
  GdiPrinter* printer = dc->printer;
  if (!printer->inDocument) {
    Win16Warn("Escape", "ENDDOC outside a document");
    return SP_ERROR;
  }
  bool written = printer->output.empty() || GdiWritePages(printer->output, printer->pages);
  if (!written) Win16Warn("Escape", "cannot write \"%s\"", printer->output.c_str());
  EndDocument(dc);
  return written ? 1 : SP_OUTOFDISK;
}

int AbortDoc(GdiDC* dc) {
  if (!dc->printer->inDocument) return SP_ERROR;
  EndDocument(dc);
  return 1;
}

int WritePoint(void FAR* outData, int x, int y) {
  if (!outData) return SP_ERROR;
  POINT pt = {(int16_t)x, (int16_t)y};
  memcpy(outData, &pt, sizeof pt);
  return 1;
}

/* The escapes that need a page to draw on. */
bool NeedsPage(int escape) {
  return escape == STARTDOC || escape == NEWFRAME || escape == ENDDOC || escape == ABORTDOC;
}

int RunEscape(HDC hdc, GdiDC* dc, int escape, int inCount, LPCSTR inData, void FAR* outData) {
  if (NeedsPage(escape) && !dc->surface) return SP_ERROR; /* an information context */
  switch (escape) {
  case QUERYESCSUPPORT: return QueryEscSupport(inCount, inData);
  case SETABORTPROC: dc->printer->abortProc = (ABORTPROC)inData; return 1;
  case STARTDOC: return StartDoc(dc, inCount, inData);
  case NEWFRAME: return NewFrame(hdc, dc);
  case ENDDOC: return EndDoc(dc);
  case ABORTDOC: return AbortDoc(dc);
  case GETPHYSPAGESIZE: return WritePoint(outData, GDI_PRINTER_WIDTH, GDI_PRINTER_HEIGHT);
  case GETPRINTINGOFFSET: return WritePoint(outData, 0, 0);
  case GETSCALINGFACTOR: return WritePoint(outData, 0, 0);
  default: return 0;
  }
}

} // namespace

GdiPrinter* GdiPrinterCreate(const char* output) {
  GdiPrinter* printer = new (std::nothrow) GdiPrinter();
  if (printer && output) printer->output = output;
  return printer;
}

void GdiPrinterDestroy(GdiPrinter* printer) {
  delete printer;
}

/* Escape (GDI.38): the printer escapes of the virtual printer. Returns > 0 on success, 0 for
   an escape that is not supported (any escape on a screen or memory DC), and a negative
   SP_ code on failure: SP_ERROR for an escape out of order or made to fail with
   HostPrinterFailEscape, SP_APPABORT when the abort procedure stopped the job. */
extern "C" int WINAPI Escape(HDC hdc, int escape, int inCount, LPCSTR inData, void FAR* outData) {
  GdiDC* dc = GdiDCFromHandle(hdc, "Escape");
  if (!dc) return SP_ERROR;
  if (!dc->printer) return 0;
  dc->printer->escapes.push_back(escape);
  if (Failing(dc->printer, escape)) return SP_ERROR;
  return RunEscape(hdc, dc, escape, inCount, inData, outData);
}
