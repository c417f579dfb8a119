/*
 * wrap_lines.cpp - the measuring walk that breaks a paragraph into display lines.
 *
 * The walk takes word units one after the other, measures each run (the stretch between
 * escape sequences) at the width reached so far, and ends a line when a unit does not fit:
 * the unit then begins the next line, unless it is the line's first unit, which is broken
 * inside the run where the width was reached (keeping at least one byte).
 *
 * Two rules keep measuring, drawing and progress in step:
 *  - every line after the first starts with a font request for the sequence in effect at
 *    its first character, as drawing does; without it a unit that went back to a new line
 *    would be measured in the font of the last sequence the walk passed;
 *  - an empty run (two sequences in a row) on a line that holds no character yet counts as
 *    fitting: it adds no width, and breaking inside it would place nothing, so with a
 *    width of 0 the walk would append empty lines forever.
 */
#include "layout/linebreak.h"

#include "layout/font_request.h"
#include "layout/wordunit.h"

typedef struct WrapWalk {
  HWND hwnd;
  HDC hdc;
  const BYTE FAR* text;  /* byte index 0 is the paragraph's byte 1 */
  WORD length;
  BYTE escChar;
  WORD escLen;
  WORD maxWidth;
  WORD tabWidth;
  WORD screen;
  WORD next;       /* index of the next byte to place */
  WORD nextEsc;    /* index of the sequence governing byte next */
  WORD lineWidth;  /* pixels placed on the current line */
  WORD lineChars;  /* characters placed on the current line */
  BOOL full;       /* the current line takes no more */
  BOOL done;       /* the closing CR is placed or the bytes are used up */
  BOOL pending;    /* the unit below still has bytes to place */
  WORD unitStart;
  WORD unitLen;
} WrapWalk;

/* What measuring one unit on the current line produced. */
typedef struct UnitFit {
  WORD width;  /* pixels of the unit's placed part */
  WORD chars;  /* characters placed */
  WORD end;    /* index just past the placed part */
  WORD esc;    /* index of the sequence governing byte end */
} UnitFit;

static BOOL IsEscapeAt(const WrapWalk* w, WORD index) {
  return w->escLen != 0 && w->text[index] == w->escChar;
}

static void RequestFontAt(const WrapWalk* w, WORD index) {
  RequestRunFont(w->hwnd, w->hdc, w->text + index, w->screen);
}

/* A unit's first run on an empty line is too wide: bytes come off its end until the line
   is no wider than maxWidth or one byte is left. A byte is measured alone at the width
   reached; a tab, whose width depends on where it starts, by measuring the rest again.
   RETURNS the bytes kept; *total becomes the line's width with them. */
static WORD BreakRun(const WrapWalk* w, WORD runStart, WORD runLen, WORD before, WORD* total) {
  WORD kept = runLen;
  while (kept > 1 && *total > w->maxWidth) {
    kept--;
    LPCSTR last = (LPCSTR)w->text + runStart + kept;
    if (*last == '\t')
      *total = (WORD)(before + MeasureRun(w->hdc, (LPCSTR)w->text + runStart, kept, w->tabWidth, before));
    else
      *total = (WORD)(*total - MeasureRun(w->hdc, last, 1, w->tabWidth, *total));
  }
  return kept;
}

/* Bytes measured at a time from the start of a run, so that a run far longer than a line
   (a word of thousands of characters, or any word in a window narrower than its margins)
   costs what reaches the line's end, not its whole length again at every line. */
enum { MEASURE_CHUNK = 32 };

/* The width of the run at index (up to the next escape byte, not past unitEnd), measured
   chunk by chunk from `before` pixels until the run ends or the line reaches maxWidth.
   *measured gets the bytes measured, *whole whether they are the whole run. Widths add up
   as MeasureRun's own pieces do, so a run that fits measures as it would in one piece. */
static WORD MeasureRunPrefix(const WrapWalk* w, WORD index, WORD unitEnd, WORD before,
                             WORD* measured, BOOL* whole) {
  WORD width = 0;
  WORD n = 0;
  *whole = FALSE;
  for (;;) {
    WORD chunk = 0;
    while (chunk < MEASURE_CHUNK && index + n + chunk <= unitEnd &&
           !IsEscapeAt(w, (WORD)(index + n + chunk)))
      chunk++;
    width = (WORD)(width + MeasureRun(w->hdc, (LPCSTR)w->text + index + n, chunk, w->tabWidth,
                                      (WORD)(before + width)));
    n = (WORD)(n + chunk);
    if (chunk < MEASURE_CHUNK || index + n > unitEnd || IsEscapeAt(w, (WORD)(index + n))) {
      *whole = TRUE;
      break;
    }
    if ((WORD)(before + width) >= w->maxWidth) break;
  }
  *measured = n;
  return width;
}

