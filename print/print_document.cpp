/*
 * print_document.cpp - PrintDocument: every paragraph wrapped again for the printer into
 * a line table of the job's own (the screen's lines stay as they are) and drawn line by
 * line from the left edge.
 *
 * Messages are dispatched between lines (at every page ejection), and a dispatched message
 * may edit the document and move its paragraph list: the paragraph is looked up again
 * before each line is drawn, and a line whose columns no longer map stops the job (-2).
 */
#include "print/print_job.h"

#include "display/draw_lines.h"
#include "layout/linebreak.h"
#include "store/document.h"
#include "store/line_table.h"

/* Draws the wrapped lines of paragraph para, one below the other; the closing CR is never
   drawn, so an empty paragraph only advances y. RETURNS 0, PRINT_FAILED, or 1 when
   NextPrintLine stopped the job. */
static int16_t PrintLines(PrintJob FAR* job, const ViewInfo FAR* view, HWND hwnd,
                          const BlockArray FAR* lines, WORD para) {
  WORD count = LineCount(lines);
  WORD column = 1;
  for (WORD line = 1; line <= count; line++) {
    WORD chars = LineChars(lines, line);
    WORD drawn = (line == count && chars > 0) ? (WORD)(chars - 1) : chars;
    if (drawn > 0) {
      const Paragraph FAR* paragraph = DocParagraph(view, para);
      if (paragraph == NULL ||
          DrawLine(hwnd, job->dc, &job->x, job->y, paragraph, column, drawn,
                   view->escSpec.escChar, view->escSpec.escLen, job->tabWidth, 0) != 0)
        return PRINT_FAILED;
    }
    if (NextPrintLine(job) != 0) return 1;
    job->x = job->left;
    column = (WORD)(column + chars);
  }
  return 0;
}

/* Wraps paragraph para into lines (emptied first) at width and prints it. RETURNS as
   PrintLines. */
static int16_t PrintParagraph(PrintJob FAR* job, const ViewInfo FAR* view, HWND hwnd,
                              BlockArray FAR* lines, WORD para, WORD width) {
  lines->count = 0;
  const Paragraph FAR* paragraph = DocParagraph(view, para);
  BYTE escChar = view->escSpec.escChar;
  WORD escLen = view->escSpec.escLen;
  WORD textOffset = 0, escOffset = 0;
  if (paragraph == NULL ||
      ColumnToOffset(&paragraph->text, 1, escChar, escLen, &textOffset, &escOffset) != 0)
    return PRINT_FAILED;
  WORD length = 0;
  const BYTE FAR* data = TextBufferData(&paragraph->text, &length);
  if (WrapLines(hwnd, lines, job->dc, data, length, escOffset, textOffset, escChar, escLen,
                width, job->tabWidth, 0) != 0)
    return PRINT_FAILED;
  return PrintLines(job, view, hwnd, lines, para);
}

int16_t PrintDocument(PrintJob FAR* job, const ViewInfo FAR* view, HWND hwnd) {
  WORD width = (WORD)(job->right - job->left); /* > 0: PrintBegin refused narrower pages */
  BlockArray lines;
  if (BlockArrayInit(&lines, sizeof(LineEntry), 1) != 0) return PRINT_NO_MEMORY;
  if (BlockArrayLock(&lines) == NULL) {
    BlockArrayFree(&lines);
    return PRINT_NO_MEMORY;
  }
  int16_t result = 0;
  for (WORD para = 1; para <= ParagraphCount(view) && result == 0; para++)
    result = PrintParagraph(job, view, hwnd, &lines, para, width);
  BlockArrayUnlock(&lines);
  BlockArrayFree(&lines);
  return result < 0 ? result : 0;
}
