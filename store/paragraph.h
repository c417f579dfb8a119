/*
 * paragraph.h - the element of the paragraph list: the paragraph's bytes, its display
 * lines and its wrap mark; and the element of a line table.
 *
 * Invariants: the chars of a paragraph's lines add up to the paragraph's chars once it is
 * wrapped (needsWrap 0); the closing CR is on the last line. A new paragraph is empty,
 * unwrapped (needsWrap 1) and has no lines.
 */
#ifndef POLYEDIT_STORE_PARAGRAPH_H
#define POLYEDIT_STORE_PARAGRAPH_H

#include "windows.h"
#include "store/block_array.h"
#include "store/text_buffer.h"

#pragma pack(push, 2)
typedef struct LineEntry {
  int16_t x;   /* client x of the line (the left margin); -1 until the view places it */
  int16_t y;   /* client y of the line's top; -1 until the view places it */
  WORD chars;  /* characters on the line */
} LineEntry;

typedef struct Paragraph {
  TextBuffer text;  /* the paragraph's bytes */
  BlockArray lines; /* of LineEntry: the display lines of the last wrap, in order */
  WORD needsWrap;   /* 0 = lines up to date; else the first column to re-wrap from */
  WORD lineCount;   /* display lines after the last wrap; 0 for a new paragraph */
} Paragraph;
#pragma pack(pop)

static_assert(sizeof(LineEntry) == 6, "LineEntry is 6 bytes");
static_assert(sizeof(Paragraph) == 32, "Paragraph is the 32-byte element of the list");

/* Initial capacity of a new line table. */
#define PARAGRAPH_INITIAL_LINES 1

/* Builds an empty, unlocked paragraph whose buffer has room for initialBytes + 128 bytes.
   1 when the line table or the buffer cannot be had; nothing is left allocated then. */
WORD ParagraphInit(Paragraph FAR* paragraph, WORD initialBytes);
/* Unlocks the paragraph and frees its line table and its buffer. */
void ParagraphFree(Paragraph FAR* paragraph);
/* Locks the buffer, then the line table; 1 (and nothing left locked) when either fails. */
WORD ParagraphLock(Paragraph FAR* paragraph);
void ParagraphUnlock(Paragraph FAR* paragraph);

#endif /* POLYEDIT_STORE_PARAGRAPH_H */
