/*
 * print_job.h - printing the whole document on a printer DC the host supplies (VM_PRINT).
 *
 * A job opens the cancel dialog, starts a spooler document, wraps every paragraph again
 * for the printer's resolution and the width between the margins, draws the lines from the
 * top of the page down, ejects a page whenever the next line would not fit above the
 * bottom margin, and ends the document (ENDDOC) or aborts it (ABORTDOC). The escapes of a
 * job come in this order: SETABORTPROC, STARTDOC, one NEWFRAME per page, ENDDOC or
 * ABORTDOC. Every font request of a job is VPM_SELECTPRINTFONT with the printer DC, which
 * is saved before the first request and restored when the job ends.
 *
 * The line height is fixed for the whole job by the font of the document's first
 * character; lines in other fonts advance by the same amount.
 */
#ifndef POLYEDIT_PRINT_PRINT_JOB_H
#define POLYEDIT_PRINT_PRINT_JOB_H

#include "control/viewinfo.h"

struct PrintParams;

/* Results of VM_PRINT, sign-extended to 32 bits. */
enum {
  PRINT_DONE = 0,
  PRINT_FAILED = -2,      /* wrapping or drawing failed; the job was closed */
  PRINT_NO_MEMORY = -3,   /* the job's line table could not be had; the job was closed */
  PRINT_NOT_STARTED = -6, /* refused or not started, or the printer reported an error */
  PRINT_CANCELLED = -7    /* the user cancelled */
};

#pragma pack(push, 2)
/* The working record of one VM_PRINT, in device units of the printer. */
typedef struct PrintJob {
  HDC dc;             /* the printer DC (the host's; 0 until STARTDOC succeeded) */
  int16_t x;          /* x of the line being drawn */
  int16_t y;          /* top of the line being drawn */
  int16_t pageWidth;  /* HORZRES */
  int16_t pageHeight; /* VERTRES */
  int16_t left;       /* left edge of the text */
  int16_t top;        /* top edge of the text */
  int16_t right;      /* right edge of the text */
  int16_t bottom;     /* a line's last pixel row must lie above it */
  int16_t dpiX;       /* LOGPIXELSX */
  int16_t dpiY;       /* LOGPIXELSY */
  int16_t lineHeight; /* tmHeight + tmExternalLeading of the first character's font */
  WORD tabWidth;      /* 8 x tmAveCharWidth of the same font */
  int16_t status;     /* last STARTDOC, NEWFRAME or ENDDOC result; < 0 = printer error */
  HWND dialog;        /* the job's cancel dialog */
} PrintJob;
#pragma pack(pop)

static_assert(sizeof(PrintJob) == 30, "PrintJob is fifteen 16-bit fields");

/* VM_PRINT: RETURNS one of the PRINT_ results. */
LRESULT HandlePrint(HWND hwnd, ViewInfo FAR* view, HDC printerDC,
                    const struct PrintParams FAR* params);

/* Opens the cancel dialog, starts the spooler document and reads the page and the first
   character's font. RETURNS 0, or PRINT_NOT_STARTED with nothing left open. */
int16_t PrintBegin(PrintJob FAR* job, const struct PrintParams FAR* params,
                   const ViewInfo FAR* view, HINSTANCE instance, HWND hwnd, HDC dc);

/* Prints every paragraph. RETURNS 0 (also when the job stopped because it was cancelled or
   the printer failed: PrintEnd reports that), PRINT_FAILED or PRINT_NO_MEMORY. */
int16_t PrintDocument(PrintJob FAR* job, const ViewInfo FAR* view, HWND hwnd);

/* Ejects a partial last page and ends or aborts the document, closes the dialog and
   restores the DC. RETURNS 0, PRINT_NOT_STARTED (printer error) or PRINT_CANCELLED. */
int16_t PrintEnd(PrintJob FAR* job);

/* Moves down one line, ejecting the page when the next line would not fit. RETURNS 0, or
   1 when the job must stop (cancelled, or the printer failed). */
WORD NextPrintLine(PrintJob FAR* job);

/* Ejects the page (NEWFRAME), pumping messages before and after. RETURNS 0, or 1 when the
   job must stop. */
WORD NewPrintPage(PrintJob FAR* job);

#endif /* POLYEDIT_PRINT_PRINT_JOB_H */
