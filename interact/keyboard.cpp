/*
 * keyboard.cpp - the navigation keys: moving the caret, making the window follow it and
 * extending the selection with Shift.
 *
 * The window follows the caret in two ways. An arrow key that takes a visible caret just
 * outside the window scrolls it by one line through WM_VSCROLL, as the scroll bar would,
 * which moves the pixels and repaints only the uncovered row. A move that starts from a
 * caret already outside the window (scrolled away), and Home, End and their Ctrl forms
 * when they land outside it, lay the window out afresh around the new position, repaint
 * the whole client area and bring the thumb up to date. The page keys scroll by a page
 * themselves and never need either.
 */
#include "interact/keyboard.h"

#include "control/caret_record.h"
#include "control/key_state.h"
#include "control/messages.h"
#include "interact/caret.h"
#include "interact/highlight.h"
#include "interact/key_moves.h"
#include "interact/position_map.h"
#include "layout/viewwindow.h"
#include "store/doc_positions.h"

/* An arrow key's move relative to the window: from inside to outside scrolls one line
   with code; from outside, the window is laid out anew when the new position is outside
   too. */
static void ArrowScrollRule(const ViewInfo FAR* view, HWND hwnd, KeyMove FAR* move, WORD code) {
  BOOL newOutside = ViewTest(view, move->newPos) != 0;
  if (ViewTest(view, move->oldPos) != 0) {
    move->relayout = newOutside ? 1 : 0;
    return;
  }
  if (newOutside) SendScrollToSelf(hwnd, code);
}

/* The new position of key, without storing it. RETURNS the key routine's status. */
static WORD FindNewPosition(ViewInfo FAR* view, HWND hwnd, WORD key, KeyMove FAR* move) {
  WORD status = 0;
  switch (key) {
    case VK_PRIOR:
    case VK_NEXT: return MovePage(view, hwnd, key, move);
    case VK_HOME:
    case VK_END: return MoveLineEnd(view, key, move);
    case VK_LEFT: status = MoveLeft(view, move); break;
    case VK_RIGHT: status = MoveRight(view, move); break;
    case VK_UP:
    case VK_DOWN: status = MoveVertical(view, key, move); break;
    default: return 0;
  }
  if (status != 0) return 1;
  BOOL backwards = key == VK_LEFT || key == VK_UP;
  ArrowScrollRule(view, hwnd, move, backwards ? SB_LINEUP : SB_LINEDOWN);
  return 0;
}

/* Lays the window out around pos, repaints it whole and brings the thumb up to date. A
   layout that fails half-way leaves the window where it was: its lines were not placed
   yet, and the screen still shows the old one.
   RETURNS 0; 1 when the layout fails. */
static WORD RelayoutAround(ViewInfo FAR* view, HWND hwnd, const CaretInfo FAR* caret,
                           TextPos pos, WORD wrapWidth, WORD pageLines, int16_t lineHeight) {
  TextPos oldTop = view->viewTop, oldBottom = view->viewBottom;
  WORD oldLines = view->viewLines;
  POINT origin = {caret->leftMargin, caret->topMargin};
  if (BringIntoView(view, pos, hwnd, wrapWidth, pageLines, lineHeight, origin) != 0) {
    view->viewTop = oldTop;
    view->viewBottom = oldBottom;
    view->viewLines = oldLines;
    return 1;
  }
  InvalidateRect(hwnd, NULL, TRUE);
  SendMessage(hwnd, VM_UPDATESCROLL, 0, 0);
  return 0;
}

/* Lays the window out around the new position when the move asks for it, then stores the
   caret with the sequence of the character before it, which typing there continues.
   RETURNS 0; 1 when the layout fails (the caret is then untouched). */
static WORD StoreMove(ViewInfo FAR* view, HWND hwnd, CaretInfo FAR* caret,
                      const KeyMove FAR* move, WORD wrapWidth, WORD pageLines,
                      int16_t lineHeight) {
  if (move->relayout != 0 &&
      RelayoutAround(view, hwnd, caret, move->newPos, wrapWidth, pageLines, lineHeight) != 0)
    return 1;
  TextPos governed = EffectivePos(move->newPos, move->newAtLineEnd);
  BYTE FAR* esc = EscapeAtTextPos(view, TextPosColumn(governed), TextPosPara(governed));
  SetCaretState(caret, move->newPos, move->newAtLineEnd, esc);
  return 0;
}

WORD MoveCaretByKey(ViewInfo FAR* view, HWND hwnd, WORD key, CaretInfo FAR* caret,
                    WORD wrapWidth, WORD pageLines, int16_t lineHeight) {
  KeyModifiers keys;
  ReadKeyModifiers(&keys);
  KeyMove move;
  move.oldPos = caret->pos;
  move.newPos = EffectivePos(caret->pos, caret->atLineEnd);
  move.newAtLineEnd = 0;
  move.relayout = 0;
  move.ctrl = keys.ctrl;
  if (FindNewPosition(view, hwnd, key, &move) != 0) return 1;
  return StoreMove(view, hwnd, caret, &move, wrapWidth, pageLines, lineHeight);
}

WORD NavigateKey(HWND hwnd, ViewInfo FAR* view, WORD key) {
  CaretInfo oldCaret = view->caret;
  SelRange oldSel = view->sel;
  KeyModifiers keys;
  ReadKeyModifiers(&keys);
  if (keys.shift == 0 && view->sel.active != 0)
    SetHighlight(hwnd, view, view->sel.start, view->sel.end); /* drops the selection */
  if (MoveCaretByKey(view, hwnd, key, &view->caret, (WORD)view->wrapWidth, view->pageLines,
                     view->lineHeight) != 0)
    return 1;
  if (keys.shift != 0) ExtendSelection(hwnd, view, key, &oldCaret, &oldSel);
  PlaceCaret(hwnd, view);
  return 0;
}
