/*
 * demo_languages.h - the demo parent's languages: one escape sequence per language, each
 * with its own face, character set, size and colour, and the answer to the control's font
 * requests, on the screen and on a printer (the same faces scaled to its resolution).
 *
 * A sequence is three bytes, DEMO_ESC, a language code, DEMO_ESC: "~R~" is Russian.
 */
#ifndef POLYEDIT_DEMO_LANGUAGES_H
#define POLYEDIT_DEMO_LANGUAGES_H

#include "windows.h"

#define DEMO_ESC '~'
#define DEMO_ESC_LEN 3

struct DemoLanguage {
  char code;         /* the middle byte of the language's sequence */
  const char* name;  /* for messages */
  const char* face;  /* the face asked for */
  BYTE charSet;      /* the code page the language's text is in */
  int16_t height;    /* cell height in pixels */
  int16_t weight;    /* FW_ value */
  BYTE italic;
  COLORREF colour;   /* the text colour */
};

/* The languages, and how many there are. The first is the default. */
extern const DemoLanguage kDemoLanguages[];
extern const int kDemoLanguageCount;

/* Creates one font per language; false (with none left) when one cannot be made. */
bool DemoCreateFonts(void);
void DemoDeleteFonts(void);

/* The font of the tallest language: the control's line height is taken from it. */
HFONT DemoTallestFont(void);

/* The answer to VPM_SELECTFONT: selects the font and the colour of the sequence's language
   into hdc (the default language's for an unknown code). */
void DemoSelectLanguage(HDC hdc, const BYTE FAR* sequence);

/* Creates the printer's fonts: each language's font scaled from the screen's vertical
   resolution to printerDpiY, so text prints as large as it shows. False (with none left)
   when one cannot be made. */
bool DemoCreatePrintFonts(int printerDpiY);
void DemoDeletePrintFonts(void);

/* The answer to VPM_SELECTPRINTFONT: as DemoSelectLanguage, with the printer's fonts. */
void DemoSelectPrintLanguage(HDC hdc, const BYTE FAR* sequence);

#endif /* POLYEDIT_DEMO_LANGUAGES_H */
