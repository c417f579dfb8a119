/*
 * measure_run.cpp - width of a run of characters in the font selected into a DC, with tab
 * expansion from the start of the display line.
 *
 * Measuring here and drawing with TabbedTextOut (display) agree: both put tab stops at
 * multiples of tabWidth from the line's start and advance a tab to the next stop strictly
 * to its right. Widths are 16-bit unsigned pixel counts, as on the original platform.
 */
#include "layout/wordunit.h"

#include <string.h>

/* Where a tab starting `reached` pixels from the line's start ends: the next multiple of
   tabWidth strictly to the right. 16-bit signed arithmetic with truncating division. */
static int16_t NextTabStop(int16_t reached, int16_t tabWidth) {
  return (int16_t)((reached / tabWidth + 1) * tabWidth);
}

WORD MeasureRun(HDC hdc, LPCSTR text, WORD count, WORD tabWidth, WORD xPix) {
  if (tabWidth == 0) return 0;
  WORD width = 0;
  WORD i = 0;
  while (i < count) {
    if (text[i] != '\t') {
      const void* tab = memchr(text + i, '\t', (size_t)(count - i));
      WORD n = tab ? (WORD)((LPCSTR)tab - (text + i)) : (WORD)(count - i);
      width = (WORD)(width + LOWORD(GetTextExtent(hdc, text + i, n)));
      i = (WORD)(i + n);
    } else {
      int16_t reached = (int16_t)(width + xPix);
      width = (WORD)(NextTabStop(reached, (int16_t)tabWidth) - (int16_t)xPix);
      i++;
    }
  }
  return width;
}
