/*
 * wordunit.h - scanning a paragraph's bytes for blanks, words and word units, and measuring
 * a run of characters with tab expansion.
 *
 * A blank is a space or a tab. A word is a maximal stretch of non-blank bytes; escape
 * sequences inside it are stepped over whole and belong to it. The paragraph's closing CR
 * (its last byte) never belongs to a word, nor does an escape sequence standing right before
 * it. A word unit is a word with all the blanks after it; blanks at the very start of a
 * paragraph form a unit by themselves.
 *
 * Byte indexes here count from 0. Backward scans rely on every escape sequence ending with
 * the escape byte: walking backwards, the first escape byte met closes a sequence.
 */
#ifndef POLYEDIT_LAYOUT_WORDUNIT_H
#define POLYEDIT_LAYOUT_WORDUNIT_H

#include "windows.h"

enum { SCAN_BACKWARD = 0, SCAN_FORWARD = 1 };

/* Width in pixels of count bytes at text (no escape byte among them) when the run begins
   xPix pixels right of its display line's start. Tabs advance to the next multiple of
   tabWidth strictly to the right, measured from the line's start. 0 when tabWidth is 0. */
WORD MeasureRun(HDC hdc, LPCSTR text, WORD count, WORD tabWidth, WORD xPix);

/* Number of blank bytes from index (included) backwards (direction 0) or forwards
   (direction 1, never reaching length). Any other direction gives 0. */
WORD ScanBlanks(const BYTE FAR* text, WORD length, WORD index, BYTE escChar, WORD escLen,
                int direction);

/* Number of word bytes from index (included) backwards or forwards. Forwards, the closing CR
   and an escape sequence right before it end the word. Any other direction gives 0. */
WORD ScanWord(const BYTE FAR* text, WORD length, WORD index, BYTE escChar, WORD escLen,
              int direction);

/* Length in bytes of the word unit holding byte index, its first byte through *start.
   0 when index is at the closing CR (*start is then that byte) or beyond length (*start is
   left alone). Escape sequences at index belong to the unit of the character after them. */
WORD FindWordUnit(const BYTE FAR* text, WORD length, WORD index, BYTE escChar, WORD escLen,
                  WORD FAR* start);

#endif /* POLYEDIT_LAYOUT_WORDUNIT_H */
