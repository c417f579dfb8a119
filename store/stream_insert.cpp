/*
 * stream_insert.cpp - a coded text stream, or a typed character repeated, into the
 * document.
 *
 * The stream is taken one segment at a time: the bytes up to the next CR LF (a break) or
 * the terminating NUL. A segment is checked whole before anything of it is written. A
 * segment with a break splits the paragraph at the insertion point (everything from there
 * on, CR included, moves to a new paragraph), then its characters go in and the paragraph
 * gets a new CR. The paragraph is grown for the whole segment before the split, so once a
 * split is made the characters and the CR always fit: every paragraph stays whole, also
 * when a later segment fails.
 */
#include "store/stream_insert.h"
#include "store/doc_positions.h"
#include "store/document.h"
#include "store/move_chars.h"
#include "store/paragraph_edit.h"
#include "store/store_status.h"

namespace {

const BYTE kParagraphEnd = '\r';

struct Segment {
  const BYTE FAR* bytes;     /* the characters and sequences to insert */
  WORD length;               /* their bytes (typed: the repeat count) */
  WORD chars;                /* characters among them */
  WORD leading;              /* bytes before the first sequence */
  const BYTE FAR* crEscape;  /* sequence cut off before the break, or null */
  bool hasBreak;             /* ends with CR LF */
  const BYTE FAR* next;      /* first byte after the break */
};

bool IsBreak(const BYTE FAR* at) {
  return at[0] == '\r' && at[1] == '\n';
}

/* A complete sequence at text: its bytes before the NUL, of the one well-formed shape
   (the escape byte first and last and nowhere else), and something other than the NUL
   after it. */
bool IsCompleteSequence(const BYTE FAR* text, BYTE escChar, WORD escLen) {
  for (WORD i = 0; i < escLen; i++) {
    if (text[i] == '\0')
      return false;
  }
  return IsWellFormedEscape(text, escChar, escLen) != 0 && text[escLen] != '\0';
}

/* Scans one segment of a coded stream. STORE_BADTEXT for a faulty sequence or a segment
   with neither characters nor a break; STORE_NOMEM for one no paragraph could hold. */
int ScanSegment(const BYTE FAR* text, BYTE escChar, WORD escLen, Segment FAR* segment) {
  DWORD at = 0, chars = 0, leading = 0xFFFFFFFFUL, lastSequence = 0, afterSequence = 0;
  segment->hasBreak = false;
  while (text[at] != '\0' && !(segment->hasBreak = IsBreak(text + at))) {
    if (escLen != 0 && text[at] == escChar) {
      if (!IsCompleteSequence(text + at, escChar, escLen))
        return STORE_BADTEXT;
      if (leading == 0xFFFFFFFFUL)
        leading = at;
      lastSequence = at;
      at += escLen;
      afterSequence = at;
    } else {
      chars++;
      at++;
    }
    if (at > TEXT_BUFFER_MAX_LENGTH)
      return STORE_NOMEM; /* no paragraph holds it */
  }
  segment->bytes = text;
  segment->length = (WORD)at;
  segment->crEscape = NULL;
  if (segment->hasBreak && afterSequence == at && at != 0) {
    segment->crEscape = text + lastSequence; /* governs the paragraph's CR */
    segment->length = (WORD)lastSequence;
  }
  segment->leading = (WORD)(leading < segment->length ? leading : segment->length);
  segment->chars = (WORD)chars;
  segment->next = segment->hasBreak ? text + at + 2 : text + at;
  if (segment->chars == 0 && !segment->hasBreak)
    return STORE_BADTEXT;
  return STORE_OK;
}

/* The typed segment: the character repeat times, or (pending breaks) a break alone. */
void TypedSegment(const BYTE FAR* text, WORD repeat, WORD pendingBreaks, Segment FAR* segment) {
  segment->bytes = text;
  segment->hasBreak = pendingBreaks > 0;
  segment->length = segment->hasBreak ? 0 : repeat;
  segment->chars = segment->length;
  segment->leading = segment->length;
  segment->crEscape = NULL;
  segment->next = text;
}

/* The sequence for characters that open a segment: the given one, else the one in effect
   before (para, column). */
const BYTE FAR* LeadingEscape(const ViewInfo FAR* view, const BYTE FAR* sequence, WORD para,
                              WORD column) {
  if (view->escSpecPtr->escLen == 0)
    return NULL;
  return sequence != NULL ? sequence : EscapeAtTextPos(view, column, para);
}

/* The end of the run whose sequence starts at byte `at` of the segment: the next
   sequence, or the segment's end. */
WORD RunEnd(const Segment FAR* segment, WORD at, BYTE escChar, WORD escLen) {
  WORD end = (WORD)(at + escLen);
  while (end < segment->length && segment->bytes[end] != escChar)
    end++;
  return end;
}

/* Bytes [from, to) of the segment, sequences and characters, at column *at; *at moves past
   their characters. */
int InsertSpan(TextBuffer FAR* text, WORD FAR* at, const EscapeSpec FAR* escapes,
               const Segment FAR* segment, WORD from, WORD to) {
  if (to <= from)
    return STORE_OK;
  const BYTE FAR* bytes = segment->bytes + from;
  WORD n = (WORD)(to - from);
  int status = InsertBytes(text, *at, escapes->escChar, escapes->escLen, NULL, bytes, n, 0);
  if (status == STORE_OK)
    *at = (WORD)(*at + CountChars(bytes, n, escapes->escChar, escapes->escLen));
  return status;
}

/* The segment's characters at column: those before its first sequence under the leading
   sequence, then the rest as given (repeated sequences kept). A sequence followed directly
   by another one, or by the end of the segment, governs no character and is left out: it
   would be a run without characters (before a break, the paragraph's CR takes the last
   sequence instead). */
int InsertSegmentChars(ViewInfo FAR* view, WORD para, WORD column, const Segment FAR* segment,
                       const BYTE FAR* sequence, WORD repeat) {
  const EscapeSpec FAR* escapes = view->escSpecPtr;
  TextBuffer FAR* text = &DocParagraph(view, para)->text;
  const BYTE FAR* leadEscape = LeadingEscape(view, sequence, para, column);
  if (repeat != 0)
    return InsertBytes(text, column, escapes->escChar, escapes->escLen, leadEscape, segment->bytes,
                       segment->length, 1);
  int status = STORE_OK;
  WORD at = column;
  if (segment->leading > 0) {
    status = InsertBytes(text, at, escapes->escChar, escapes->escLen, leadEscape, segment->bytes,
                         segment->leading, 0);
    at = (WORD)(at + segment->leading);
  }
  WORD spanStart = segment->leading;
  for (WORD offset = segment->leading; status == STORE_OK && offset < segment->length;) {
    WORD end = RunEnd(segment, offset, escapes->escChar, escapes->escLen);
    if (end == offset + escapes->escLen) { /* no characters: leave the sequence out */
      status = InsertSpan(text, &at, escapes, segment, spanStart, offset);
      spanStart = end;
    }
    offset = end;
  }
  if (status == STORE_OK)
    status = InsertSpan(text, &at, escapes, segment, spanStart, segment->length);
  return status;
}

/* Splits paragraph para at column: a new paragraph para + 1 takes everything from the
   column on. On failure the document is as before. */
int SplitParagraph(ViewInfo FAR* view, WORD para, WORD column) {
  if (DocInsertParagraph(view, (WORD)(para + 1)) != 0)
    return STORE_NOMEM;
  int status = MoveChars(view, para, column, 0, (WORD)(para + 1), 1);
  if (status != STORE_OK)
    DocDeleteParagraph(view, (WORD)(para + 1));
  return status;
}

/* The CR closing paragraph para after a segment that ended at column. */
int InsertClosingCR(ViewInfo FAR* view, WORD para, WORD segmentStart, WORD column,
                    const Segment FAR* segment, const BYTE FAR* sequence) {
  const EscapeSpec FAR* escapes = view->escSpecPtr;
  const BYTE FAR* escape = NULL;
  if (escapes->escLen != 0) {
    escape = segment->crEscape != NULL ? segment->crEscape
           : sequence != NULL          ? sequence
                                       : EscapeAtTextPos(view, segment->chars > 0 ? column
                                                                                  : segmentStart,
                                                         para);
  }
  return InsertBytes(&DocParagraph(view, para)->text, column, escapes->escChar, escapes->escLen,
                     escape, &kParagraphEnd, 1, 1);
}

/* Inserts one segment at (*para, *column) and moves the position past it. */
int InsertSegment(ViewInfo FAR* view, WORD FAR* para, WORD FAR* column,
                  const Segment FAR* segment, const BYTE FAR* sequence, WORD repeat,
                  EditExtent FAR* extent) {
  WORD escLen = view->escSpecPtr->escLen;
  WORD start = *column;
  DWORD bytesIn = (DWORD)segment->length + 1 + 6UL * escLen;
  if (TextBufferReserve(&DocParagraph(view, *para)->text, bytesIn) != 0)
    return STORE_NOMEM;
  int status = segment->hasBreak ? SplitParagraph(view, *para, start) : STORE_OK;
  if (status != STORE_OK)
    return status;
  if (segment->chars > 0) {
    status = InsertSegmentChars(view, *para, start, segment, sequence, repeat);
    if (status == STORE_OK) {
      extent->count = extent->breaks != 0 ? 1 : segment->chars;
      *column = (WORD)(start + segment->chars);
    }
  }
  if (segment->hasBreak) {
    /* The paragraph was split: it gets its CR even when its characters failed. */
    int closing = InsertClosingCR(view, *para, start, *column, segment, sequence);
    if (status == STORE_OK)
      status = closing;
  }
  Paragraph FAR* written = DocParagraph(view, *para);
  if (written->needsWrap == 0 || written->needsWrap > start)
    written->needsWrap = start;
  if (status == STORE_OK && segment->hasBreak) {
    extent->breaks++;
    (*para)++;
    *column = 1;
  }
  return status;
}

} // namespace

