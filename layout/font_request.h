/*
 * font_request.h - asking the parent to select the font of an escape sequence into the DC
 * that text is about to be measured or drawn in, on the screen or on the printer.
 */
#ifndef POLYEDIT_LAYOUT_FONT_REQUEST_H
#define POLYEDIT_LAYOUT_FONT_REQUEST_H

#include "windows.h"

/* Sends VPM_SELECTFONT (screen nonzero) or VPM_SELECTPRINTFONT (screen 0) to the parent of
   hwnd with hdc and a far pointer to the sequence; the reply is ignored. */
void RequestRunFont(HWND hwnd, HDC hdc, const BYTE FAR* sequence, WORD screen);

#endif /* POLYEDIT_LAYOUT_FONT_REQUEST_H */