/* Measures the unit [unitStart, unitEnd] run by run on the current line; sets w->full when
   the line ends inside or before it. */
static UnitFit FitUnit(WrapWalk* w, WORD unitEnd) {
  UnitFit fit = {0, 0, w->unitStart, w->nextEsc};
  while (fit.end <= unitEnd && !w->full) {
    if (IsEscapeAt(w, fit.end)) {
      RequestFontAt(w, fit.end);
      fit.esc = fit.end;
      fit.end = (WORD)(fit.end + w->escLen);
    }
    WORD before = (WORD)(w->lineWidth + fit.width);
    WORD measured = 0;
    BOOL whole = TRUE;
    if (fit.end <= unitEnd)
      fit.width = (WORD)(fit.width + MeasureRunPrefix(w, fit.end, unitEnd, before, &measured, &whole));
    WORD total = (WORD)(w->lineWidth + fit.width);
    if ((whole && total < w->maxWidth) || (measured == 0 && w->lineChars == 0)) {
      fit.chars = (WORD)(fit.chars + measured);
      fit.end = (WORD)(fit.end + measured);
      continue;
    }
    w->full = TRUE;
    if (w->lineChars > 0) { /* the whole unit goes to the next line */
      UnitFit none = {0, 0, w->unitStart, w->nextEsc};
      return none;
    }
    WORD kept = BreakRun(w, fit.end, measured, before, &total);
    fit.width = (WORD)(total - w->lineWidth);
    fit.chars = (WORD)(fit.chars + kept);
    fit.end = (WORD)(fit.end + kept);
  }
  return fit;
}

/* Finds the next word unit (or reuses the one left over from the previous line), trimmed
   to start at the next byte to place. */
static void TakeUnit(WrapWalk* w) {
  if (!w->pending) {
    w->unitStart = w->next;
    w->unitLen = FindWordUnit(w->text, w->length, w->next, w->escChar, w->escLen, &w->unitStart);
  }
  if (w->unitStart < w->next) {
    WORD dropped = (WORD)(w->next - w->unitStart);
    w->unitLen = dropped < w->unitLen ? (WORD)(w->unitLen - dropped) : 0;
    w->unitStart = w->next;
  }
  if ((DWORD)w->unitStart + w->unitLen > w->length) /* never measure past the bytes */
    w->unitLen = (WORD)(w->length - w->unitStart);
}

/* Places one word unit, or what of it fits, on the current line. */
static void PlaceUnit(WrapWalk* w) {
  TakeUnit(w);
  if (w->unitLen == 0) { /* the closing CR: it counts on this line */
    w->lineChars++;
    w->done = TRUE;
    return;
  }
  WORD unitEnd = (WORD)(w->unitStart + w->unitLen - 1);
  UnitFit fit = FitUnit(w, unitEnd);
  w->pending = fit.end <= unitEnd;
  w->lineWidth = (WORD)(w->lineWidth + fit.width);
  w->lineChars = (WORD)(w->lineChars + fit.chars);
  if (fit.chars > 0) {
    w->next = fit.end;
    w->nextEsc = fit.esc;
  }
  if (w->next >= w->length) w->done = TRUE;
}

/* Starts a line; all but the first ask for the font in effect at their first character
   (a sequence standing right there is asked for by the walk itself). */
static void BeginLine(WrapWalk* w, BOOL first) {
  w->lineWidth = 0;
  w->lineChars = 0;
  w->full = FALSE;
  if (!first && w->escLen != 0 && w->next < w->length && !IsEscapeAt(w, w->next))
    RequestFontAt(w, w->nextEsc);
}

static WORD AppendLine(BlockArray FAR* lines, WORD chars) {
  LineEntry entry = {-1, -1, chars};
  return BlockArrayInsert(lines, 0, &entry) == 0 ? 0 : 1;
}

WORD WrapLines(HWND hwnd, BlockArray FAR* lines, HDC hdc, const BYTE FAR* text, WORD length,
               WORD escOffset, WORD textOffset, BYTE escChar, WORD escLen, WORD maxWidth,
               WORD tabWidth, WORD screen) {
  WrapWalk w = {hwnd, hdc, text, length, escChar, escLen, maxWidth, tabWidth, screen,
                (WORD)(textOffset - 1), (WORD)(escOffset - 1), 0, 0, FALSE, FALSE, FALSE, 0, 0};
  if (w.next >= length) /* an emptied buffer: one line of no characters */
    return AppendLine(lines, 0);
  if (escLen != 0 && w.nextEsc < length) RequestFontAt(&w, w.nextEsc);
  for (BOOL first = TRUE;; first = FALSE) {
    BeginLine(&w, first);
    do PlaceUnit(&w);
    while (!w.full && !w.done);
    if (AppendLine(lines, w.lineChars) != 0) return 1;
    if (w.done) return 0;
  }
}
