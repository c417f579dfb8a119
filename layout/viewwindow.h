/*
 * viewwindow.h - the view window: the run of display lines that fits the text area, from
 * the line of viewTop to the line of viewBottom, laid out lazily.
 *
 * Invariants after a successful layout: viewTop <= viewBottom; viewTop's column is the
 * first column of a display line and viewBottom's the last (a paragraph's last line ends on
 * its CR); every paragraph from viewTop's through viewBottom's has needsWrap 0; the k-th
 * visible line (k from 1) has x = origin.x and y = origin.y + (k - 1) x lineHeight, and
 * viewLines counts them (at most pageLines). Lines outside the window keep stale
 * coordinates; every user of coordinates first checks that its position is in the window.
 *
 * Laziness: the walks wrap only the marked paragraphs they pass - the fills those of the
 * window, a one-line step the paragraph at the edge and at most its neighbour. Each walk
 * takes one DC with GetViewDC and gives it back once. Statuses: 0 = done or nothing to do,
 * 1 = failure (a paragraph could not be wrapped, a position names no paragraph or no line).
 */
#ifndef POLYEDIT_LAYOUT_VIEWWINDOW_H
#define POLYEDIT_LAYOUT_VIEWWINDOW_H

#include "windows.h"
#include "control/viewinfo.h"

/* Modes of LayoutView. */
enum {
  LAYOUT_LINE_UP = 0,
  LAYOUT_LINE_DOWN = 1,
  LAYOUT_PAGE_UP = 2,
  LAYOUT_PAGE_DOWN = 3,
  LAYOUT_FILL_DOWN = 4, /* from viewTop */
  LAYOUT_FILL_UP = 5,   /* from viewBottom */
  LAYOUT_FULL = 6       /* mark every paragraph, then fill down from viewTop (brought back
                           into the document first when an edit left it beyond) */
};

/* -1 when pos lies before viewTop, 1 after viewBottom, 0 inside. */
int ViewTest(const ViewInfo FAR* view, TextPos pos);
/* 0 for (1, 1), 1 for column 1 of a later paragraph, -1 otherwise. */
int ParaStartTest(TextPos pos);
/* 0 for the last column of the last paragraph, 1 for the last column of another, -1
   otherwise (also when pos names no paragraph). */
int ParaEndTest(const ViewInfo FAR* view, TextPos pos);

/* Moves or rebuilds the window as mode says, then places its lines. Nothing happens (0)
   while pageLines is 0; a mode outside 0..6 only places the lines. */
WORD LayoutView(ViewInfo FAR* view, HWND hwnd, WORD wrapWidth, WORD pageLines,
                int16_t lineHeight, POINT origin, int mode);
/* The full re-layout a resize, a font or a new text made due (layoutValid 0): layoutValid
   := 1, then mode 6 from viewTop with the view's own geometry. Nothing when none is due.
   Whatever moves the window (a paint, a scroll step) runs it first, so a step never
   starts from lines wrapped for a former size or font. RETURNS 0; 1 when the layout fails:
   layoutValid is 0 again, since the window is half built (paragraphs unwrapped, rows not
   placed), and the next paint or scroll retries; nothing is invalidated for it, so a
   failure that lasts does not make every paint ask for another. */
WORD LayoutIfDue(ViewInfo FAR* view, HWND hwnd);
/* Makes the window show pos: on its last line when pos lies after the window, else on its
   first line. */
WORD BringIntoView(ViewInfo FAR* view, TextPos pos, HWND hwnd, WORD wrapWidth, WORD pageLines,
                   int16_t lineHeight, POINT origin);

/* The walks LayoutView is made of. */
WORD FillFromTop(ViewInfo FAR* view, HWND hwnd, WORD wrapWidth, WORD pageLines);
WORD FillFromBottom(ViewInfo FAR* view, HWND hwnd, WORD wrapWidth, WORD pageLines);
WORD StepUp(ViewInfo FAR* view, HWND hwnd, WORD wrapWidth);
WORD StepDown(ViewInfo FAR* view, HWND hwnd, WORD wrapWidth);
WORD PlaceViewLines(ViewInfo FAR* view, POINT origin, int16_t lineHeight);

/* The display line above (below) the one holding pos: its start through *lineStart and its
   chars through *lineChars. RETURNS 1 found, 0 none (pos on the document's first (last)
   line), -1 when a line lookup failed. */
int FindLineAbove(const ViewInfo FAR* view, TextPos pos, TextPos FAR* lineStart,
                  WORD FAR* lineChars);
int FindLineBelow(const ViewInfo FAR* view, TextPos pos, TextPos FAR* lineStart,
                  WORD FAR* lineChars);

/* Paragraph and line index of the row-th visible line (from 1). RETURNS 0 found, 1 not
   (row 0 or beyond viewLines, or a lookup failed). */
WORD LineAtViewRow(const ViewInfo FAR* view, WORD row, WORD FAR* para, WORD FAR* line);

/* The walk LineAtViewRow makes, for callers that visit the rows in order: each row then
   costs one step instead of a walk from the top. line is 0 once the walk has failed (as
   LineAtViewRow fails for that row and every row below it). The document must not change
   during a walk. */
typedef struct ViewRowWalk {
  WORD para;                /* the row's paragraph */
  WORD line;                /* its line, 0 = none */
  WORD first;               /* the line's first column */
  struct Paragraph FAR* paragraph;
} ViewRowWalk;
/* Starts at row 1. */
void ViewRowWalkStart(const ViewInfo FAR* view, ViewRowWalk FAR* walk);
/* Moves to the next row (nothing once line is 0). */
void ViewRowWalkNext(const ViewInfo FAR* view, ViewRowWalk FAR* walk);
/* Row (1..viewLines) of the line holding pos, with pos's offset in that line and the
   line's chars. 0 when pos is outside the window or its line is not among the rows; -1
   when a lookup fails (also a row that cannot be walked to: the result is never taken
   for a row number). */
int ViewRowOfPos(const ViewInfo FAR* view, TextPos pos, WORD FAR* offset, WORD FAR* lineChars);

#endif /* POLYEDIT_LAYOUT_VIEWWINDOW_H */
