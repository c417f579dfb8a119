/*
 * word_select.cpp - double-click word selection.
 *
 * The unit is found on the paragraph's bytes by FindWordUnit, the same scan the line
 * breaker uses, so a double click selects exactly one wrapping unit. The parent sees the
 * unit as a pair of character indexes, [first, end), and may narrow, widen or replace it;
 * whatever it leaves goes to VM_SETSEL unchecked, which refuses an index beyond the text.
 */
#include "interact/word_select.h"

#include "polyedit.h"
#include "interact/caret.h"
#include "layout/wordunit.h"
#include "store/doc_positions.h"
#include "store/document.h"

WORD WordAtCaret(const ViewInfo FAR* view, const CaretInfo FAR* caret, WORD FAR* firstColumn,
                 WORD FAR* lastColumn) {
  const Paragraph FAR* para = DocParagraph(view, TextPosPara(caret->pos));
  if (para == NULL) return 1;
  WORD length = 0;
  const BYTE FAR* bytes = TextBufferData(&para->text, &length);
  BYTE escChar = view->escSpec.escChar;
  WORD escLen = view->escSpec.escLen;
  WORD textOffset = 0, escOffset = 0;
  if (ColumnToOffset(&para->text, TextPosColumn(caret->pos), escChar, escLen, &textOffset,
                     &escOffset) != 0)
    return 1;
  WORD unitStart = 0;
  WORD unitLength = FindWordUnit(bytes, length, (WORD)(textOffset - 1), escChar, escLen,
                                 &unitStart);
  if (unitLength == 0) {
    *firstColumn = *lastColumn = 0;
    return 0;
  }
  if (escLen == 0) {
    *firstColumn = (WORD)(unitStart + 1);
    *lastColumn = (WORD)(unitStart + unitLength);
    return 0;
  }
  WORD first = 0;
  if (OffsetToColumn(&para->text, escChar, escLen, (WORD)(unitStart + 1), &first) != 0)
    return 1;
  WORD chars = CountChars(bytes + unitStart, unitLength, escChar, escLen);
  *firstColumn = first;
  *lastColumn = (WORD)(first + chars - 1);
  return 0;
}

int SelectWordAtCaret(HWND hwnd, ViewInfo FAR* view) {
  WORD first = 0, last = 0;
  if (WordAtCaret(view, &view->caret, &first, &last) != 0) return VN_ERROR;
  if (first == 0) {
    PlaceCaret(hwnd, view);
    return 0;
  }
  WORD para = TextPosPara(view->caret.pos);
  WordSelectInfo unit;
  unit.first = TextPosToIndex(view, first, para);
  unit.end = (WORD)(unit.first + (last + 1 - first));
  SendMessage(GetParent(hwnd), VPM_WORDSELECT, 0, (LPARAM)(WordSelectInfo FAR*)&unit);
  if (SendMessage(hwnd, VM_SETSEL, 0, MAKELPARAM(unit.first, unit.end)) == 1) return VN_BADSEL;
  return 0;
}
