/*
 * sequence_check.cpp - the form of an escape sequence handed in from outside.
 */
#include "store/sequence_check.h"

#include "store/store_status.h"

int CheckEscapeSequence(const BYTE FAR* sequence, BYTE escChar, WORD escLen) {
  if (sequence == NULL || escLen == 0) return STORE_BADTEXT;
  if (sequence[0] != escChar || sequence[escLen - 1] != escChar) return STORE_BADTEXT;
  for (WORD i = 1; i + 1 < escLen; i++) {
    if (sequence[i] == escChar) return STORE_BADTEXT;
  }
  return STORE_OK;
}
