/*
 * debugwords.cpp - a self-test of the word-unit scanner on a built-in sample paragraph with
 * escape sequences, written to the debugger output.
 */
#include "diag/debugdump.h"
#include "layout/wordunit.h"

// Builds one sample paragraph on the stack, asks FindWordUnit for the unit at several byte indexes
// and prints each unit with its length. No result is compared with an expected one, so the
// developer judges the output by eye. The sample's sequences are always three bytes long, so the
// run is meaningful only with escLen 3.
enum { SAMPLE_BYTES = 100 };

int FAR CDECL DebugSampleText(LPSTR buffer, BYTE escChar) {
  int e = escChar;
  wsprintf(buffer,
           "%c%c%cThis is a book.  How are %c%c%cyou?  %c%c%cI am %c%c%cfine.  "
           "%c%c%cTo be continue...%c%c%c%c",
           e, 1, e, e, 2, e, e, 1, e, e, 2, e, e, 1, e, e, 2, e, 13);
  return lstrlen(buffer);
}

void FAR CDECL DebugPrintUnit(const BYTE FAR* text, WORD start, WORD length, BYTE escChar,
                              WORD escLen) {
  DebugPrint("\"");
  WORD end = (WORD)(start + length);
  WORD i = start;
  while (i < end) {
    if (escLen != 0 && text[i] == escChar) {
      for (WORD k = 0; k < escLen; k++) DebugPrint("M");
      // Stepping over the whole sequence keeps its closing escChar from being taken for the start
      // of another.
      i = (WORD)(i + escLen);
    } else {
      DebugPrint("%c", (int)text[i]);
      i++;
    }
  }
  DebugPrint("\"\n\rLength of word = %d\n\r", (int)length);
}

/* Looks up the unit at index and prints it; returns its length, its start through *start. */
static WORD PrintUnitAt(const BYTE FAR* sample, WORD length, WORD index, BYTE escChar,
                        WORD escLen, WORD* start) {
  WORD unitLen = FindWordUnit(sample, length, index, escChar, escLen, start);
  DebugPrintUnit(sample, *start, unitLen, escChar, escLen);
  return unitLen;
}

void FAR CDECL DebugWordTest(BYTE escChar, WORD escLen) {
  // Byte indexes into the sample: 20 is the H of "How", 15 and 16 fall inside "book", 50 inside
  // "fine", 60 is the space after "To", and 74 the last dot before the closing sequence.
  static const WORD kIndexes[] = {20, 15, 16, 50, 60, 74};
  char sample[SAMPLE_BYTES];
  DebugPrint("\n\rDump Text...\n\r");
  WORD length = (WORD)DebugSampleText(sample, escChar);
  DebugPrint("Text in buffer of length %u = %s\n\r", (unsigned)length, (LPCSTR)sample);
  const BYTE* bytes = (const BYTE*)sample;
  WORD start = 0;
  DebugPrint("\n\rGet word at index 0...\n\r");
  WORD unitLen = PrintUnitAt(bytes, length, 0, escChar, escLen, &start);
  DebugPrint("\n\rGet word at index %u...\n\r", (unsigned)unitLen);
  // The unit at 0 begins at 0, so its length is also the index just past it.
  PrintUnitAt(bytes, length, unitLen, escChar, escLen, &start);
  for (WORD index : kIndexes) {
    DebugPrint("\n\rGet Word at index %d...\n\r", (int)index);
    unitLen = PrintUnitAt(bytes, length, index, escChar, escLen, &start);
  }
  WORD after = (WORD)(start + unitLen); /* just past the unit found at index 74 */
  DebugPrint("\n\rGet Word at index %d...\n\r", (int)after);
  PrintUnitAt(bytes, length, after, escChar, escLen, &start);
}
