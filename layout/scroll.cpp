/*
 * scroll.cpp - vertical scrolling by display lines, and the scroll bar's thumb.
 *
 * The thumb (0 ... 100) is a percentage: a window whose first line is t puts it at
 * (t - 1) x 100 / (total - 1), and a thumb dropped at q shows line q x (total - 1) / 100 + 1
 * at the top, both rounded to the nearest integer, so the first line is at 0 and the last
 * line alone at the top of the window is at 100. scrollPos keeps the thumb last set; a drop
 * at that place is ignored.
 *
 * Every scroll message and every thumb update counts the lines of the whole document,
 * which wraps every paragraph still marked: that is where the lazy layout is paid, at most
 * once per changed paragraph. Line and page steps move the pixels that stay visible with
 * ScrollWindow, which invalidates only the rows the move uncovers.
 */
#include "layout/scroll.h"

#include "control/parent_protocol.h"
#include "interact/highlight.h"
#include "interact/position_map.h"
#include "layout/view_wrap.h"
#include "layout/viewwindow.h"
#include "store/document.h"
#include "store/line_table.h"

enum { THUMB_MAX = 100 };

/* value x numerator / denominator rounded to the nearest integer, halves upwards: what
   MulDiv gives for these non-negative values. MulDiv takes 16-bit signed factors, and a
   document may hold more than 32,767 display lines, so the product is formed here in 32
   bits (at most 65,535 x 100). denominator must be nonzero. */
static DWORD ScaleRounded(DWORD value, DWORD numerator, DWORD denominator) {
  return (value * numerator + denominator / 2) / denominator;
}

WORD TotalLines(ViewInfo FAR* view, HWND hwnd, WORD wrapWidth) {
  HDC hdc = GetViewDC(hwnd);
  WORD count = ParagraphCount(view);
  WORD sum = 0; /* a line holds at least one of fewer than 65,536 characters */
  for (WORD p = 1; p <= count; p++) {
    const Paragraph FAR* para = DocParagraph(view, p);
    if (para->needsWrap != 0) { /* a failure keeps the former lines */
      WrapIfMarked(view, hwnd, hdc, p, wrapWidth);
      para = DocParagraph(view, p); /* the font requests may have re-entered the control */
    }
    sum = (WORD)(sum + para->lineCount);
  }
  ReleaseViewDC(hwnd, hdc);
  return sum;
}

WORD TopLineNumber(const ViewInfo FAR* view) {
  WORD topPara = TextPosPara(view->viewTop);
  WORD number = 0;
  for (WORD p = 1; p < topPara; p++) {
    const Paragraph FAR* para = DocParagraph(view, p);
    if (para != NULL) number = (WORD)(number + LineCount(&para->lines));
  }
  const Paragraph FAR* top = DocParagraph(view, topPara);
  WORD firstColumn = 1;
  if (top != NULL)
    number = (WORD)(number + LineOfColumn(&top->lines, TextPosColumn(view->viewTop), &firstColumn));
  return number;
}

/* First column of line k of paragraph p, wrapping p first when it has no lines yet.
   RETURNS 0 with *column set; 1 when the wrap or the lookup fails. */
static WORD FirstColumnOfLine(ViewInfo FAR* view, HWND hwnd, HDC hdc, WORD p, WORD k,
                              WORD wrapWidth, WORD FAR* column) {
  Paragraph FAR* para = DocParagraph(view, p);
  if (LineCount(&para->lines) == 0 && WrapIfMarked(view, hwnd, hdc, p, wrapWidth) != 0)
    return 1;
  POINT origin;
  WORD chars = 0, isLast = 0;
  return LineInfo(&para->lines, k, &origin, column, &chars, &isLast);
}

WORD LineToPos(ViewInfo FAR* view, HWND hwnd, WORD line, WORD wrapWidth, WORD FAR* para,
               WORD FAR* column) {
  WORD total = TotalLines(view, hwnd, wrapWidth);
  if (line == 0) line = total;
  if (line > total) return 1;
  HDC hdc = GetViewDC(hwnd);
  WORD count = ParagraphCount(view);
  DWORD before = 0; /* lines of the paragraphs passed */
  WORD status = 1;
  for (WORD p = 1; p <= count; p++) {
    WORD lines = DocParagraph(view, p)->lineCount;
    if (before + lines < line) {
      before += lines;
      continue;
    }
    WORD found = 0;
    status = FirstColumnOfLine(view, hwnd, hdc, p, (WORD)(line - before), wrapWidth, &found);
    if (status == 0) {
      *para = p;
      *column = found;
    }
    break;
  }
  ReleaseViewDC(hwnd, hdc);
  return status;
}

/* How one scroll code moves the window: the layout mode and the rows the pixels move by
   (positive = the text moves down; 0 = repaint everything). */
typedef struct ScrollStep {
  int mode;
  int16_t rows;
} ScrollStep;

enum { STEP_GO = 0, STEP_FAIL = 1, STEP_NONE = 2 };

/* For a dropped thumb: puts viewTop on the line the thumb position stands for.
   RETURNS STEP_GO, STEP_NONE for a drop at the current place, STEP_FAIL when the position
   names no line. */
