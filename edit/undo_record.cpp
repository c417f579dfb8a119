/*
 * undo_record.cpp - keeping the undo record.
 */
#include "edit/undo_record.h"

void ClearUndo(UndoRecord FAR* record) {
  if (record->textHandle != 0) {
    /* The saved text may still be locked by whoever filled it. */
    if ((GlobalFlags(record->textHandle) & GMEM_LOCKCOUNT) != 0)
      while (GlobalUnlock(record->textHandle)) {
      }
    GlobalFree(record->textHandle);
  }
  record->kind = 0;
  record->start = 0;
  record->end = 0;
  record->textHandle = 0;
  record->textLen = 0;
}
