/*
 * geometry.h - the control's metrics and geometry: line height, tab width, margins and
 * caret size from a font; text area, wrap width and page size from the client size; and
 * the visible-line snapshot buffer, which always has room for pageLines rows.
 *
 * Invariant (kept by WM_SIZE and VM_SETFONT): the snapshot buffer holds at least
 * pageLines SnapRow records. A failed growth leaves the former geometry in place.
 */
#ifndef POLYEDIT_CONTROL_GEOMETRY_H
#define POLYEDIT_CONTROL_GEOMETRY_H

#include "windows.h"
#include "control/viewinfo.h"

/* The fields derived from a font and a client size, saved so that a change that cannot be
   completed is undone. */
typedef struct ViewMetrics {
  int16_t lineHeight;
  WORD tabWidth;
  int16_t leftMargin;
  int16_t topMargin;
  int16_t caretWidth;
  int16_t caretHeight;
  int16_t wrapWidth;
  int16_t textHeight;
  WORD pageLines;
  RECT textRect;
} ViewMetrics;

void SaveViewMetrics(const ViewInfo FAR* view, ViewMetrics FAR* saved);
void RestoreViewMetrics(ViewInfo FAR* view, const ViewMetrics FAR* saved);

/* lineHeight, tabWidth, margins and caret size from a font's metrics. */
void ApplyFontMetrics(ViewInfo FAR* view, const TEXTMETRIC FAR* tm);

/* wrapWidth, textHeight, pageLines (at least 1) and textRect from a client size. */
void ApplyClientSize(ViewInfo FAR* view, WORD width, WORD height);

/* Makes the snapshot buffer hold at least lines records; a buffer that is big enough is
   kept, a new one replaces the old only once it is had (the buffer only grows).
   RETURNS 0; 1 when the new buffer cannot be had (the old one stays). */
WORD EnsureLineSnap(ViewInfo FAR* view, WORD lines);
/* Unlocks and frees the snapshot buffer. */
void FreeLineSnap(ViewInfo FAR* view);

#endif /* POLYEDIT_CONTROL_GEOMETRY_H */
