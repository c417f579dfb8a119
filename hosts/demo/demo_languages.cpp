/*
 * demo_languages.cpp - the demo's fonts, made from the standard language table by the host
 * library (language_fonts.h).
 */
#include "demo_languages.h"

#include "language_fonts.h"

// Holds one language table and two font sets, screen and print, and passes each request to the
// matching set. The screen set serves the whole run; the print set lives for one job, because its
// size depends on that printer's resolution.
static LanguageTable g_languages = StandardLanguages(DEMO_ESC);
static LanguageFonts g_fonts;
static LanguageFonts g_printFonts;

bool DemoCreateFonts(void) {
  return LanguageFontsCreate(&g_fonts, &g_languages);
}

void DemoDeleteFonts(void) {
  LanguageFontsDelete(&g_fonts);
}

bool DemoCreatePrintFonts(int printerDpiY) {
  HDC screen = GetDC(0);
  int screenDpiY = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
  if (screen) ReleaseDC(0, screen);
  // A missing screen DC leaves screenDpiY at 0, which fails here before anything is scaled by it.
  return screenDpiY > 0 && LanguageFontsCreateScaled(&g_printFonts, &g_languages, printerDpiY, screenDpiY);
}

void DemoDeletePrintFonts(void) {
  LanguageFontsDelete(&g_printFonts);
}

HFONT DemoTallestFont(void) {
  return LanguageFontsTallest(&g_fonts);
}

void DemoSelectLanguage(HDC hdc, const BYTE FAR* sequence) {
  LanguageFontsSelect(&g_fonts, hdc, sequence);
}

void DemoSelectPrintLanguage(HDC hdc, const BYTE FAR* sequence) {
  LanguageFontsSelect(&g_printFonts, hdc, sequence);
}
