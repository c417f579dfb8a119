/*
 * escape_replace.cpp - a new sequence for a column range of one paragraph.
 *
 * Four passes over the buffer, offsets counted from 1: split the runs at both ends of the
 * range, so the range starts and ends runs of its own and the text outside keeps its
 * sequence; offer each sequence inside to the parent and overwrite those it agrees to;
 * join neighbouring runs inside the range whose sequences are now equal; join the range
 * with the run before and the run after when their sequences equal its own. Splits and
 * joins move only sequences, never characters. A run's neighbour is found from the
 * column scans, never by searching backwards for the escape byte, since the inner bytes
 * of a sequence are not examined anywhere else either.
 */
#include "edit/escape_replace.h"

#include "control/parent_protocol.h"
#include "store/block_array.h"
#include "store/paragraph_edit.h"

static BOOL SameSequence(const TextBuffer FAR* buffer, DWORD a, DWORD b, WORD escLen) {
  if (a + escLen - 1 > buffer->length || b + escLen - 1 > buffer->length) return FALSE;
  for (WORD i = 0; i < escLen; i++)
    if (buffer->data[a - 1 + i] != buffer->data[b - 1 + i]) return FALSE;
  return TRUE;
}

static void RemoveSequence(TextBuffer FAR* buffer, DWORD at, WORD escLen) {
  MoveBytes(buffer->data + at - 1, buffer->data + at - 1 + escLen,
            buffer->length - (at + escLen) + 1);
  buffer->length = (WORD)(buffer->length - escLen);
}

/* A copy of the sequence in effect in front of column first when it lies inside a run, and
   in front of column last + 1 when that character still belongs to last's run. The
   sequence copied points into the buffer, which InsertBytes allows for. RETURNS 0 or 1. */
static WORD SplitAtEnds(TextBuffer FAR* buffer, WORD first, WORD last, BYTE escChar,
                        WORD escLen) {
  WORD text = 0, esc = 0;
  if (ColumnToOffset(buffer, first, escChar, escLen, &text, &esc) != 0) return 1;
  if ((DWORD)esc + escLen < text &&
      InsertBytes(buffer, first, escChar, escLen, buffer->data + esc - 1, NULL, 0, 0) != 0)
    return 1;
  if (ColumnToOffset(buffer, last, escChar, escLen, &text, &esc) != 0) return 1;
  if (text < buffer->length && buffer->data[text] != escChar &&
      InsertBytes(buffer, (WORD)(last + 1), escChar, escLen, buffer->data + esc - 1, NULL, 0,
                  0) != 0)
    return 1;
  return 0;
}

/* Offers every sequence among bytes from..through to the parent, in order, and overwrites
   those it answers 0 for. The parent must not change the text; the data pointer is read
   again after each request all the same. */
static void OfferSequences(TextBuffer FAR* buffer, HWND hwnd, DWORD from, DWORD through,
                           const BYTE FAR* sequence, BYTE escChar, WORD escLen) {
  DWORD at = from;
  while (at <= through && at <= buffer->length) {
    if (buffer->data[at - 1] != escChar) {
      at++;
      continue;
    }
    if (AskEscapeChange(hwnd, buffer->data + at - 1, sequence) == 0)
      MoveBytes(buffer->data + at - 1, sequence, escLen);
    at += escLen;
  }
}

/* Removes each sequence between byte from and byte through (inclusive) that repeats the
   sequence of the run before it; prev is the sequence the walk starts under. */
static void JoinInside(TextBuffer FAR* buffer, DWORD prev, DWORD from, DWORD through,
                       BYTE escChar, WORD escLen) {
  DWORD at = from;
  while (at <= through) {
    if (buffer->data[at - 1] != escChar) {
      at++;
    } else if (SameSequence(buffer, at, prev, escLen)) {
      RemoveSequence(buffer, at, escLen); /* the byte after it now stands at `at` */
      through -= escLen;
    } else {
      prev = at;
      at += escLen;
    }
  }
}

/* Joins the range's first run with the run before it, and the run after the range with
   the range's last run, where their sequences are equal. RETURNS 0 or 1. */
static WORD JoinAtEnds(TextBuffer FAR* buffer, WORD first, WORD last, BYTE escChar,
                       WORD escLen) {
  WORD text = 0, esc = 0, prevText = 0, prevEsc = 0;
  if (ColumnToOffset(buffer, first, escChar, escLen, &text, &esc) != 0) return 1;
  if (first > 1 &&
      ColumnToOffset(buffer, (WORD)(first - 1), escChar, escLen, &prevText, &prevEsc) == 0 &&
      (DWORD)prevText + 1 == esc && SameSequence(buffer, prevEsc, esc, escLen))
    RemoveSequence(buffer, esc, escLen);
  if (ColumnToOffset(buffer, last, escChar, escLen, &text, &esc) != 0) return 1;
  if (text < buffer->length && buffer->data[text] == escChar &&
      SameSequence(buffer, (DWORD)text + 1, esc, escLen))
    RemoveSequence(buffer, (DWORD)text + 1, escLen);
  return 0;
}

WORD ReplaceEscapes(TextBuffer FAR* buffer, HWND hwnd, WORD first, WORD last,
                    const BYTE FAR* sequence, BYTE escChar, WORD escLen) {
  if (escLen == 0 || first == 0 || last < first) return 1;
  if (SplitAtEnds(buffer, first, last, escChar, escLen) != 0) return 1;
  WORD t1 = 0, g1 = 0, t2 = 0, g2 = 0;
  if (ColumnToOffset(buffer, first, escChar, escLen, &t1, &g1) != 0 ||
      ColumnToOffset(buffer, last, escChar, escLen, &t2, &g2) != 0)
    return 1;
  OfferSequences(buffer, hwnd, g1, g2, sequence, escChar, escLen);
  JoinInside(buffer, g1, (DWORD)t1 + 1, g2, escChar, escLen);
  return JoinAtEnds(buffer, first, last, escChar, escLen);
}
