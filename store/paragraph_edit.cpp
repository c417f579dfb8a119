/*
 * paragraph_edit.cpp - insertion and deletion in one paragraph's bytes, keeping its runs.
 *
 * Offsets count bytes from 1. An insertion at the first character of a run goes in front
 * of that run's sequence (so it continues the run before); one inside a run splits the run
 * with a copy of its sequence; afterwards equal sequences on either side of the inserted
 * block are merged away. A cut that starts at a run's first character takes that run's
 * sequence with it; the characters left after the cut get their sequence back unless the
 * sequence in effect before the cut is the same. Every sequence comparison looks at whole
 * sequences found by walking runs forward, never backwards from a byte.
 */
#include "store/paragraph_edit.h"
#include "store/block_array.h"
#include "store/store_status.h"

namespace {

bool SameSequence(const TextBuffer FAR* buffer, DWORD a, DWORD b, WORD escLen) {
  if (a == 0 || b == 0 || a + escLen - 1 > buffer->length || b + escLen - 1 > buffer->length)
    return false;
  const BYTE FAR* data = buffer->data;
  for (WORD i = 0; i < escLen; i++) {
    if (data[a - 1 + i] != data[b - 1 + i])
      return false;
  }
  return true;
}

/* Start of the last run that begins before offset; 0 when none does. */
DWORD RunStartBefore(const TextBuffer FAR* buffer, BYTE escChar, WORD escLen, DWORD offset) {
  const BYTE FAR* data = buffer->data;
  DWORD length = buffer->length;
  DWORD found = 0;
  DWORD runStart = 1;
  while (runStart < offset && runStart <= length) {
    found = runStart;
    DWORD at = runStart + escLen;
    while (at <= length && data[at - 1] != escChar)
      at++;
    runStart = at;
  }
  return found;
}

/* Start of the last sequence among the bytes from..to - 1; 0 when there is none. */
DWORD LastSequenceIn(const BYTE FAR* data, DWORD from, DWORD to, BYTE escChar, WORD escLen) {
  DWORD found = 0;
  for (DWORD at = from; at < to;) {
    if (data[at - 1] == escChar) {
      found = at;
      at += escLen;
    } else {
      at++;
    }
  }
  return found;
}

/* Moves bytes at..length up by n (the room must exist) and adds n to length. A tracked
   offset (0: none) of a byte among the moved ones moves with them. */
void MakeRoom(TextBuffer FAR* buffer, DWORD at, DWORD n, DWORD FAR* tracked) {
  if (at <= buffer->length) {
    MoveBytes(buffer->data + at - 1 + n, buffer->data + at - 1, buffer->length - at + 1);
    if (*tracked >= at && *tracked <= buffer->length)
      *tracked += n;
  }
  buffer->length = (WORD)(buffer->length + n);
}

void RemoveBytes(TextBuffer FAR* buffer, DWORD at, DWORD n) {
  MoveBytes(buffer->data + at - 1, buffer->data + at - 1 + n, buffer->length - (at + n) + 1);
  buffer->length = (WORD)(buffer->length - n);
}

/* Offset (from 1) of p inside the buffer's block, or 0 when p lies elsewhere. */
DWORD OffsetInBlock(const TextBuffer FAR* buffer, const BYTE FAR* p) {
  uintptr_t base = (uintptr_t)buffer->data;
  uintptr_t at = (uintptr_t)p;
  if (p == NULL || buffer->data == NULL || at < base || at >= base + buffer->capacity)
    return 0;
  return (DWORD)(at - base) + 1;
}

/* Where an insertion goes: text offset t, governing sequence g (of the run before t when
   t was moved in front of a run's sequence), and whether it was moved. */
struct InsertPoint {
  DWORD text;
  DWORD esc;
  bool moved;
};

WORD FindInsertPoint(const TextBuffer FAR* buffer, WORD column, BYTE escChar, WORD escLen,
                     InsertPoint FAR* point) {
  WORD textOffset;
  WORD escOffset;
  if (ColumnToOffset(buffer, column, escChar, escLen, &textOffset, &escOffset) != 0)
    return 1;
  point->text = textOffset;
  point->esc = escOffset;
  /* At the end of the buffer (column chars + 1) no character of the last run follows,
     even when that run is empty (a stream's sequences before its CR): nothing to go in
     front of, or the run's sequence would be left after what is appended. */
  point->moved = escLen != 0 && (DWORD)escOffset + escLen == textOffset &&
                 textOffset <= buffer->length;
  if (point->moved) {
    point->text = escOffset;
    DWORD before = RunStartBefore(buffer, escChar, escLen, escOffset);
    point->esc = before != 0 ? before : point->text;
  }
  return 0;
}

/* A sequence alone: replaces the sequence of the run starting at the point, or opens a
   new run there. Equal neighbours are left for the caller to join. */
void InsertSequenceAlone(TextBuffer FAR* buffer, const InsertPoint FAR* point,
                         DWORD seqOffset, const BYTE FAR* sequence, WORD escLen) {
  if (!point->moved)
    MakeRoom(buffer, point->text, escLen, &seqOffset);
  if (seqOffset != 0)
    sequence = buffer->data + seqOffset - 1;
  MoveBytes(buffer->data + point->text - 1, sequence, escLen);
}

/* Removes the sequence at the front of the inserted block [t, e) when it repeats the
   sequence in effect before it, and the one at e when the block ends under the same. */
void MergeAroundBlock(TextBuffer FAR* buffer, const InsertPoint FAR* point, DWORD blockEnd,
                      bool hadBytesAfter, BYTE escChar, WORD escLen) {
  DWORD t = point->text;
  bool mergeBefore = t > 1 && SameSequence(buffer, t, point->esc, escLen);
  bool mergeAfter = false;
  if (hadBytesAfter) {
    DWORD last = LastSequenceIn(buffer->data, t, blockEnd, escChar, escLen);
    mergeAfter = SameSequence(buffer, last != 0 ? last : point->esc, blockEnd, escLen);
  }
  if (mergeBefore) {
    RemoveBytes(buffer, t, escLen);
    blockEnd -= escLen;
  }
  if (mergeAfter)
    RemoveBytes(buffer, blockEnd, escLen);
}

} // namespace

