/*
 * print_page.cpp - page breaks: a line is placed only when its last pixel row lies above
 * the bottom limit, except the first line of a page, which is always placed; the page is
 * ejected as soon as the line after the one just printed would not fit, even when no
 * further line follows.
 */
#include "print/print_job.h"

#include "print/cancel_dialog.h"

WORD NextPrintLine(PrintJob FAR* job) {
  /* 32-bit sum: a tall font near the bottom of a tall page must not wrap around. */
  int32_t nextLineEnd = (int32_t)job->y + 2 * (int32_t)job->lineHeight - 1;
  if (nextLineEnd < job->bottom) {
    job->y = (int16_t)(job->y + job->lineHeight);
    return 0;
  }
  job->y = job->top;
  return NewPrintPage(job);
}

WORD NewPrintPage(PrintJob FAR* job) {
  if (PumpPrintMessages() != 0) return 1;
  char scratch[16]; /* NEWFRAME's output buffer; nothing is read from it */
  job->status = (int16_t)Escape(job->dc, NEWFRAME, 0, NULL, scratch);
  if (job->status < 0) return 1;
  return PumpPrintMessages() != 0 ? 1 : 0;
}
