/*
 * undo_record.cpp - keeping the undo record.
 *
 * The saved text lives in a moveable block that is locked only while SaveDeletion writes
 * it (and while the undo command reads it). textLen counts its bytes with the NUL, so an
 * appended piece goes over the old NUL and a piece put in front is followed by one NUL
 * that is then removed.
 */
#include "edit/undo_record.h"

#include "control/messages.h"
#include "store/block_array.h"
#include "store/doc_positions.h"
#include "store/document.h"
#include "store/range_text.h"

enum { UNDO_NONE = 0, UNDO_INSERTION = 1, UNDO_DELETION = 2 };

static void FreeSavedText(UndoRecord FAR* record) {
  if (record->textHandle != 0) {
    /* The saved text may still be locked by whoever filled it. */
    if ((GlobalFlags(record->textHandle) & GMEM_LOCKCOUNT) != 0)
      while (GlobalUnlock(record->textHandle)) {
      }
    GlobalFree(record->textHandle);
  }
  record->textHandle = 0;
  record->textLen = 0;
}

void ClearUndo(UndoRecord FAR* record) {
  FreeSavedText(record);
  record->kind = UNDO_NONE;
  record->start = 0;
  record->end = 0;
}

void RecordInsertion(UndoRecord FAR* record, TextPos start, TextPos end) {
  if (record->kind != UNDO_INSERTION || record->end != start) {
    record->kind = UNDO_INSERTION;
    record->start = start;
  }
  record->end = end;
}

/* The deletion of [start, end) ends where the recorded one began: at its start, or - when
   the range ends with a paragraph's CR - at column 1 of the next paragraph. */
static bool ContinuesBackward(const UndoRecord FAR* record, const ViewInfo FAR* view,
                              TextPos end) {
  if (record->start == end) return true;
  WORD para = TextPosPara(end);
  return TextPosColumn(end) == ParagraphChars(view, para) + 1 &&
         record->start == TextPosMake((WORD)(para + 1), 1);
}

/* The saved text's block with room for total bytes, locked; null when it cannot be had
   (a block that cannot be locked is freed). */
static BYTE FAR* LockSavedText(UndoRecord FAR* record, DWORD total) {
  const UINT flags = GMEM_MOVEABLE | GMEM_ZEROINIT;
  if (total > 0xFFFFUL) return NULL; /* a stream is read into at most 16 bits of bytes */
  if (record->textHandle == 0) {
    record->textHandle = GlobalAlloc(flags, total);
    if (record->textHandle == 0) return NULL;
  } else if (GlobalSize(record->textHandle) < total &&
             ResizeGlobalBlock(&record->textHandle, total, flags) != 0) {
    return NULL;
  }
  BYTE FAR* text = (BYTE FAR*)GlobalLock(record->textHandle);
  if (text == NULL) FreeSavedText(record);
  return text;
}

static bool SameSequence(const BYTE FAR* a, const BYTE FAR* b, WORD escLen) {
  for (WORD i = 0; i < escLen; i++)
    if (a[i] != b[i]) return false;
  return true;
}

/* Start of the last sequence among the n bytes (it ends with the last escape byte), or
   null. */
static const BYTE FAR* LastSequence(const BYTE FAR* bytes, DWORD n, BYTE escChar, WORD escLen) {
  for (DWORD i = n; i > 0; i--)
    if (bytes[i - 1] == escChar) return i >= escLen ? bytes + i - escLen : NULL;
  return NULL;
}

/* Where a new piece meets the old text. */
typedef struct Junction {
  BYTE FAR* text;   /* the locked saved text */
  DWORD old;        /* bytes of the old text with its NUL, before this piece; 0 = none */
  DWORD need;       /* bytes of the new piece with its NUL */
  bool backward;    /* the piece went in front */
  BYTE escChar;
  WORD escLen;      /* 0: the text is plain */
} Junction;

/* Bytes to remove where the pieces meet, and where: the NUL between a piece put in front
   and the old text, and a sequence at the junction that repeats the one in effect there.
   RETURNS 0; -2 when the sequence in effect cannot be found. */
static int JunctionCut(const Junction FAR* j, const ViewInfo FAR* view, TextPos start,
                       TextPos end, DWORD FAR* cut, DWORD FAR* at) {
  WORD escLen = j->escLen;
  *cut = j->backward && j->old != 0 ? 1 : 0;
  *at = j->backward ? j->need - 1 : j->old - 1;
  if (escLen == 0 || j->old == 0) return 0;
  const BYTE FAR* oldSeq = j->backward ? j->text + j->need
                         : j->old > 1  ? LastSequence(j->text, j->old - 1, j->escChar, escLen)
                                       : NULL;
  /* The sequence of the last character deleted now (backward) or of the first (forward). */
  const BYTE FAR* inEffect =
      j->backward ? EscapeAtTextPos(view, TextPosColumn(end), TextPosPara(end))
                  : EscapeAtTextPos(view, (WORD)(TextPosColumn(start) + 1), TextPosPara(start));
  if (inEffect == NULL) return VN_ERROR;
  if (oldSeq != NULL && SameSequence(oldSeq, inEffect, escLen)) *cut += escLen;
  return 0;
}

/* Writes the new piece into the locked text and joins it to the old text. */
static int WritePiece(UndoRecord FAR* record, const Junction FAR* j, const ViewInfo FAR* view,
                      TextPos start, TextPos end) {
  BYTE FAR* place = j->text;
  if (j->old != 0 && j->backward)
    MoveBytes(j->text + j->need, j->text, j->old);
  else if (j->old != 0)
    place = j->text + j->old - 1; /* over the old NUL */
  if (GetRangeText(view, start, end, (WORD)j->need, (LPSTR)place, j->escLen != 0) != 0 ||
      (DWORD)lstrlen((LPCSTR)place) != j->need - 1)
    return VN_ERROR;
  record->textLen = j->old + j->need - (j->old != 0 && !j->backward ? 1 : 0);
  DWORD cut = 0, at = 0;
  int status = JunctionCut(j, view, start, end, &cut, &at);
  if (status == 0 && cut != 0) {
    MoveBytes(j->text + at, j->text + at + cut, record->textLen - at - cut);
    record->textLen -= cut;
  }
  return status;
}

int SaveDeletion(UndoRecord FAR* record, const ViewInfo FAR* view, BYTE escChar, WORD escLen,
                 TextPos start, TextPos end) {
  bool backward = ContinuesBackward(record, view, end);
  if (record->kind != UNDO_DELETION || (record->start != start && !backward)) {
    FreeSavedText(record);
    record->kind = UNDO_DELETION;
    backward = false;
  }
  record->start = start;
  record->end = start;
  DWORD coded = 0;
  MeasureRange(view, start, end, &coded);
  if (coded == 0) return VN_ERROR; /* no real range measures 0 */
  Junction j = {NULL, record->textLen, coded + 1, backward, escChar, escLen};
  j.text = LockSavedText(record, j.need + j.old);
  if (j.text == NULL) return VN_ERRSPACE;
  int status = WritePiece(record, &j, view, start, end);
  GlobalUnlock(record->textHandle);
  return status;
}