int InsertBytes(TextBuffer FAR* buffer, WORD column, BYTE escChar, WORD escLen,
                const BYTE FAR* sequence, const BYTE FAR* data, WORD n, WORD repeat) {
  if (n == 0 && (sequence == NULL || escLen == 0))
    return STORE_OK;
  if (buffer->data == NULL)
    return STORE_BADPOS;
  DWORD seqLen = sequence != NULL ? escLen : 0;
  DWORD added = n + seqLen;
  DWORD room = added + (n > 0 && buffer->length > 0 ? escLen : 0);
  DWORD seqOffset = OffsetInBlock(buffer, sequence);
  if (TextBufferReserve(buffer, room) != 0)
    return STORE_NOMEM;
  InsertPoint point;
  if (FindInsertPoint(buffer, column, escChar, escLen, &point) != 0)
    return STORE_BADPOS;
  if (n == 0) {
    InsertSequenceAlone(buffer, &point, seqOffset, sequence, escLen);
    return STORE_OK;
  }
  /* Characters without a sequence cannot open the paragraph. */
  if (escLen != 0 && sequence == NULL && data[0] != escChar && point.text == 1)
    return STORE_BADPOS;
  DWORD t = point.text;
  bool hadBytesAfter = t <= buffer->length;
  if (escLen != 0 && !point.moved && hadBytesAfter) {
    MakeRoom(buffer, t, escLen, &seqOffset); /* split: the rest keeps a copy of its sequence */
    MoveBytes(buffer->data + t - 1, buffer->data + point.esc - 1, escLen);
  }
  MakeRoom(buffer, t, added, &seqOffset);
  BYTE FAR* write = buffer->data + t - 1;
  if (sequence != NULL) {
    MoveBytes(write, seqOffset != 0 ? buffer->data + seqOffset - 1 : sequence, seqLen);
    write += seqLen;
  }
  if (repeat != 0) {
    for (WORD i = 0; i < n; i++)
      write[i] = data[0];
  } else {
    MoveBytes(write, data, n);
  }
  WORD newChars = repeat != 0 ? n : CountChars(data, n, escChar, escLen);
  buffer->chars = (WORD)(buffer->chars + newChars);
  if (escLen != 0)
    MergeAroundBlock(buffer, &point, t + added, hadBytesAfter, escChar, escLen);
  return STORE_OK;
}

WORD DeleteColumns(TextBuffer FAR* buffer, BYTE escChar, WORD escLen, WORD first,
                   WORD last) {
  if (first == 0 || last < first || last > buffer->chars)
    return 1;
  if (first == 1 && last == buffer->chars) {
    buffer->length = 0;
    buffer->chars = 0;
    return 0;
  }
  WORD t1, g1, t2, g2;
  if (ColumnToOffset(buffer, first, escChar, escLen, &t1, &g1) != 0 ||
      ColumnToOffset(buffer, last, escChar, escLen, &t2, &g2) != 0)
    return 1;
  bool atRunStart = escLen != 0 && (DWORD)g1 + escLen == t1;
  DWORD cut = atRunStart ? g1 : t1;
  DWORD before = atRunStart ? RunStartBefore(buffer, escChar, escLen, g1) : g1;
  DWORD tail = (DWORD)t2 + 1;
  bool restore = false;
  if (escLen != 0 && tail <= buffer->length) {
    if (buffer->data[tail - 1] != escChar) /* characters of last's run remain */
      restore = before == 0 || !SameSequence(buffer, before, g2, escLen);
    else if (before != 0 && SameSequence(buffer, before, tail, escLen))
      tail += escLen; /* the run after the cut continues the one before it */
  }
  DWORD keep = cut - 1;
  if (restore) {
    MoveBytes(buffer->data + keep, buffer->data + g2 - 1, escLen);
    keep += escLen;
  }
  DWORD rest = buffer->length + 1 - tail;
  MoveBytes(buffer->data + keep, buffer->data + tail - 1, rest);
  buffer->length = (WORD)(keep + rest);
  buffer->chars = (WORD)(buffer->chars - (last - first + 1));
  return 0;
}
