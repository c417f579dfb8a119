/*
 * print_job.cpp - VM_PRINT: the start and the end of a print job.
 *
 * Every job that STARTDOC opened is closed again: with ENDDOC when it ran to its end, else
 * with ABORTDOC (cancelled, or the printer reported an error), and the DC saved before the
 * first font request is restored. A job is refused before anything opens when another
 * job of the library runs, when there is no PrintParams record, or when the margins leave
 * no room on the page.
 */
#include "print/print_job.h"

#include "control/library.h"
#include "layout/font_request.h"
#include "polyedit.h"
#include "print/cancel_dialog.h"
#include "print/print_state.h"
#include "store/document.h"

/* Device pixels of a margin in hundredths of an inch. RETURNS 0; 1 when MulDiv overflowed
   (it answers -32768 then). */
static WORD MarginPixels(int16_t dpi, int16_t hundredths, int32_t FAR* pixels) {
  int result = MulDiv(dpi, hundredths, 100);
  if (result == -32768) return 1;
  *pixels = result;
  return 0;
}

static WORD FitsWord(int32_t value) {
  return value >= -32768 && value <= 32767;
}

/* Reads the page and places the text area inside the margins. RETURNS 0; 1 when the
   margins leave no room (or their edges do not fit 16 bits): nothing could be printed. */
static WORD ReadPageArea(PrintJob FAR* job, HDC dc, const PrintParams FAR* params) {
  job->pageWidth = (int16_t)GetDeviceCaps(dc, HORZRES);
  job->pageHeight = (int16_t)GetDeviceCaps(dc, VERTRES);
  job->dpiX = (int16_t)GetDeviceCaps(dc, LOGPIXELSX);
  job->dpiY = (int16_t)GetDeviceCaps(dc, LOGPIXELSY);
  int32_t left, top, right, bottom;
  if (MarginPixels(job->dpiX, params->marginLeft, &left) != 0 ||
      MarginPixels(job->dpiY, params->marginTop, &top) != 0 ||
      MarginPixels(job->dpiX, params->marginRight, &right) != 0 ||
      MarginPixels(job->dpiY, params->marginBottom, &bottom) != 0)
    return 1;
  right = job->pageWidth - right;
  bottom = job->pageHeight - bottom;
  if (right <= left || bottom <= top || !FitsWord(right) || !FitsWord(bottom)) return 1;
  job->left = (int16_t)left;
  job->top = (int16_t)top;
  job->right = (int16_t)right;
  job->bottom = (int16_t)bottom;
  return 0;
}

/* Saves the DC, asks the parent for the font of the document's first character and takes
   the job's line height and tab width from it. RETURNS 0; 1 when that character cannot be
   read (nothing saved then). */
static WORD ReadFirstFont(PrintJob FAR* job, const ViewInfo FAR* view, HWND hwnd) {
  const Paragraph FAR* first = DocParagraph(view, 1);
  BYTE FAR* esc = NULL;
  WORD bytes = 1;
  if (first == NULL || ColumnRange(&first->text, 1, view->escSpec.escChar,
                                   view->escSpec.escLen, &esc, &bytes) == NULL)
    return 1;
  SaveDC(job->dc);
  if (view->escSpec.escLen != 0) RequestRunFont(hwnd, job->dc, esc, 0);
  TEXTMETRIC tm;
  GetTextMetrics(job->dc, &tm);
  job->lineHeight = (int16_t)(tm.tmHeight + tm.tmExternalLeading);
  job->tabWidth = (WORD)(8 * tm.tmAveCharWidth);
  return 0;
}

int16_t PrintBegin(PrintJob FAR* job, const PrintParams FAR* params, const ViewInfo FAR* view,
                   HINSTANCE instance, HWND hwnd, HDC dc) {
  job->dc = 0;
  job->x = 0;
  if (params == NULL || ReadPageArea(job, dc, params) != 0) return PRINT_NOT_STARTED;
  job->dialog = CreateCancelDialog(instance, params->owner, params->caption);
  if (job->dialog == 0) return PRINT_NOT_STARTED;
  Escape(dc, SETABORTPROC, 0, (LPCSTR)PrintAbortProc, NULL);
  /* 0 is a DC that knows no printer escapes: no document was started either. */
  if (Escape(dc, STARTDOC, lstrlen(params->docName), params->docName, NULL) <= 0) {
    DestroyCancelDialog(job->dialog);
    return PRINT_NOT_STARTED;
  }
  job->dc = dc;
  job->status = 0;
  job->x = job->left;
  job->y = job->top;
  if (ReadFirstFont(job, view, hwnd) != 0) {
    Escape(dc, ABORTDOC, 0, NULL, NULL);
    DestroyCancelDialog(job->dialog);
    return PRINT_NOT_STARTED;
  }
  return 0;
}

int16_t PrintEnd(PrintJob FAR* job) {
  WORD ended = 0;
  if (job->status >= 0) {
    if (job->x != job->left || job->y != job->top) NewPrintPage(job); /* a partial page */
    if (printCancelled == 0 && job->status >= 0) {
      job->status = (int16_t)Escape(job->dc, ENDDOC, 0, NULL, NULL); /* < 0: not written */
      ended = 1;
    }
  }
  int16_t result = 0;
  if (PumpPrintMessages() != 0) result = PRINT_CANCELLED;
  else if (job->status < 0) result = PRINT_NOT_STARTED;
  if (ended == 0) Escape(job->dc, ABORTDOC, 0, NULL, NULL);
  DestroyCancelDialog(job->dialog);
  RestoreDC(job->dc, -1); /* undoes the SaveDC of PrintBegin and the parent's fonts */
  return result;
}

LRESULT HandlePrint(HWND hwnd, ViewInfo FAR* view, HDC printerDC,
                    const struct PrintParams FAR* params) {
  PrintJob job;
  int16_t result = PrintBegin(&job, params, view, LibraryInstance, hwnd, printerDC);
  if (result != 0) return (LRESULT)result;
  int16_t printed = PrintDocument(&job, view, hwnd);
  int16_t ended = PrintEnd(&job);
  return (LRESULT)(printed != 0 ? printed : ended);
}
