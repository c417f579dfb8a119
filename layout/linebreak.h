/*
 * linebreak.h - breaking one paragraph into display lines between word units.
 *
 * A line records only how many characters it holds; where it is drawn is the view's
 * business. Lines are measured in the fonts the parent selects for each escape sequence
 * (a font request for the sequence in effect at the start of every line, then one for each
 * sequence the measuring walk passes, in byte order), and must stay strictly narrower than
 * maxWidth unless their first unit alone is too wide and is broken (then <= maxWidth). The
 * characters of a paragraph's lines add up to its chars; the closing CR is counted on the
 * last line. Every appended line has x and y -1 (not placed).
 *
 * The caller owns the DC; fonts the parent selects stay selected when these return.
 */
#ifndef POLYEDIT_LAYOUT_LINEBREAK_H
#define POLYEDIT_LAYOUT_LINEBREAK_H

#include "windows.h"
#include "store/block_array.h"
#include "store/paragraph.h"

/* Wraps the paragraph bytes text[1..length] (text points at byte 1) from the character at
   textOffset (1-based), governed by the sequence at escOffset, and appends the lines to
   lines. Font requests go to the parent of hwnd: VPM_SELECTFONT when screen is nonzero,
   VPM_SELECTPRINTFONT otherwise, never when escLen is 0. RETURNS 0, or 1 when a line could
   not be appended (the lines appended before stay). */
WORD WrapLines(HWND hwnd, BlockArray FAR* lines, HDC hdc, const BYTE FAR* text, WORD length,
               WORD escOffset, WORD textOffset, BYTE escChar, WORD escLen, WORD maxWidth,
               WORD tabWidth, WORD screen);

/* Rebuilds the lines of paragraph on the screen that an edit from column needsWrap may
   change: from the line holding the start of the word unit of the character before that
   column, or the line before when the unit begins its line (lines above it keep their
   entries). Then clears needsWrap and sets lineCount; the lines equal a wrap of the whole
   paragraph. RETURNS 0, or 1 when no line holds needsWrap (nothing changed then), or the
   column does not map to bytes or wrapping fails once old lines were dropped: needsWrap
   is then 1 (the whole paragraph is rebuilt next time) and lineCount is left as it was. */
WORD RewrapParagraph(HWND hwnd, Paragraph FAR* paragraph, HDC hdc, BYTE escChar, WORD escLen,
                     WORD maxWidth, WORD tabWidth);

#endif /* POLYEDIT_LAYOUT_LINEBREAK_H */