int CheckStream(LPCSTR text, BYTE escChar, WORD escLen) {
  const BYTE FAR* cursor = (const BYTE FAR*)text;
  if (cursor[0] == '\0')
    return STORE_OK;
  for (;;) {
    Segment segment;
    int status = ScanSegment(cursor, escChar, escLen, &segment);
    if (status != STORE_OK)
      return status;
    if (!segment.hasBreak || segment.next[0] == '\0')
      return STORE_OK;
    cursor = segment.next;
  }
}

int InsertStream(ViewInfo FAR* view, TextPos FAR* pos, const BYTE FAR* sequence,
                 LPCSTR text, WORD repeat, EditExtent FAR* extent) {
  const EscapeSpec FAR* escapes = view->escSpecPtr;
  const BYTE FAR* cursor = (const BYTE FAR*)text;
  WORD para = TextPosPara(*pos);
  WORD column = TextPosColumn(*pos);
  extent->first = TextPosMake(para, (WORD)(column - 1));
  extent->last = *pos;
  extent->breaks = 0;
  extent->count = 0;
  if (cursor[0] == '\0')
    return STORE_OK;
  /* Text goes in front of a character: never after a paragraph's CR. */
  WORD chars = ParagraphChars(view, para);
  if (DocParagraph(view, para) == NULL || column == 0 || column > (chars != 0 ? chars : 1))
    return STORE_BADPOS;
  WORD pendingBreaks = repeat != 0 && IsBreak(cursor) ? repeat : 0;
  if (repeat != 0 && pendingBreaks == 0 && escapes->escLen != 0 && cursor[0] == escapes->escChar)
    return STORE_BADTEXT; /* the escape byte is never a character */
  int status = STORE_OK;
  for (;;) {
    Segment segment;
    if (repeat != 0)
      TypedSegment(cursor, repeat, pendingBreaks, &segment);
    else
      status = ScanSegment(cursor, escapes->escChar, escapes->escLen, &segment);
    if (status == STORE_OK)
      status = InsertSegment(view, &para, &column, &segment, sequence, repeat, extent);
    if (status != STORE_OK)
      break;
    if (repeat != 0 ? (pendingBreaks == 0 || --pendingBreaks == 0)
                    : (!segment.hasBreak || segment.next[0] == '\0'))
      break;
    cursor = segment.next;
  }
  *pos = TextPosMake(para, column);
  extent->last = *pos;
  return status;
}

WORD IsWellFormedEscape(const BYTE FAR* sequence, BYTE escChar, WORD escLen) {
  if (sequence == NULL || escLen == 0 || sequence[0] != escChar ||
      sequence[escLen - 1] != escChar)
    return 0;
  for (WORD i = 1; i + 1 < escLen; i++) {
    if (sequence[i] == escChar || sequence[i] == '\0')
      return 0;
  }
  return 1;
}
