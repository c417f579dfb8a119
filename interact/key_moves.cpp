/*
 * key_moves.cpp - the new caret position of each navigation key, in display lines as the
 * window's layout has wrapped them.
 *
 * Offsets within a line count characters, not pixels, and are taken afresh at each press:
 * there is no remembered goal column. Home, End and the page keys look up the line of the
 * old position as stored, so that a caret standing after the last character of a wrapped
 * line (atLineEnd 1) belongs to that line.
 */
#include "interact/key_moves.h"

#include "interact/word_steps.h"
#include "layout/viewwindow.h"
#include "store/document.h"
#include "store/line_table.h"

void SendScrollToSelf(HWND hwnd, WORD code) {
  WORD thumb = (WORD)GetScrollPos(hwnd, SB_VERT);
  SendMessage(hwnd, WM_VSCROLL, code, MAKELPARAM(thumb, 0));
}

/* First column, chars and last-line flag of display line `line` of paragraph para.
   RETURNS 0; 1 when there is no such line (a line of no characters is none either). */
static WORD ReadLine(const ViewInfo FAR* view, WORD para, WORD line, WORD FAR* first,
                     WORD FAR* chars, WORD FAR* isLast) {
  Paragraph FAR* p = DocParagraph(view, para);
  POINT origin;
  if (p == NULL || LineInfo(&p->lines, line, &origin, first, chars, isLast) != 0) return 1;
  return *chars == 0 ? 1 : 0;
}

/* The same for the display line that holds pos. */
static WORD ReadLineOfPos(const ViewInfo FAR* view, TextPos pos, WORD FAR* first,
                          WORD FAR* chars, WORD FAR* isLast) {
  Paragraph FAR* p = DocParagraph(view, TextPosPara(pos));
  WORD column = 1;
  WORD line = p == NULL ? 0 : LineOfColumn(&p->lines, TextPosColumn(pos), &column);
  if (line == 0) return 1;
  return ReadLine(view, TextPosPara(pos), line, first, chars, isLast);
}

/* The position offset characters into the line (para, first, chars), or the line's last
   character (on a paragraph's last line its CR) when the line is shorter. chars >= 1. */
static TextPos OnLineAt(WORD para, WORD first, WORD chars, WORD offset) {
  WORD step = offset < chars ? offset : (WORD)(chars - 1);
  return TextPosMake(para, (WORD)(first + step));
}

WORD MovePage(ViewInfo FAR* view, HWND hwnd, WORD key, KeyMove FAR* move) {
  WORD first = 0, chars = 0, isLast = 0;
  if (ReadLineOfPos(view, move->oldPos, &first, &chars, &isLast) != 0) return 1;
  WORD offset = (WORD)(TextPosColumn(move->newPos) - first);
  WORD offsetInRow = 0, rowChars = 0;
  int row = ViewRowOfPos(view, move->oldPos, &offsetInRow, &rowChars);
  if (row < 0) return 1;
  if (row == 0) row = 1; /* a caret outside the window goes to the top row */
  else offset = offsetInRow;
  SendScrollToSelf(hwnd, key == VK_PRIOR ? SB_PAGEUP : SB_PAGEDOWN);
  /* A window that ends with the document may hold fewer rows now. No row at all (a
     window never laid out) is a failed lookup: the caret keeps its place. */
  WORD target = view->viewLines < (WORD)row ? view->viewLines : (WORD)row;
  WORD para = 0, line = 0;
  if (LineAtViewRow(view, target, &para, &line) != 0) return 1;
  if (ReadLine(view, para, line, &first, &chars, &isLast) != 0) return 1;
  move->newPos = OnLineAt(para, first, chars, offset);
  return 0;
}

WORD MoveLineEnd(const ViewInfo FAR* view, WORD key, KeyMove FAR* move) {
  if (move->ctrl != 0) {
    WORD last = ParagraphCount(view);
    move->newPos = key == VK_HOME ? TextPosMake(1, 1)
                                  : TextPosMake(last, ParagraphChars(view, last));
  } else {
    WORD first = 0, chars = 0, isLast = 0;
    if (ReadLineOfPos(view, move->oldPos, &first, &chars, &isLast) != 0) return 1;
    WORD para = TextPosPara(move->oldPos);
    if (key == VK_HOME) {
      move->newPos = TextPosMake(para, first);
    } else {
      /* After a wrapped line's last character; before a paragraph's CR. */
      move->newPos = TextPosMake(para, (WORD)(first + chars - 1));
      move->newAtLineEnd = isLast != 0 ? 0 : 1;
    }
  }
  move->relayout = ViewTest(view, move->newPos) != 0 ? 1 : 0;
  return 0;
}

WORD MoveLeft(const ViewInfo FAR* view, KeyMove FAR* move) {
  if (ParaStartTest(move->newPos) == 0) return 0; /* the document's start */
  WORD para = TextPosPara(move->newPos);
  WORD column = (WORD)(TextPosColumn(move->newPos) - 1);
  if (column == 0) {
    WORD previous = (WORD)(para - 1);
    move->newPos = TextPosMake(previous, ParagraphChars(view, previous)); /* its CR */
    return 0;
  }
  if (move->ctrl != 0) {
    Paragraph FAR* p = DocParagraph(view, para);
    if (p == NULL || WordStartColumn(&p->text, &view->escSpec, &column) != 0) return 1;
  }
  move->newPos = TextPosMake(para, column);
  return 0;
}

WORD MoveRight(const ViewInfo FAR* view, KeyMove FAR* move) {
  if (ParaEndTest(view, move->newPos) == 0) return 0; /* the document's final CR */
  WORD para = TextPosPara(move->newPos);
  WORD column = (WORD)(TextPosColumn(move->newPos) + 1);
  if (column > ParagraphChars(view, para)) {
    move->newPos = TextPosMake((WORD)(para + 1), 1);
    return 0;
  }
  if (move->ctrl != 0) {
    Paragraph FAR* p = DocParagraph(view, para);
    if (p == NULL || WordEndColumn(&p->text, &view->escSpec, &column) != 0) return 1;
  }
  move->newPos = TextPosMake(para, column);
  return 0;
}

WORD MoveVertical(const ViewInfo FAR* view, WORD key, KeyMove FAR* move) {
  TextPos lineStart = 0;
  WORD lineChars = 0;
  int found = key == VK_UP ? FindLineAbove(view, move->oldPos, &lineStart, &lineChars)
                           : FindLineBelow(view, move->oldPos, &lineStart, &lineChars);
  if (found < 0) return 1;
  if (found == 0) return 0; /* the document's first or last line */
  WORD first = 0, chars = 0, isLast = 0;
  if (ReadLineOfPos(view, move->oldPos, &first, &chars, &isLast) != 0) return 1;
  /* A paragraph never wrapped has no line to land on. */
  if (lineChars == 0) return 1;
  WORD offset = (WORD)(TextPosColumn(move->newPos) - first);
  move->newPos = OnLineAt(TextPosPara(lineStart), TextPosColumn(lineStart), lineChars, offset);
  return 0;
}
