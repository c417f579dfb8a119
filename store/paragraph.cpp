/*
 * paragraph.cpp - building, freeing, locking a paragraph (its buffer and its line table).
 */
#include "store/paragraph.h"

WORD ParagraphInit(Paragraph FAR* paragraph, WORD initialBytes) {
  paragraph->needsWrap = 1;
  paragraph->lineCount = 0;
  if (BlockArrayInit(&paragraph->lines, sizeof(LineEntry), PARAGRAPH_INITIAL_LINES) != 0) {
    // The buffer has not been built yet; zeroing handle and lockCount keeps the record from naming
    // a block it does not own.
    paragraph->text.handle = 0;
    paragraph->text.lockCount = 0;
    return 1;
  }
  WORD status = TextBufferInit(&paragraph->text, initialBytes);
  if (status != 0) {
    // The line table already exists here and would leak otherwise.
    BlockArrayFree(&paragraph->lines);
    return status;
  }
  return 0;
}

void ParagraphFree(Paragraph FAR* paragraph) {
  // DocFree may pass a paragraph that is still locked, so the locks go before the blocks.
  ParagraphUnlock(paragraph);
  BlockArrayFree(&paragraph->lines);
  TextBufferFree(&paragraph->text);
}

WORD ParagraphLock(Paragraph FAR* paragraph) {
  if (TextBufferLock(&paragraph->text) != 0)
    return 1;
  if (BlockArrayLock(&paragraph->lines) == NULL) {
    // Drops the lock just taken, so a failure leaves the buffer's lock count balanced.
    TextBufferUnlock(&paragraph->text);
    return 1;
  }
  return 0;
}

void ParagraphUnlock(Paragraph FAR* paragraph) {
  TextBufferUnlock(&paragraph->text);
  BlockArrayUnlock(&paragraph->lines);
}