static int ThumbStep(HWND hwnd, ViewInfo FAR* view, WORD position, WORD total,
                     ScrollStep FAR* step) {
  if ((int16_t)position == view->scrollPos) return STEP_NONE;
  DWORD line = ScaleRounded(position, total - 1, THUMB_MAX) + 1;
  WORD para = 0, column = 0;
  if (line > 0xFFFFUL || LineToPos(view, hwnd, (WORD)line, (WORD)view->wrapWidth, &para,
                                   &column) != 0)
    return STEP_FAIL;
  view->viewTop = TextPosMake(para, column);
  step->mode = LAYOUT_FILL_DOWN;
  step->rows = 0;
  return STEP_GO;
}

/* The step of a scroll code in a document of total lines (more than one). */
static int PlanStep(HWND hwnd, ViewInfo FAR* view, WORD code, WORD position, WORD total,
                    ScrollStep FAR* step) {
  WORD top = TopLineNumber(view);
  WORD page = view->pageLines;
  switch (code) {
    case SB_LINEUP:
      if (top == 1) return STEP_NONE;
      step->mode = LAYOUT_LINE_UP;
      step->rows = 1;
      return STEP_GO;
    case SB_LINEDOWN:
      if (top == total) return STEP_NONE;
      step->mode = LAYOUT_LINE_DOWN;
      step->rows = -1;
      return STEP_GO;
    case SB_PAGEUP:
      if (top == 1) return STEP_NONE;
      step->mode = LAYOUT_PAGE_UP;
      /* the old first line becomes the last; a page that would pass the start repaints */
      step->rows = top >= page ? (int16_t)(page - 1) : 0;
      return STEP_GO;
    case SB_PAGEDOWN:
      if (top == total) return STEP_NONE;
      step->mode = LAYOUT_PAGE_DOWN;
      /* the old last line becomes the first: near the end that is the document's last */
      step->rows = (DWORD)top + page - 1 > total ? (int16_t)(top - total) : (int16_t)(1 - page);
      return STEP_GO;
    case SB_THUMBPOSITION: return ThumbStep(hwnd, view, position, total, step);
    case SB_TOP:
    case SB_BOTTOM:
      SendMessage(hwnd, WM_VSCROLL, SB_THUMBPOSITION, MAKELPARAM(code == SB_TOP ? 0 : THUMB_MAX, 0));
      return STEP_NONE;
    default: return STEP_NONE; /* SB_THUMBTRACK, SB_ENDSCROLL and unknown codes */
  }
}

/* During a drag selection the caret goes to the point under the cursor and the selection
   is extended to it, so that it follows the text scrolling under the pointer. */
static void FollowDrag(HWND hwnd, ViewInfo FAR* view, WORD code) {
  if (view->dragging != 1) return;
  POINT cursor;
  GetCursorPos(&cursor);
  ScreenToClient(hwnd, &cursor);
  CaretInfo oldCaret = view->caret;
  SelRange oldSel = view->sel;
  if (HitTest(view, hwnd, cursor, &view->caret, view->lineHeight) != 0) return;
  ExtendSelection(hwnd, view, code == SB_LINEUP ? VK_UP : VK_DOWN, &oldCaret, &oldSel);
}

WORD ScrollView(HWND hwnd, ViewInfo FAR* view, WORD code, WORD position) {
  if (view->pageLines == 0) return 0; /* never sized: nothing to scroll */
  /* A resize, font or text not yet painted: step from lines wrapped for what is now. */
  if (LayoutIfDue(view, hwnd) != 0) return 1;
  WORD total = TotalLines(view, hwnd, (WORD)view->wrapWidth);
  if (total <= 1) return 0; /* a document of one line does not scroll */
  ScrollStep step = {0, 0};
  int plan = PlanStep(hwnd, view, code, position, total, &step);
  if (plan != STEP_GO) return plan == STEP_FAIL ? 1 : 0;
  FollowDrag(hwnd, view, code);
  POINT origin = {view->caret.leftMargin, view->caret.topMargin};
  if (LayoutView(view, hwnd, (WORD)view->wrapWidth, view->pageLines, view->lineHeight, origin,
                 step.mode) != 0)
    return 1;
  view->layoutValid = 1;
  if (step.rows == 0)
    InvalidateRect(hwnd, NULL, TRUE);
  else
    ScrollWindow(hwnd, 0, (int)step.rows * view->lineHeight, NULL, &view->textRect);
  UpdateWindow(hwnd);
  UpdateScroll(hwnd, view);
  return 0;
}

void UpdateScroll(HWND hwnd, ViewInfo FAR* view) {
  WORD total = TotalLines(view, hwnd, (WORD)view->wrapWidth);
  DWORD wanted = 0;
  if (total > 1) {
    WORD top = TopLineNumber(view);
    wanted = ScaleRounded(top > 1 ? top - 1 : 0, THUMB_MAX, total - 1);
    if (wanted > THUMB_MAX) wanted = THUMB_MAX; /* a stale line table past the count */
  }
  if ((int16_t)wanted == view->scrollPos) return;
  view->scrollPos = (int16_t)wanted;
  SetScrollPos(hwnd, SB_VERT, (int)wanted, TRUE);
}
