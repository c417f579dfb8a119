/*
 * demo_print.cpp - the demo's print job: a virtual printer writing to the output file, the
 * languages' fonts scaled to its resolution for the parent's answers, VM_PRINT, and what
 * became of it.
 */
#include "demo_print.h"

#include <limits.h>
#include <stdio.h>
#include <stdlib.h>

#include "demo_languages.h"
#include "polyedit.h"
#include "winhost.h"

static const int16_t kMarginHundredths = 100; /* one inch all round */

/* What a failed VM_PRINT result means, for the message. */
static const char* PrintFailure(LRESULT result) {
  switch (result) {
    case -2: return "wrapping or drawing a line failed";
    case -3: return "out of memory";
    case -6: return "the printer refused the job or could not write it";
    case -7: return "cancelled";
  }
  return "unexpected result";
}

static LRESULT PrintOn(HDC printer, HWND frame, HWND control) {
  PrintParams params;
  params.owner = frame;
  params.docName = "POLYEDIT demo";
  params.caption = "Printing the POLYEDIT demo";
  params.marginLeft = params.marginTop = kMarginHundredths;
  params.marginRight = params.marginBottom = kMarginHundredths;
  return SendMessage(control, VM_PRINT, printer, (LPARAM)&params);
}

bool DemoPrint(HWND frame, HWND control, const char* output) {
  HDC printer = CreateDC("VPRINTER", "POLYEDIT demo printer", output, NULL);
  if (!printer) {
    fprintf(stderr, "demo: cannot open the printer\n");
    return false;
  }
  bool ok = DemoCreatePrintFonts(GetDeviceCaps(printer, LOGPIXELSY));
  if (!ok) fprintf(stderr, "demo: cannot create the printer fonts\n");
  LRESULT result = ok ? PrintOn(printer, frame, control) : 0;
  if (ok && result != 0) {
    fprintf(stderr, "demo: printing to %s failed: %s\n", output, PrintFailure(result));
    ok = false;
  }
  if (ok) {
    char where[PATH_MAX];
    int pages = HostPrinterPageCount(printer);
    printf("demo: printed %d page%s to %s\n", pages, pages == 1 ? "" : "s",
           realpath(output, where) ? where : output);
  }
  DeleteDC(printer);
  DemoDeletePrintFonts();
  return ok;
}
