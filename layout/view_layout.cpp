/*
 * view_layout.cpp - the modes of moving or rebuilding the view window, bringing a position
 * into it, and placing its lines on their rows.
 */
#include "layout/viewwindow.h"

#include "store/document.h"
#include "store/line_table.h"

static TextPos DocumentEnd(const ViewInfo FAR* view) {
  WORD last = ParagraphCount(view);
  return TextPosMake(last, ParagraphChars(view, last));
}

static WORD LineUp(ViewInfo FAR* view, HWND hwnd, WORD wrapWidth, WORD pageLines) {
  if (view->viewTop == TextPosMake(1, 1)) return 0;
  BOOL shortWindow = view->viewLines < pageLines;
  if (StepUp(view, hwnd, wrapWidth) != 0) return 1;
  return shortWindow ? FillFromTop(view, hwnd, wrapWidth, pageLines) : 0;
}

static WORD LineDown(ViewInfo FAR* view, HWND hwnd, WORD wrapWidth) {
  if (view->viewLines == 1 && view->viewBottom == DocumentEnd(view)) return 0;
  return StepDown(view, hwnd, wrapWidth);
}

static void MarkAllParagraphs(ViewInfo FAR* view) {
  WORD count = ParagraphCount(view);
  for (WORD p = 1; p <= count; p++) DocParagraph(view, p)->needsWrap = 1;
}

/* An edit made while the window was not laid out (after a new size or font, before the
   paint) may have left viewTop past the end of the text: a full layout then starts at its
   paragraph's first column, or at the last paragraph. */
static void KeepTopInDocument(ViewInfo FAR* view) {
  WORD para = TextPosPara(view->viewTop);
  WORD count = ParagraphCount(view);
  if (para >= 1 && para <= count && TextPosColumn(view->viewTop) >= 1 &&
      TextPosColumn(view->viewTop) <= ParagraphChars(view, para))
    return;
  view->viewTop = TextPosMake(para >= 1 && para <= count ? para : count, 1);
}

/* Runs the walk of mode; a mode outside 0..6 runs none. RETURNS the walk's status. */
static WORD RunMode(ViewInfo FAR* view, HWND hwnd, WORD wrapWidth, WORD pageLines, int mode) {
  switch (mode) {
    case LAYOUT_LINE_UP: return LineUp(view, hwnd, wrapWidth, pageLines);
    case LAYOUT_LINE_DOWN: return LineDown(view, hwnd, wrapWidth);
    case LAYOUT_PAGE_UP:
      if (pageLines == 1) return LineUp(view, hwnd, wrapWidth, pageLines);
      view->viewBottom = view->viewTop;
      return FillFromBottom(view, hwnd, wrapWidth, pageLines);
    case LAYOUT_PAGE_DOWN:
      if (pageLines == 1) return LineDown(view, hwnd, wrapWidth);
      view->viewTop = view->viewBottom;
      return FillFromTop(view, hwnd, wrapWidth, pageLines);
    case LAYOUT_FILL_DOWN: return FillFromTop(view, hwnd, wrapWidth, pageLines);
    case LAYOUT_FILL_UP: return FillFromBottom(view, hwnd, wrapWidth, pageLines);
    case LAYOUT_FULL:
      MarkAllParagraphs(view);
      KeepTopInDocument(view);
      return FillFromTop(view, hwnd, wrapWidth, pageLines);
    default: return 0;
  }
}

WORD LayoutView(ViewInfo FAR* view, HWND hwnd, WORD wrapWidth, WORD pageLines,
                int16_t lineHeight, POINT origin, int mode) {
  if (pageLines == 0) return 0; /* never sized: nothing to lay out */
  if (RunMode(view, hwnd, wrapWidth, pageLines, mode) != 0) return 1;
  return PlaceViewLines(view, origin, lineHeight);
}

WORD LayoutIfDue(ViewInfo FAR* view, HWND hwnd) {
  if (view->layoutValid != 0) return 0;
  view->layoutValid = 1;
  POINT origin = {view->caret.leftMargin, view->caret.topMargin};
  if (LayoutView(view, hwnd, (WORD)view->wrapWidth, view->pageLines, view->lineHeight, origin,
                 LAYOUT_FULL) == 0)
    return 0;
  /* The window is half built: the next paint (or scroll) lays it out again. */
  view->layoutValid = 0;
  return 1;
}

WORD BringIntoView(ViewInfo FAR* view, TextPos pos, HWND hwnd, WORD wrapWidth, WORD pageLines,
                   int16_t lineHeight, POINT origin) {
  int mode = LAYOUT_FILL_DOWN;
  if (ViewTest(view, pos) == 1) {
    view->viewBottom = pos;
    mode = LAYOUT_FILL_UP;
  } else {
    view->viewTop = pos;
  }
  return LayoutView(view, hwnd, wrapWidth, pageLines, lineHeight, origin, mode);
}

WORD PlaceViewLines(ViewInfo FAR* view, POINT origin, int16_t lineHeight) {
  WORD topPara = TextPosPara(view->viewTop);
  WORD bottomPara = TextPosPara(view->viewBottom);
  Paragraph FAR* top = DocParagraph(view, topPara);
  Paragraph FAR* bottom = DocParagraph(view, bottomPara);
  WORD column = 1;
  WORD topLine = top == NULL ? 0 : LineOfColumn(&top->lines, TextPosColumn(view->viewTop), &column);
  WORD bottomLine = bottom == NULL ? 0 : LineOfColumn(&bottom->lines, TextPosColumn(view->viewBottom), &column);
  if (topLine == 0 || bottomLine == 0) return 1;
  POINT point = origin;
  WORD count = 0;
  for (WORD p = topPara; p <= bottomPara; p++) {
    BlockArray FAR* lines = &DocParagraph(view, p)->lines;
    WORD first = p == topPara ? topLine : 1;
    WORD last = p == bottomPara ? bottomLine : LineCount(lines);
    for (WORD line = first; line <= last; line++) {
      SetLineOrigin(lines, line, point);
      point.y = (int16_t)(point.y + lineHeight);
      count++;
    }
  }
  view->viewLines = count;
  return 0;
}
