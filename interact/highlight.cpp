/*
 * highlight.cpp - inverting ranges, the toggle-or-difference rule and the anchor rule.
 */
#include "interact/highlight.h"

#include "control/parent_protocol.h"
#include "interact/position_map.h"
#include "store/document.h"
#include "store/line_table.h"

/* Inverts columns first .. last - 1 of paragraph para, one rectangle per display line;
   column last is excluded. RETURNS 0 or 1. */
static WORD InvertParagraphPart(HWND hwnd, HDC hdc, const ViewInfo FAR* view, WORD paraNo,
                                WORD first, WORD last, int16_t lineHeight) {
  // Works one display line at a time because a wrapped paragraph has a different x and y for each
  // line; the first line comes from LineOfColumn, the later ones by counting up.
  const BlockArray FAR* lines = &DocParagraph(view, paraNo)->lines;
  WORD lineFirst = 1;
  WORD line = LineOfColumn(lines, first, &lineFirst);
  if (line == 0) return 1;
  WORD cur = first;
  WORD next = 0;
  do {
    POINT origin;
    WORD chars = 0, isLast = 0;
    if (LineInfo(lines, line, &origin, &lineFirst, &chars, &isLast) != 0) return 1;
    next = (WORD)(lineFirst + chars);
    if (next > last) next = last;
    POINT p1 = TextPosToPoint(view, hwnd, TextPosMake(paraNo, cur), 0);
    if (next > cur && p1.y != OFFSCREEN_COORD) { /* an empty stretch inverts nothing */
      // Measures the right edge after the last character, since column next may already belong to
      // the following line. With columns 11 to 20 on this line, next is 21, and column 20 with
      // after 1 gives the edge here, while 21 would give the start of the line below.
      POINT p2 = TextPosToPoint(view, hwnd, TextPosMake(paraNo, (WORD)(next - 1)), 1);
      RECT band = {p1.x, p1.y, p2.x, (int16_t)(p1.y + lineHeight)};
      if (p2.y != OFFSCREEN_COORD) InvertRect(hdc, &band);
    }
    cur = next;
    line++;
  } while (next < last);
  return 0;
}

WORD InvertRange(HWND hwnd, HDC hdc, const ViewInfo FAR* view, TextPos from, TextPos to,
                 int16_t lineHeight) {
  if (CompareTextPos(from, view->viewTop) < 0) from = view->viewTop;
  // viewBottom is itself a visible position but the range end is exclusive, so the clip goes one
  // column further: column 20 becomes 21. On a CR it stays, as the CR is not inverted.
  if (CompareTextPos(to, view->viewBottom) > 0) {
    WORD bottomPara = TextPosPara(view->viewBottom);
    WORD bottomColumn = TextPosColumn(view->viewBottom);
    to = bottomColumn == ParagraphChars(view, bottomPara)
             ? view->viewBottom
             : TextPosMake(bottomPara, (WORD)(bottomColumn + 1));
  }
  for (WORD p = TextPosPara(from); p <= TextPosPara(to); p++) {
    WORD first = p == TextPosPara(from) ? TextPosColumn(from) : 1;
    // ParagraphChars counts the CR, so as an exclusive end it leaves the CR out: "abc" has 4, and
    // columns 1 to 3 are inverted.
    WORD last = p == TextPosPara(to) ? TextPosColumn(to) : ParagraphChars(view, p);
    // Clipping can turn a range that lies wholly outside the view around; nothing is drawn for it.
    if (last < first) continue;
    if (InvertParagraphPart(hwnd, hdc, view, p, first, last, lineHeight) != 0) return 1;
  }
  return 0;
}

static TextPos MinPos(TextPos a, TextPos b) { return CompareTextPos(a, b) <= 0 ? a : b; }
static TextPos MaxPos(TextPos a, TextPos b) { return CompareTextPos(a, b) >= 0 ? a : b; }

WORD SetHighlight(HWND hwnd, ViewInfo FAR* view, TextPos start, TextPos end) {
  SelRange FAR* sel = &view->sel;
  TextPos invertFrom = start, invertTo = end;
  BOOL second = FALSE; /* the new range is inverted after the old one */
  if (sel->active == 0) {
    sel->active = 1;
    sel->start = start;
    sel->end = end;
  } else if (start == sel->start && end == sel->end) {
    sel->active = 0;
    sel->start = 0;
    sel->end = 0;
  } else if (start == sel->start) {
    // Only the part between the two ends flips: an end moving from 10 to 15 inverts 10 to 14, one
    // moving back to 6 inverts 6 to 9.
    invertFrom = MinPos(sel->end, end);
    invertTo = MaxPos(sel->end, end);
    sel->end = end;
  } else if (end == sel->end) {
    invertFrom = MinPos(sel->start, start);
    invertTo = MaxPos(sel->start, start);
    sel->start = start;
  } else {
    // Characters in both ranges flip twice and so stay inverted.
    invertFrom = sel->start;
    invertTo = sel->end;
    sel->start = start;
    sel->end = end;
    second = TRUE;
  }
  HDC hdc = GetViewDC(hwnd);
  WORD status = InvertRange(hwnd, hdc, view, invertFrom, invertTo, view->lineHeight);
  if (status == 0 && second) status = InvertRange(hwnd, hdc, view, start, end, view->lineHeight);
  ReleaseViewDC(hwnd, hdc);
  return status;
}

WORD ExtendSelection(HWND hwnd, ViewInfo FAR* view, WORD key, const CaretInfo FAR* oldCaret,
                     const SelRange FAR* oldSel) {
  // The mouse code passes VK_HOME merely to get through this test; the key has no other effect
  // here.
  if (key < VK_PRIOR || key > VK_DOWN) return 0;
  TextPos oldPos = EffectivePos(oldCaret->pos, oldCaret->atLineEnd);
  TextPos anchor = oldPos;
  // With 5 to 10 selected and the old caret at 10, the anchor is 5; a caret moved to 3 then
  // selects 3 to 5.
  if (oldSel->active != 0) anchor = oldPos == oldSel->end ? oldSel->start : oldSel->end;
  TextPos caretPos = EffectivePos(view->caret.pos, view->caret.atLineEnd);
  TextPos first = MinPos(anchor, caretPos);
  TextPos second = MaxPos(anchor, caretPos);
  if (first == second) {
    if (oldSel->active == 0) return 0;
    return SetHighlight(hwnd, view, oldSel->start, oldSel->end);
  }
  // SetHighlight would take an unchanged range as a request to remove it, so this case must return
  // first.
  if (oldSel->active != 0 && first == oldSel->start && second == oldSel->end) return 0;
  return SetHighlight(hwnd, view, first, second);
}
