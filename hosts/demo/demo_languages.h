/*
 * demo_languages.h - the demo parent's languages: the standard languages of the host
 * library (languages.h) with the escape byte of coded files, their fonts on the screen and
 * on the printer, and the answers to the control's font requests.
 *
 * A sequence is three bytes, DEMO_ESC, a language code, DEMO_ESC: "~R~" is Russian.
 */
#ifndef POLYEDIT_DEMO_LANGUAGES_H
#define POLYEDIT_DEMO_LANGUAGES_H

#include "languages.h"
#include "windows.h"

#define DEMO_ESC LANGUAGE_FILE_ESC
#define DEMO_ESC_LEN LANGUAGE_SEQUENCE_LEN

/* Creates one font per language; false (with none left) when one cannot be made. */
bool DemoCreateFonts(void);
void DemoDeleteFonts(void);

/* The same fonts at a printer's resolution (printerDpiY dots per inch over the screen's);
   false (with none left) when one cannot be made. */
bool DemoCreatePrintFonts(int printerDpiY);
void DemoDeletePrintFonts(void);

/* The font of the tallest language: the control's line height is taken from it. */
HFONT DemoTallestFont(void);

/* The answers to VPM_SELECTFONT and VPM_SELECTPRINTFONT: the font and the colour of the
   sequence's language selected into hdc (the default language's for an unknown code). */
void DemoSelectLanguage(HDC hdc, const BYTE FAR* sequence);
void DemoSelectPrintLanguage(HDC hdc, const BYTE FAR* sequence);

#endif /* POLYEDIT_DEMO_LANGUAGES_H */
