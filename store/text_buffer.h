/*
 * text_buffer.h - one paragraph's bytes in a moveable global block, and the escape-aware
 * scans between columns (characters, from 1) and byte offsets (bytes, from 1).
 *
 * Encoding: with escLen 0 every byte is a character. Otherwise the bytes are runs: one
 * escape sequence (escLen bytes, the first being escChar) followed by zero or more
 * characters (bytes other than escChar). A non-empty paragraph begins with a sequence and
 * ends with its CR, which is a character. The scans recognise only a sequence's first
 * byte and step over the other escLen - 1 bytes unexamined.
 *
 * Invariants: length <= capacity; chars = the characters among the length bytes; data is
 * non-null exactly when lockCount is 1. Buffers grow by what is needed plus 128 bytes and
 * never shrink. Every scan needs the buffer locked and walks from byte 1: nothing caches
 * run boundaries, so paragraphs are expected to stay short.
 */
#ifndef POLYEDIT_STORE_TEXT_BUFFER_H
#define POLYEDIT_STORE_TEXT_BUFFER_H

#include "windows.h"

#pragma pack(push, 2)
/* The control's escape byte and sequence length: held inside ViewInfo, reached through pointers. */
typedef struct EscapeSpec {
  BYTE escChar;  /* first byte of every escape sequence */
  WORD escLen;   /* bytes per sequence, escChar included; 0 = no sequences at all */
} EscapeSpec;

typedef struct TextBuffer {
  WORD chars;        /* characters (non-sequence bytes), the closing CR included */
  WORD capacity;     /* actual size of the block in bytes */
  WORD length;       /* bytes in use, sequences included */
  HGLOBAL handle;    /* moveable global block */
  BYTE FAR* data;    /* byte 1 while locked; null while unlocked */
  WORD lockCount;    /* 0 = unlocked, 1 = locked (a flag) */
} TextBuffer;
#pragma pack(pop)

static_assert(sizeof(TextBuffer) == 14, "TextBuffer is 14 bytes");

/* Bytes added on top of what a growth needs, and to a new buffer's initial size. */
#define TEXT_BUFFER_SLACK 128
/* Longest buffer: a text offset one past the end (length + 1) must fit in 16 bits. */
#define TEXT_BUFFER_MAX_LENGTH 0xFFFEUL

/* Empties every field and allocates a moveable block of initialBytes + 128 bytes; the
   buffer is left unlocked. 1 when the block cannot be had. */
WORD TextBufferInit(TextBuffer FAR* buffer, WORD initialBytes);
/* Unlocks and frees the block; every field is 0 afterwards. */
void TextBufferFree(TextBuffer FAR* buffer);
/* 0 when locked (or already locked); 1 when the block cannot be locked. */
WORD TextBufferLock(TextBuffer FAR* buffer);
void TextBufferUnlock(TextBuffer FAR* buffer);
/* data as stored, and length through *length. */
BYTE FAR* TextBufferData(const TextBuffer FAR* buffer, WORD FAR* length);
WORD TextBufferChars(const TextBuffer FAR* buffer);
WORD TextBufferLength(const TextBuffer FAR* buffer);

/* Makes room for extraBytes more bytes than length: when they do not fit, the bytes move
   to a block of length + extraBytes + 128 (at most what 16 bits allow), locked before the
   old block is freed, so a locked buffer stays locked; data must then be read again. An
   unlocked buffer's block is resized. 1 when the growth fails (no block, or one that
   cannot be locked) or would pass TEXT_BUFFER_MAX_LENGTH; the buffer is then unchanged. */
WORD TextBufferReserve(TextBuffer FAR* buffer, DWORD extraBytes);

/* Characters among the n bytes at text; a sequence that runs past the end is skipped
   whole. With escLen 0 the answer is n. */
WORD CountChars(const BYTE FAR* text, WORD n, BYTE escChar, WORD escLen);

/* Byte offset of the character at column (the text offset; length + 1 for column
   chars + 1) and of the sequence that governs it (the escape offset; the last run's for
   column chars + 1). With escLen 0 both are the column; in an empty buffer both are 1.
   1 when the column is beyond chars + 1 (or 0 in a buffer with sequences). */
WORD ColumnToOffset(const TextBuffer FAR* buffer, WORD column, BYTE escChar, WORD escLen,
                    WORD FAR* textOffset, WORD FAR* escOffset);

/* Column of the character at byte offset; an offset on the first byte of a sequence (or
   of several in a row) gives the column of the character after it. 1 when the offset is
   0, beyond length, inside a sequence, or on a sequence with no character after it. */
WORD OffsetToColumn(const TextBuffer FAR* buffer, BYTE escChar, WORD escLen, WORD offset,
                    WORD FAR* column);

/* Pointer to the sequence that governs column (1..chars + 1), or null (escLen 0, or the
   column not valid). */
BYTE FAR* EscapeAtColumn(const TextBuffer FAR* buffer, WORD column, BYTE escChar,
                         WORD escLen);

/* The bytes that hold *n characters from column (1..chars); *n 0 means up to the end of
   the paragraph, its CR included. Returns a pointer to the first of them (always a
   character) and sets *n to their byte count (sequences inside included) and *esc to the
   sequence governing the first. Null, with *n and *esc untouched, when the column is not
   valid or the paragraph ends first. */
BYTE FAR* ColumnRange(const TextBuffer FAR* buffer, WORD column, BYTE escChar, WORD escLen,
                      BYTE FAR* FAR* esc, WORD FAR* n);

#endif /* POLYEDIT_STORE_TEXT_BUFFER_H */
