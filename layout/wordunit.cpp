/*
 * wordunit.cpp - the blank, word and word-unit scanners over one paragraph's bytes.
 *
 * The scanners read only bytes below length, never write, and treat the escape byte as
 * special only when escLen is nonzero (with escLen 0 every byte is a character).
 * Workload: called once or twice per word unit by the line breaker, and by word-wise caret
 * movement and double-click selection.
 */
#include "layout/wordunit.h"

static BOOL IsBlank(BYTE b) { return b == ' ' || b == '\t'; }

static BOOL IsEscape(BYTE b, BYTE escChar, WORD escLen) { return escLen != 0 && b == escChar; }

WORD ScanBlanks(const BYTE FAR* text, WORD length, WORD index, BYTE escChar, WORD escLen,
                int direction) {
  (void)escChar;
  (void)escLen;
  if (index >= length) return 0;
  WORD count = 0;
  if (direction == SCAN_BACKWARD) {
    for (int32_t i = index; i >= 0 && IsBlank(text[i]); i--) count++;
  } else if (direction == SCAN_FORWARD) {
    for (int32_t i = index; i < length && IsBlank(text[i]); i++) count++;
  }
  return count;
}

/* Backwards: an escape byte met first is the last byte of a sequence, so the whole
   sequence is counted and stepped over. The count may reach past byte 0 when the
   sequence is malformed; callers clamp the start they derive from it. */
static WORD ScanWordBackward(const BYTE FAR* text, WORD index, BYTE escChar, WORD escLen) {
  WORD count = 0;
  int32_t i = index;
  while (i >= 0 && !IsBlank(text[i])) {
    WORD step = IsEscape(text[i], escChar, escLen) ? escLen : 1;
    count = (WORD)(count + step);
    i -= step;
  }
  return count;
}

/* Forwards: the closing CR (the last byte) ends the word, and so does an escape sequence
   that stands right before it. */
static WORD ScanWordForward(const BYTE FAR* text, WORD length, WORD index, BYTE escChar,
                            WORD escLen) {
  const int32_t closingCr = (int32_t)length - 1;
  if (index >= length || index == closingCr) return 0;
  WORD count = 0;
  int32_t i = index;
  while (i < length && i != closingCr && !IsBlank(text[i])) {
    WORD step = 1;
    if (IsEscape(text[i], escChar, escLen)) {
      if (i + escLen == closingCr) break;
      step = escLen;
    }
    count = (WORD)(count + step);
    i += step;
  }
  return count;
}

WORD ScanWord(const BYTE FAR* text, WORD length, WORD index, BYTE escChar, WORD escLen,
              int direction) {
  if (direction == SCAN_BACKWARD) {
    if (index >= length) return 0;
    return ScanWordBackward(text, index, escChar, escLen);
  }
  if (direction == SCAN_FORWARD) return ScanWordForward(text, length, index, escChar, escLen);
  return 0;
}

/* First byte of a unit whose bytes reach back `back` bytes from index (index included). */
static WORD UnitStart(int32_t index, WORD back) {
  int32_t start = index - back + 1;
  return (WORD)(start < 0 ? 0 : start);
}

WORD FindWordUnit(const BYTE FAR* text, WORD length, WORD index, BYTE escChar, WORD escLen,
                  WORD FAR* start) {
  int32_t i = index;
  if (i >= length) return 0;
  /* Sequences belong to the unit of the character after them. All of a row of them are
     stepped over: a backward scan started on the first byte of the second would take it
     for the last byte of a sequence and jump over the blank before the first. */
  while (i < length && IsEscape(text[i], escChar, escLen)) i += escLen;
  if (i >= length) return 0;
  if (text[i] == '\r' && i == (int32_t)length - 1) {
    *start = (WORD)i;
    return 0;
  }
  if (IsBlank(text[i])) {
    WORD back = ScanBlanks(text, length, (WORD)i, escChar, escLen, SCAN_BACKWARD);
    if (i - back >= 0) /* the word before the blanks */
      back = (WORD)(back + ScanWord(text, length, (WORD)(i - back), escChar, escLen, SCAN_BACKWARD));
    *start = UnitStart(i, back);
    return (WORD)(back + ScanBlanks(text, length, (WORD)(i + 1), escChar, escLen, SCAN_FORWARD));
  }
  WORD back = ScanWord(text, length, (WORD)i, escChar, escLen, SCAN_BACKWARD);
  *start = UnitStart(i, back);
  WORD ahead = ScanWord(text, length, (WORD)(i + 1), escChar, escLen, SCAN_FORWARD);
  WORD blanks = ScanBlanks(text, length, (WORD)(i + 1 + ahead), escChar, escLen, SCAN_FORWARD);
  return (WORD)(back + ahead + blanks);
}
