/*
 * selection.cpp - the selection by character index: VM_GETSEL and VM_SETSEL.
 *
 * A selection set by index always has the caret at its later end. Setting one first
 * removes the highlight that is shown; a pair with an index beyond the text then fails and
 * leaves no selection.
 */
#include "interact/selection.h"

#include "control/caret_record.h"
#include "control/messages.h"
#include "interact/caret.h"
#include "interact/highlight.h"
#include "interact/position_map.h"
#include "layout/viewwindow.h"
#include "store/doc_positions.h"
#include "store/document.h"

// Selections travel as pairs of character indexes but are stored as column and paragraph
// positions, and this code converts both ways. Reading a selection turns the stored range, or the
// caret when none is active, into indexes. Setting one resolves the pair first, then stores range
// and caret, and only then scrolls and highlights, because those steps read the stored state.
// Index 0 stands for no character, so it serves as a special value on input and as failure on
// output.
static TextPos CaretEffectivePos(const ViewInfo FAR* view) {
  return EffectivePos(view->caret.pos, view->caret.atLineEnd);
}

LRESULT HandleGetSel(HWND hwnd, ViewInfo FAR* view) {
  (void)hwnd;
  TextPos start = CaretEffectivePos(view);
  TextPos end = start;
  if (view->sel.active != 0) {
    start = view->sel.start;
    end = view->sel.end;
  }
  WORD startIndex = TextPosToIndex(view, TextPosColumn(start), TextPosPara(start));
  WORD endIndex = TextPosToIndex(view, TextPosColumn(end), TextPosPara(end));
  if (startIndex == 0 || endIndex == 0) return 0;
  return MAKELRESULT(startIndex, endIndex);
}

WORD IndexRangeToPositions(const ViewInfo FAR* view, WORD startIndex, WORD endIndex,
                           TextPos FAR* first, TextPos FAR* second) {
  // Tested before the end index, so (0, 0) and (0, 5) both collapse to the caret and select
  // nothing.
  if (startIndex == 0) {
    *first = *second = CaretEffectivePos(view);
    return 0;
  }
  if (endIndex == 0) {
    TextPos start = IndexToTextPos(view, startIndex);
    if (start == 0) return 1;
    WORD last = ParagraphCount(view);
    *first = start;
    *second = TextPosMake(last, ParagraphChars(view, last));
    return 0;
  }
  // The pair (9, 4) is handled as (4, 9), which keeps second the later end, where the caret goes.
  if (startIndex > endIndex) {
    WORD swap = startIndex;
    startIndex = endIndex;
    endIndex = swap;
  }
  TextPos start = IndexToTextPos(view, startIndex);
  TextPos end = IndexToTextPos(view, endIndex);
  // Both lookups finish before either output is written, so a failure leaves the caller's values
  // alone.
  if (start == 0 || end == 0) return 1;
  *first = start;
  *second = end;
  return 0;
}

WORD ScrollCaretIntoView(ViewInfo FAR* view, HWND hwnd) {
  TextPos pos = CaretEffectivePos(view);
  // A result of 0 means the position is already in view, so nothing is laid out or repainted.
  if (ViewTest(view, pos) == 0) return 0;
  POINT origin = {view->caret.leftMargin, view->caret.topMargin};
  if (BringIntoView(view, pos, hwnd, (WORD)view->wrapWidth, view->pageLines, view->lineHeight,
                    origin) != 0)
    return 1;
  SendMessage(hwnd, VM_UPDATESCROLL, 0, 0);
  InvalidateRect(hwnd, NULL, TRUE);
  return 0;
}

/* Shows the stored selection on a plain DC of the window. RETURNS InvertRange's status. */
static WORD ShowSelection(HWND hwnd, ViewInfo FAR* view) {
  HDC hdc = GetDC(hwnd);
  WORD status = InvertRange(hwnd, hdc, view, view->sel.start, view->sel.end, view->lineHeight);
  ReleaseDC(hwnd, hdc);
  return status;
}

LRESULT HandleSetSel(HWND hwnd, ViewInfo FAR* view, WORD noScroll, WORD startIndex,
                     WORD endIndex) {
  if (view->sel.active != 0) SetHighlight(hwnd, view, view->sel.start, view->sel.end);
  TextPos first = 0, second = 0;
  if (IndexRangeToPositions(view, startIndex, endIndex, &first, &second) != 0) return 1;
  BOOL selected = first != second;
  if (selected) {
    view->sel.active = 1;
    view->sel.start = first;
    view->sel.end = second;
  }
  // With start 0, a caret at column 7 with atLineEnd 1 is stored again as column 8 with atLineEnd
  // 0, the same effective position.
  SetCaretState(&view->caret, second, 0,
                EscapeAtTextPos(view, TextPosColumn(second), TextPosPara(second)));
  // The status is ignored: a failed scroll does not fail the message.
  if (noScroll == 0) ScrollCaretIntoView(view, hwnd);
  if (selected && ShowSelection(hwnd, view) != 0) return 1;
  PlaceCaret(hwnd, view);
  return 0;
}
