/*
 * geometry.cpp - metrics from a font, geometry from a client size, the snapshot buffer.
 * Sizes are 16-bit; sums and products are taken in 32 bits and stored back truncated, as
 * the fields are 16-bit.
 */
#include "control/geometry.h"

#include "control/caret_record.h"
#include "control/locked_block.h"

void SaveViewMetrics(const ViewInfo FAR* view, ViewMetrics FAR* saved) {
  saved->lineHeight = view->lineHeight;
  saved->tabWidth = view->tabWidth;
  saved->leftMargin = view->caret.leftMargin;
  saved->topMargin = view->caret.topMargin;
  saved->caretWidth = view->caret.caretWidth;
  saved->caretHeight = view->caret.caretHeight;
  saved->wrapWidth = view->wrapWidth;
  saved->textHeight = view->textHeight;
  saved->pageLines = view->pageLines;
  saved->textRect = view->textRect;
}

void RestoreViewMetrics(ViewInfo FAR* view, const ViewMetrics FAR* saved) {
  view->lineHeight = saved->lineHeight;
  view->tabWidth = saved->tabWidth;
  view->caret.leftMargin = saved->leftMargin;
  view->caret.topMargin = saved->topMargin;
  view->caret.caretWidth = saved->caretWidth;
  view->caret.caretHeight = saved->caretHeight;
  view->wrapWidth = saved->wrapWidth;
  view->textHeight = saved->textHeight;
  view->pageLines = saved->pageLines;
  view->textRect = saved->textRect;
}

void ApplyFontMetrics(ViewInfo FAR* view, const TEXTMETRIC FAR* tm) {
  view->lineHeight = (int16_t)(tm->tmHeight + tm->tmExternalLeading);
  view->tabWidth = (WORD)(8 * tm->tmAveCharWidth);
  SetCaretMargins(&view->caret, tm);
  SetCaretSize(&view->caret, tm);
}

/* Client size less both margins, or 0 when the margins take it all. */
static int16_t SizeInsideMargins(WORD size, int16_t margin) {
  int32_t margins = 2 * (int32_t)margin;
  return margins < (int32_t)size ? (int16_t)((int32_t)size - margins) : 0;
}

void ApplyClientSize(ViewInfo FAR* view, WORD width, WORD height) {
  int16_t topMargin = view->caret.topMargin;
  view->wrapWidth = SizeInsideMargins(width, view->caret.leftMargin);
  view->textHeight = SizeInsideMargins(height, topMargin);
  /* A font of height 0 would divide by zero: one line then. */
  WORD lineHeight = (WORD)view->lineHeight;
  WORD lines = lineHeight != 0 ? (WORD)((WORD)view->textHeight / lineHeight) : 1;
  view->pageLines = lines != 0 ? lines : 1;
  view->textRect.left = 0;
  view->textRect.top = topMargin;
  view->textRect.right = (int16_t)width;
  view->textRect.bottom = (int16_t)(topMargin + (int32_t)view->pageLines * view->lineHeight);
}

WORD EnsureLineSnap(ViewInfo FAR* view, WORD lines) {
  DWORD needed = (DWORD)lines * sizeof(SnapRow);
  if (view->lineSnapHandle != 0 && GlobalSize(view->lineSnapHandle) >= needed) return 0;
  HGLOBAL handle;
  SnapRow FAR* snap = (SnapRow FAR*)AllocLockedBlock(needed, &handle);
  if (snap == NULL) return 1;
  FreeLineSnap(view);
  view->lineSnapHandle = handle;
  view->lineSnap = snap;
  return 0;
}

void FreeLineSnap(ViewInfo FAR* view) {
  FreeLockedBlock(&view->lineSnapHandle);
  view->lineSnap = NULL;
}
