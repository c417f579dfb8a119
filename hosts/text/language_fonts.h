/*
 * language_fonts.h - one font per language of a table, and the parent's answer to a
 * control's font request (VPM_SELECTFONT, VPM_SELECTPRINTFONT): the font and the colour of
 * the sequence's language selected into the DC it is given.
 */
#ifndef POLYEDIT_HOSTS_LANGUAGE_FONTS_H
#define POLYEDIT_HOSTS_LANGUAGE_FONTS_H

#include "languages.h"
#include "windows.h"

#define LANGUAGE_FONTS_MAX 16

struct LanguageFonts {
  const LanguageTable* table;
  HFONT fonts[LANGUAGE_FONTS_MAX]; /* one per language, table order; 0 when not made */
};

/* Creates the fonts (at most LANGUAGE_FONTS_MAX languages); false, with none left, when one
   cannot be made. The table must outlive the fonts. */
bool LanguageFontsCreate(LanguageFonts* fonts, const LanguageTable* table);
/* The same with every height scaled by numerator / denominator (a printer's dots per inch
   over the screen's 96). */
bool LanguageFontsCreateScaled(LanguageFonts* fonts, const LanguageTable* table, int numerator,
                               int denominator);
void LanguageFontsDelete(LanguageFonts* fonts);

/* The font of the tallest language: a control's line height is taken from it. */
HFONT LanguageFontsTallest(const LanguageFonts* fonts);

/* Selects the font and the text colour of the sequence's language into hdc (the default
   language's for a sequence the table does not know). */
void LanguageFontsSelect(const LanguageFonts* fonts, HDC hdc, const BYTE FAR* sequence);

#endif /* POLYEDIT_HOSTS_LANGUAGE_FONTS_H */
