/*
 * printer.cpp - the virtual printer: its record, the printer escapes and the page output.
 */
#include <new>
#include <string>
#include <vector>

#include "gdi_dc.h"
#include "gdi_printer.h"

struct GdiPrinter {
  std::string output;       /* file name written at ENDDOC; empty = none */
  std::vector<int> escapes; /* every escape number received, in order */
};

GdiPrinter* GdiPrinterCreate(const char* output) {
  GdiPrinter* printer = new (std::nothrow) GdiPrinter();
  if (printer && output) printer->output = output;
  return printer;
}

void GdiPrinterDestroy(GdiPrinter* printer) {
  delete printer;
}
