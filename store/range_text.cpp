/*
 * range_text.cpp - the coded or plain stream of a range of positions, and its sizes.
 *
 * A range [start, end) is cut into one part per paragraph it touches: from the start
 * column (1 after the first paragraph) to the column before end (the paragraph's last
 * character before the end paragraph). Parts are gathered with ColumnRange, so both
 * routines walk each part once. Writing never passes the caller's size.
 */
#include "store/range_text.h"
#include "store/document.h"

namespace {

/* One paragraph's part of a range: bytes (the first a character), their count, the
   sequence governing the first, and whether the part includes the paragraph's CR. */
struct RangePart {
  const BYTE FAR* bytes;
  const BYTE FAR* governing;
  WORD byteCount;
  WORD charCount;
  bool includesCR;
};

/* 0 with the part; 1 when the paragraph has no part in the range (skip it); 2 when its
   bytes cannot be reached. */
int PartOf(const ViewInfo FAR* view, WORD para, TextPos start, TextPos end,
           RangePart FAR* part) {
  const Paragraph FAR* paragraph = DocParagraph(view, para);
  if (paragraph == NULL)
    return 2;
  const EscapeSpec FAR* escapes = view->escSpecPtr;
  WORD chars = paragraph->text.chars;
  DWORD first = para == TextPosPara(start) ? TextPosColumn(start) : 1;
  DWORD last = para == TextPosPara(end) ? (DWORD)TextPosColumn(end) - 1 : chars;
  if (TextPosColumn(end) == 0 && para == TextPosPara(end))
    last = 0;
  if (last == 0 || last < first)
    return 1;
  BYTE FAR* governing = NULL;
  WORD count = (WORD)(last - first + 1);
  const BYTE FAR* bytes = ColumnRange(&paragraph->text, (WORD)first, escapes->escChar,
                                      escapes->escLen, &governing, &count);
  if (bytes == NULL)
    return 2;
  part->bytes = bytes;
  part->governing = governing;
  part->byteCount = count;
  part->charCount = (WORD)(last - first + 1);
  part->includesCR = last == chars;
  return 0;
}

/* Bytes of the first n that do not end inside or right after a sequence. */
WORD WithoutTrailingSequence(const BYTE FAR* bytes, WORD n, BYTE escChar, WORD escLen) {
  WORD kept = 0;
  for (DWORD at = 0; at < n;) {
    if (bytes[at] == escChar) {
      at += escLen;
    } else {
      at++;
      kept = (WORD)at;
    }
  }
  return kept;
}

struct StreamWriter {
  LPSTR out;
  DWORD written;
  DWORD room; /* bytes still free, the NUL's byte not counted */
};

void PutBytes(StreamWriter FAR* writer, const BYTE FAR* bytes, DWORD n) {
  for (DWORD i = 0; i < n; i++)
    writer->out[writer->written + i] = (char)bytes[i];
  writer->written += n;
  writer->room -= n;
}

/* Writes a part in coded form; returns true when the stream is full. */
bool PutCodedPart(StreamWriter FAR* writer, const RangePart FAR* part, BYTE escChar,
                  WORD escLen) {
  DWORD m = part->byteCount - (part->includesCR ? 1 : 0);
  DWORD need = m + escLen + (part->includesCR ? 2 : 0);
  bool full = writer->room <= need;
  if (full)
    need = writer->room;
  if (writer->room <= escLen)
    return true;
  DWORD partStart = writer->written;
  PutBytes(writer, part->governing, escLen);
  if (full && m > need - escLen)
    m = need - escLen;
  PutBytes(writer, part->bytes, m);
  if (part->includesCR && writer->room >= 2) {
    PutBytes(writer, (const BYTE FAR*)"\r\n", 2);
  } else if (full && escLen != 0) {
    /* Cut short: no sequence (or piece of one) may end the stream. */
    WORD kept = WithoutTrailingSequence(part->bytes, (WORD)m, escChar, escLen);
    DWORD end = kept != 0 ? partStart + escLen + kept : partStart;
    writer->room += writer->written - end;
    writer->written = end;
  }
  return full;
}

/* Writes a part in plain form; returns true when the stream is full. */
bool PutPlainPart(StreamWriter FAR* writer, const RangePart FAR* part, BYTE escChar,
                  WORD escLen) {
  DWORD m = part->byteCount - (part->includesCR ? 1 : 0);
  DWORD need = (part->charCount - (part->includesCR ? 1 : 0)) + (part->includesCR ? 2 : 0);
  bool full = writer->room <= need;
  for (DWORD at = 0; at < m && writer->room > 0;) {
    if (escLen != 0 && part->bytes[at] == escChar) {
      at += escLen;
      continue;
    }
    PutBytes(writer, part->bytes + at, 1);
    at++;
  }
  if (part->includesCR && writer->room >= 2)
    PutBytes(writer, (const BYTE FAR*)"\r\n", 2);
  return full;
}

} // namespace

WORD GetRangeText(const ViewInfo FAR* view, TextPos start, TextPos end, WORD size,
                  LPSTR buffer, WORD coded) {
  if (size == 0)
    return 1;
  const EscapeSpec FAR* escapes = view->escSpecPtr;
  StreamWriter writer = {buffer, 0, (DWORD)size - 1};
  WORD result = 0;
  for (DWORD para = TextPosPara(start); para <= TextPosPara(end); para++) {
    RangePart part;
    int found = PartOf(view, (WORD)para, start, end, &part);
    if (found == 1)
      continue;
    if (found == 2) {
      result = 1;
      break;
    }
    bool full = coded ? PutCodedPart(&writer, &part, escapes->escChar, escapes->escLen)
                      : PutPlainPart(&writer, &part, escapes->escChar, escapes->escLen);
    if (full)
      break;
  }
  buffer[writer.written] = '\0';
  return result;
}

DWORD MeasureRange(const ViewInfo FAR* view, TextPos start, TextPos end,
                   DWORD FAR* codedSize) {
  WORD escLen = view->escSpecPtr->escLen;
  DWORD plain = 0;
  DWORD coded = 0;
  *codedSize = 0;
  for (DWORD para = TextPosPara(start); para <= TextPosPara(end); para++) {
    RangePart part;
    int found = PartOf(view, (WORD)para, start, end, &part);
    if (found == 1)
      continue;
    if (found == 2)
      return 1;
    DWORD separator = part.includesCR ? 1 : 0;
    plain += part.charCount + separator;
    coded += (escLen != 0 ? (DWORD)part.byteCount + escLen : part.charCount) + separator;
  }
  *codedSize = coded;
  return plain;
}
