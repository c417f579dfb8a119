/*
 * host_pointers.cpp - refusing unusable host pointers with each message's failure result.
 *
 * The answers are the messages' own: 1 for the text messages, 0 for VM_FINDTEXT (not
 * found), 0 for the escape messages (a null sequence is ignored), PRINT_NOT_STARTED for
 * VM_PRINT.
 */
#include "control/host_pointers.h"

#include "control/messages.h"
#include "polyedit.h"
#include "print/print_job.h"

WORD IsHostPointer(const void FAR* p) {
  return HIWORD((DWORD)p) != 0 ? 1 : 0;
}

/* The answer to an unusable lParam, or 0xFFFF for a message without a pointer. */
static LRESULT AnswerForUnusable(UINT message) {
  switch (message) {
    case VM_REPLACESEL: case VM_GETSELTEXT: case VM_GETSELCODED: case VM_SETTEXT:
    case VM_GETTEXT: case VM_GETPLAINTEXT:
      return 1;
    case VM_FINDTEXT: case VM_SETESCAPE: case VM_GETESCAPE: case VM_SETRANGEESCAPE:
      return 0;
    case VM_PRINT:
      return PRINT_NOT_STARTED;
  }
  return 0xFFFF;
}

/* Pointers inside the records: the sequence to apply, the job's name and caption. */
static WORD RecordUsable(UINT message, LPARAM lParam, LRESULT FAR* result) {
  if (message == VM_SETRANGEESCAPE &&
      !IsHostPointer(((const RangeEscapeInfo FAR*)lParam)->sequence)) {
    *result = 1;
    return 0;
  }
  if (message == VM_PRINT) {
    const PrintParams FAR* params = (const PrintParams FAR*)lParam;
    if (!IsHostPointer(params->docName) || !IsHostPointer(params->caption)) {
      *result = PRINT_NOT_STARTED;
      return 0;
    }
  }
  return 1;
}

WORD RefuseHostPointer(UINT message, LPARAM lParam, LRESULT FAR* result) {
  LRESULT answer = AnswerForUnusable(message);
  if (answer == 0xFFFF) return 0;
  if (!IsHostPointer((const void FAR*)lParam)) {
    *result = answer;
    return 1;
  }
  return RecordUsable(message, lParam, result) ? 0 : 1;
}
