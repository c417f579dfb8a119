/*
 * text_pos.cpp - ordering of text positions.
 */
#include "store/text_pos.h"

// Compares part by part because the column fills the high word: (1,9) precedes (2,1) despite being
// numerically larger.
int CompareTextPos(TextPos a, TextPos b) {
  if (a == b)
    return 0;
  if (TextPosPara(a) < TextPosPara(b))
    return -1;
  if (TextPosPara(a) == TextPosPara(b) && TextPosColumn(a) < TextPosColumn(b))
    return -1;
  return 1;
}
