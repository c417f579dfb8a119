/*
 * text_buffer.cpp - a paragraph's byte buffer and the scans between columns and offsets.
 *
 * Offsets and columns count from 1. Every scan is one forward pass from byte 1 that treats
 * the byte at each run start as a sequence's first byte and steps over the sequence whole;
 * nothing here examines the other bytes of a sequence. Bounds are checked against length,
 * so a sequence cut short by the end of the bytes never leads a scan past them.
 */
#include "store/text_buffer.h"

#include <string.h>

#include "store/block_array.h"

namespace {

WORD ClampToWord(DWORD value) {
  return value > 0xFFFFUL ? (WORD)0xFFFF : (WORD)value;
}

bool IsEscape(const BYTE FAR* data, DWORD offset, BYTE escChar, WORD escLen) {
  return escLen != 0 && data[offset - 1] == escChar;
}

} // namespace

WORD TextBufferInit(TextBuffer FAR* buffer, WORD initialBytes) {
  buffer->chars = 0;
  buffer->capacity = 0;
  buffer->length = 0;
  buffer->handle = 0;
  buffer->data = NULL;
  buffer->lockCount = 0;
  DWORD request = (DWORD)initialBytes + TEXT_BUFFER_SLACK;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, request > 0xFFFFUL ? 0xFFFFUL : request);
  if (block == 0)
    return 1;
  buffer->handle = block;
  buffer->capacity = ClampToWord(GlobalSize(block));
  return 0;
}

void TextBufferFree(TextBuffer FAR* buffer) {
  TextBufferUnlock(buffer);
  if (buffer->handle != 0)
    GlobalFree(buffer->handle);
  buffer->handle = 0;
  buffer->capacity = 0;
  buffer->length = 0;
  buffer->chars = 0;
}

WORD TextBufferLock(TextBuffer FAR* buffer) {
  if (buffer->lockCount != 0)
    return 0;
  if (buffer->handle == 0)
    return 1;
  BYTE FAR* address = (BYTE FAR*)GlobalLock(buffer->handle);
  if (address == NULL)
    return 1;
  buffer->data = address;
  buffer->lockCount = 1;
  return 0;
}

void TextBufferUnlock(TextBuffer FAR* buffer) {
  if (buffer->lockCount == 0)
    return;
  if (buffer->handle != 0)
    GlobalUnlock(buffer->handle);
  buffer->data = NULL;
  buffer->lockCount = 0;
}

BYTE FAR* TextBufferData(const TextBuffer FAR* buffer, WORD FAR* length) {
  *length = buffer->length;
  return buffer->data;
}

WORD TextBufferChars(const TextBuffer FAR* buffer) {
  return buffer->chars;
}

WORD TextBufferLength(const TextBuffer FAR* buffer) {
  return buffer->length;
}

/* Moves a locked buffer's bytes into a new block of request bytes, locked before the old
   one goes, so the buffer is never left unlocked: a block that cannot be had or locked
   leaves the buffer as it was. RETURNS 0 or 1. */
static WORD MoveToLargerBlock(TextBuffer FAR* buffer, DWORD request) {
  HGLOBAL fresh = GlobalAlloc(GMEM_MOVEABLE, request);
  BYTE FAR* data = fresh != 0 ? (BYTE FAR*)GlobalLock(fresh) : NULL;
  if (data == NULL) {
    if (fresh != 0)
      GlobalFree(fresh);
    return 1;
  }
  MoveBytes(data, buffer->data, buffer->length);
  GlobalUnlock(buffer->handle);
  GlobalFree(buffer->handle);
  buffer->handle = fresh;
  buffer->data = data;
  buffer->capacity = ClampToWord(GlobalSize(fresh));
  return 0;
}

WORD TextBufferReserve(TextBuffer FAR* buffer, DWORD extraBytes) {
  DWORD need = (DWORD)buffer->length + extraBytes;
  if (need <= buffer->capacity)
    return 0;
  if (need > TEXT_BUFFER_MAX_LENGTH || buffer->handle == 0)
    return 1;
  DWORD request = need + TEXT_BUFFER_SLACK;
  if (request > 0xFFFFUL)
    request = 0xFFFFUL;
  if (buffer->lockCount != 0)
    return MoveToLargerBlock(buffer, request);
  WORD status = ResizeGlobalBlock(&buffer->handle, request, GMEM_MOVEABLE);
  if (status == 0)
    buffer->capacity = ClampToWord(GlobalSize(buffer->handle));
  return status;
}

WORD CountChars(const BYTE FAR* text, WORD n, BYTE escChar, WORD escLen) {
  if (escLen == 0)
    return n;
  WORD chars = 0;
  DWORD i = 0;
  while (i < n) {
    if (text[i] == escChar) {
      i += escLen;
    } else {
      chars++;
      i++;
    }
  }
  return chars;
}

