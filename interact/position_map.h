/*
 * position_map.h - from text positions to client pixels and back.
 *
 * A position maps to the left margin of its display line plus the width of the line's
 * characters before it (through it when `after` is 1), each run measured in the font the
 * parent selects for its escape sequence, with tab stops from the line's start: exactly
 * where drawing that line reaches. Positions outside the view map to the off-screen point
 * (-100, -100); a caret placed there is invisible.
 */
#ifndef POLYEDIT_INTERACT_POSITION_MAP_H
#define POLYEDIT_INTERACT_POSITION_MAP_H

#include "control/viewinfo.h"

enum { OFFSCREEN_COORD = -100 };

/* The caret's effective position: pos, or the column after it when atLineEnd is 1. */
TextPos EffectivePos(TextPos pos, WORD atLineEnd);

/* Client point of pos (before its character; after it when `after` is 1), or (-100, -100)
   when pos is not in the view or its line or bytes cannot be found. */
POINT TextPosToPoint(const ViewInfo FAR* view, HWND hwnd, TextPos pos, WORD after);

/* Sets caret's pos, atLineEnd and escape sequence for a client point: the row holding the
   point (the first row above the view, the last below it), then the character under it -
   before it on its left half, after it on its right half; the line's start left of the
   text, after its last character right of it (never after the CR). RETURNS 0; 1 when the
   view has no rows or a lookup fails (the caret is then unchanged). */
WORD HitTest(const ViewInfo FAR* view, HWND hwnd, POINT point, CaretInfo FAR* caret,
             int16_t lineHeight);

#endif /* POLYEDIT_INTERACT_POSITION_MAP_H */
