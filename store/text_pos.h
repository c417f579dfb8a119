/*
 * text_pos.h - the text position: paragraph in the low word, column in the high word,
 * both unsigned and counted from 1. The column counts characters: sequences take none,
 * the paragraph's closing CR takes one; column chars + 1 is the place after the last.
 */
#ifndef POLYEDIT_STORE_TEXT_POS_H
#define POLYEDIT_STORE_TEXT_POS_H

#include "windows.h"

typedef DWORD TextPos;

static_assert(sizeof(TextPos) == 4, "TextPos is 32 bits");

inline TextPos TextPosMake(WORD para, WORD column) {
  return (TextPos)MAKELONG(para, column);
}
inline WORD TextPosPara(TextPos pos) {
  return LOWORD(pos);
}
inline WORD TextPosColumn(TextPos pos) {
  return HIWORD(pos);
}

/* -1 when a lies before b, 0 when equal, 1 after: paragraphs first, then columns, both
   compared unsigned. Every range and selection test goes through it. */
int CompareTextPos(TextPos a, TextPos b);

#endif /* POLYEDIT_STORE_TEXT_POS_H */
