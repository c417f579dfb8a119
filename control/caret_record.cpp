/*
 * caret_record.cpp - the caret record's routines. They work on the record only: the
 * system caret (CreateCaret, SetCaretPos) is driven by the interaction code.
 */
#include "control/caret_record.h"

#include "control/locked_block.h"

static WORD CaretEscLen(const CaretInfo FAR* caret) {
  return caret->escSpecPtr != NULL ? caret->escSpecPtr->escLen : 0;
}

void SetCaretMargins(CaretInfo FAR* caret, const TEXTMETRIC FAR* tm) {
  caret->leftMargin = tm->tmAveCharWidth > 10 ? tm->tmAveCharWidth : 10; /* signed */
  caret->topMargin = (int16_t)(tm->tmHeight / 4);
}

void SetCaretSize(CaretInfo FAR* caret, const TEXTMETRIC FAR* tm) {
  caret->caretWidth = 2;
  caret->caretHeight = tm->tmHeight;
}

WORD CaretInit(CaretInfo FAR* caret, const TEXTMETRIC FAR* tm, EscapeSpec FAR* escSpec,
               const BYTE FAR* defaultEsc) {
  SetCaretMargins(caret, tm);
  SetCaretSize(caret, tm);
  caret->pos = TextPosMake(1, 1);
  caret->atLineEnd = 0;
  caret->escSpecPtr = escSpec;
  caret->escHandle = 0;
  caret->esc = NULL;
  WORD escLen = escSpec->escLen;
  if (escLen == 0) return 0;
  if (defaultEsc == NULL) return 1;
  caret->esc = (BYTE FAR*)AllocLockedBlock(escLen, &caret->escHandle);
  if (caret->esc == NULL) return 1;
  SetCaretEscape(caret, defaultEsc);
  return 0;
}

void CaretFree(CaretInfo FAR* caret) {
  FreeLockedBlock(&caret->escHandle);
  caret->esc = NULL;
}

BYTE FAR* SetCaretState(CaretInfo FAR* caret, TextPos pos, WORD atLineEnd,
                        const BYTE FAR* sequence) {
  caret->pos = pos;
  caret->atLineEnd = atLineEnd;
  SetCaretEscape(caret, sequence);
  return caret->esc;
}

void GetCaretState(const CaretInfo FAR* caret, TextPos FAR* pos, WORD FAR* atLineEnd) {
  *pos = caret->pos;
  *atLineEnd = caret->atLineEnd;
}

BYTE FAR* CaretEscape(const CaretInfo FAR* caret) {
  return caret->esc;
}

void SetCaretEscape(CaretInfo FAR* caret, const BYTE FAR* sequence) {
  if (caret->esc == NULL || sequence == NULL) return;
  WORD escLen = CaretEscLen(caret);
  for (WORD i = 0; i < escLen; i++) caret->esc[i] = sequence[i];
}

DWORD CaretSize(const CaretInfo FAR* caret) {
  return (DWORD)MAKELONG(caret->caretWidth, caret->caretHeight);
}