/* Byte offset (from 1) of the first escape byte from offset at up to offset length, or
   length + 1 when there is none: where the run of characters that starts at at ends (or
   passes length). The scans count whole runs at a time, so a long paragraph costs its runs,
   not a test per byte. */
static DWORD NextEscape(const BYTE FAR* data, DWORD at, DWORD length, BYTE escChar) {
  if (at > length) return at;
  const void* escape = memchr(data + at - 1, escChar, (size_t)(length - at + 1));
  return escape ? (DWORD)((const BYTE FAR*)escape - data) + 1 : length + 1;
}

WORD ColumnToOffset(const TextBuffer FAR* buffer, WORD column, BYTE escChar, WORD escLen,
                    WORD FAR* textOffset, WORD FAR* escOffset) {
  if ((DWORD)column > (DWORD)buffer->chars + 1)
    return 1;
  if (escLen == 0 || buffer->length == 0) {
    *textOffset = escLen == 0 ? column : 1;
    *escOffset = *textOffset;
    return 0;
  }
  const BYTE FAR* data = buffer->data;
  DWORD length = buffer->length;
  if (data == NULL || column == 0) /* column 0 is no character's */
    return 1;
  DWORD counted = 0;
  DWORD runStart = 1;
  DWORD lastRun = 1;
  while (runStart <= length) {
    lastRun = runStart;
    DWORD at = runStart + escLen;
    /* look no further than column's character could be */
    DWORD last = at + (column - counted) - 1;
    DWORD runEnd = NextEscape(data, at, last < length ? last : length, escChar);
    if (counted + (runEnd - at) >= column) { /* column's character is in this run */
      *textOffset = (WORD)(at + (column - counted) - 1);
      *escOffset = (WORD)runStart;
      return 0;
    }
    counted += runEnd - at;
    runStart = runEnd;
  }
  if ((DWORD)column != counted + 1)
    return 1;
  *textOffset = (WORD)(length + 1);
  *escOffset = (WORD)lastRun;
  return 0;
}

WORD OffsetToColumn(const TextBuffer FAR* buffer, BYTE escChar, WORD escLen, WORD offset,
                    WORD FAR* column) {
  const BYTE FAR* data = buffer->data;
  DWORD length = buffer->length;
  DWORD target = offset;
  if (target == 0 || target > length || data == NULL)
    return 1;
  WORD counted = 0;
  for (DWORD at = 1; at <= length;) {
    if (IsEscape(data, at, escChar, escLen)) {
      if (target > at && target < at + escLen)
        return 1; /* inside a sequence */
      if (target == at)
        target = at + escLen; /* on a sequence: the character after it */
      at += escLen;
      continue;
    }
    counted++;
    if (at == target) {
      *column = counted;
      return 0;
    }
    at++;
  }
  return 1; /* a sequence with no character after it */
}

BYTE FAR* EscapeAtColumn(const TextBuffer FAR* buffer, WORD column, BYTE escChar,
                         WORD escLen) {
  WORD textOffset;
  WORD escOffset;
  if (escLen == 0 || buffer->data == NULL)
    return NULL;
  if (ColumnToOffset(buffer, column, escChar, escLen, &textOffset, &escOffset) != 0)
    return NULL;
  return buffer->data + escOffset - 1;
}

BYTE FAR* ColumnRange(const TextBuffer FAR* buffer, WORD column, BYTE escChar, WORD escLen,
                      BYTE FAR* FAR* esc, WORD FAR* n) {
  WORD textOffset;
  WORD escOffset;
  const BYTE FAR* data = buffer->data;
  DWORD length = buffer->length;
  if (column == 0 || column > buffer->chars || data == NULL)
    return NULL;
  if (ColumnToOffset(buffer, column, escChar, escLen, &textOffset, &escOffset) != 0)
    return NULL;
  DWORD end = 0;
  if (*n == 0) {
    end = length;
  } else if (escLen == 0) {
    end = (DWORD)textOffset + *n - 1;
  } else {
    DWORD counted = 0;
    for (DWORD at = textOffset; at <= length && end == 0;) {
      if (data[at - 1] == escChar) {
        at += escLen;
        continue;
      }
      DWORD last = at + (*n - counted) - 1; /* no further than the range's end could be */
      DWORD runEnd = NextEscape(data, at, last < length ? last : length, escChar);
      if (counted + (runEnd - at) >= *n)
        end = at + (*n - counted) - 1;
      counted += runEnd - at;
      at = runEnd;
    }
  }
  if (end == 0 || end > length || end < textOffset)
    return NULL;
  *n = (WORD)(end - textOffset + 1);
  *esc = buffer->data + escOffset - 1;
  return buffer->data + textOffset - 1;
}
