/*
 * language_fonts.cpp - the fonts of a language table (language_fonts.h).
 */
#include "language_fonts.h"

// MulDiv rounds to the nearest pixel: height 22 scaled by 300 / 96 is 68.75 and becomes 69. A
// positive height asks CreateFont for a cell height, and width 0 leaves the width to the font
// mapper.
static HFONT CreateLanguageFont(const Language& lang, int numerator, int denominator) {
  return CreateFont(MulDiv(lang.height, numerator, denominator), 0, 0, 0, lang.weight, lang.italic, 0, 0, lang.charSet,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                    VARIABLE_PITCH | FF_DONTCARE, lang.face);
}

bool LanguageFontsCreate(LanguageFonts* fonts, const LanguageTable* table) {
  return LanguageFontsCreateScaled(fonts, table, 1, 1);
}

bool LanguageFontsCreateScaled(LanguageFonts* fonts, const LanguageTable* table, int numerator,
                               int denominator) {
  fonts->table = table;
  // All slots are cleared before anything can fail, so LanguageFontsDelete can follow a failed
  // creation, even one that stopped halfway.
  for (HFONT& font : fonts->fonts) font = 0;
  if (table->count < 1 || table->count > LANGUAGE_FONTS_MAX) return false;
  for (int i = 0; i < table->count; i++) {
    fonts->fonts[i] = CreateLanguageFont(table->languages[i], numerator, denominator);
    if (!fonts->fonts[i]) {
      LanguageFontsDelete(fonts);
      return false;
    }
  }
  return true;
}

void LanguageFontsDelete(LanguageFonts* fonts) {
  for (HFONT& font : fonts->fonts) {
    // A font must not be selected into a DC when it is deleted. Zeroing the slot makes a second
    // call harmless.
    if (font) DeleteObject(font);
    font = 0;
  }
}

HFONT LanguageFontsTallest(const LanguageFonts* fonts) {
  const Language* languages = fonts->table->languages;
  int tallest = 0;
  // Unscaled heights serve, since all fonts share one scale. On a tie the earlier language wins.
  for (int i = 1; i < fonts->table->count; i++)
    if (languages[i].height > languages[tallest].height) tallest = i;
  return fonts->fonts[tallest];
}

void LanguageFontsSelect(const LanguageFonts* fonts, HDC hdc, const BYTE FAR* sequence) {
  if (!hdc || !sequence) return;
  int i = LanguageOfSequence(fonts->table, sequence);
  if (i < 0) i = 0;
  SelectObject(hdc, fonts->fonts[i]);
  SetTextColor(hdc, fonts->table->languages[i].colour);
}
