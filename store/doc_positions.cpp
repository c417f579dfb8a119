/*
 * doc_positions.cpp - text positions against character indexes, and the sequence in effect
 * at a position. Walks the locked paragraph list from paragraph 1.
 */
#include "store/doc_positions.h"
#include "store/document.h"

WORD TextPosToIndex(const ViewInfo FAR* view, WORD column, WORD paragraph) {
  if (paragraph == 0 || paragraph > ParagraphCount(view) || column == 0 ||
      column > ParagraphChars(view, paragraph))
    return 0;
  DWORD index = column;
  // Each earlier paragraph adds its chars and 1 for its LF: after a first paragraph of 4 chars,
  // column 2 of paragraph 2 gives 2 + 4 + 1 = 7.
  for (WORD n = 1; n < paragraph; n++)
    index += (DWORD)ParagraphChars(view, n) + 1;
  // The sum is 32-bit so that an index past 0xFFFF yields 0 instead of wrapping onto an earlier
  // character.
  return index > 0xFFFFUL ? 0 : (WORD)index;
}

TextPos IndexToTextPos(const ViewInfo FAR* view, WORD index) {
  WORD count = ParagraphCount(view);
  if (count == 0)
    return 0;
  if (index == 0) {
    index = TextPosToIndex(view, ParagraphChars(view, count), count);
    if (index == 0)
      return 0;
  }
  DWORD before = 0;
  for (WORD n = 1; n <= count; n++) {
    WORD chars = ParagraphChars(view, n);
    // The + 1 takes in the LF: after a first paragraph of 4 chars, index 5 stops here and is
    // clamped to column 4, while 6 goes on to column 1 of paragraph 2.
    if (before + chars + 1 >= index) {
      DWORD column = index - before;
      if (column > chars)
        column = chars; /* the LF after a paragraph stands for its CR */
      // Column 0 arises only from the clamp, when the paragraph has no chars.
      return column == 0 ? 0 : TextPosMake(n, (WORD)column);
    }
    before += (DWORD)chars + 1;
  }
  return 0;
}

BYTE FAR* EscapeAtTextPos(const ViewInfo FAR* view, WORD column, WORD paragraph) {
  const EscapeSpec FAR* escapes = view->escSpecPtr;
  if (escapes == NULL || escapes->escLen == 0 || paragraph == 0 || column == 0 ||
      paragraph > ParagraphCount(view))
    return NULL;
  if (column == 1 && paragraph > 1) {
    paragraph--;
    column = ParagraphChars(view, paragraph);
  } else if (column > 1) {
    column--;
  }
  const Paragraph FAR* owner = DocParagraph(view, paragraph);
  if (owner == NULL)
    return NULL;
  return EscapeAtColumn(&owner->text, column, escapes->escChar, escapes->escLen);
}
