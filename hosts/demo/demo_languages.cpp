/*
 * demo_languages.cpp - the fonts of the demo's languages and the parent's answer to the
 * control's font requests.
 *
 * The faces are those scripts/install-deps.sh installs; a face the machine lacks is replaced
 * by the platform with the nearest installed one, so every language still reads.
 */
#include "demo_languages.h"

// clang-format off
const DemoLanguage kDemoLanguages[] = {
    {'E', "English",    "Liberation Serif", ANSI_CHARSET,       22, FW_NORMAL, 0, RGB(0x10, 0x2A, 0x6E)},
    {'C', "Czech",      "DejaVu Sans",      EASTEUROPE_CHARSET, 19, FW_NORMAL, 0, RGB(0x0B, 0x6B, 0x2E)},
    {'R', "Russian",    "Liberation Sans",  RUSSIAN_CHARSET,    21, FW_BOLD,   0, RGB(0x9C, 0x1C, 0x1C)},
    {'G', "Greek",      "DejaVu Serif",     GREEK_CHARSET,      20, FW_NORMAL, 1, RGB(0x5B, 0x23, 0x8C)},
    {'T', "Turkish",    "DejaVu Sans Mono", TURKISH_CHARSET,    19, FW_NORMAL, 0, RGB(0x00, 0x6A, 0x80)},
    {'L', "Lithuanian", "FreeSerif",        BALTIC_CHARSET,     23, FW_NORMAL, 1, RGB(0x8A, 0x55, 0x00)},
};
// clang-format on
const int kDemoLanguageCount = sizeof kDemoLanguages / sizeof kDemoLanguages[0];

typedef HFONT FontSet[sizeof kDemoLanguages / sizeof kDemoLanguages[0]];
static FontSet fonts;      /* for the screen */
static FontSet printFonts; /* for the printer of the job in progress */

static HFONT CreateLanguageFont(const DemoLanguage& lang, int height) {
  return CreateFont(height, 0, 0, 0, lang.weight, lang.italic, 0, 0, lang.charSet,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                    VARIABLE_PITCH | FF_DONTCARE, lang.face);
}

static void DeleteFontSet(FontSet& set) {
  for (HFONT& font : set) {
    if (font) DeleteObject(font);
    font = 0;
  }
}

/* Every language's font at its height scaled by dpi / screenDpi. */
static bool CreateFontSet(FontSet& set, int dpi, int screenDpi) {
  for (int i = 0; i < kDemoLanguageCount; i++) {
    int height = MulDiv(kDemoLanguages[i].height, dpi, screenDpi);
    set[i] = CreateLanguageFont(kDemoLanguages[i], height);
    if (!set[i]) {
      DeleteFontSet(set);
      return false;
    }
  }
  return true;
}

bool DemoCreateFonts(void) {
  return CreateFontSet(fonts, 1, 1);
}

void DemoDeleteFonts(void) {
  DeleteFontSet(fonts);
}

bool DemoCreatePrintFonts(int printerDpiY) {
  HDC screen = GetDC(0);
  int screenDpiY = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
  if (screen) ReleaseDC(0, screen);
  return screenDpiY > 0 && CreateFontSet(printFonts, printerDpiY, screenDpiY);
}

void DemoDeletePrintFonts(void) {
  DeleteFontSet(printFonts);
}

HFONT DemoTallestFont(void) {
  int tallest = 0;
  for (int i = 1; i < kDemoLanguageCount; i++)
    if (kDemoLanguages[i].height > kDemoLanguages[tallest].height) tallest = i;
  return fonts[tallest];
}

static int LanguageIndex(BYTE code) {
  for (int i = 0; i < kDemoLanguageCount; i++)
    if ((BYTE)kDemoLanguages[i].code == code) return i;
  return 0;
}

static void SelectFrom(const FontSet& set, HDC hdc, const BYTE FAR* sequence) {
  if (!hdc || !sequence) return;
  int i = LanguageIndex(sequence[1]);
  if (set[i]) SelectObject(hdc, set[i]);
  SetTextColor(hdc, kDemoLanguages[i].colour);
}

void DemoSelectLanguage(HDC hdc, const BYTE FAR* sequence) {
  SelectFrom(fonts, hdc, sequence);
}

void DemoSelectPrintLanguage(HDC hdc, const BYTE FAR* sequence) {
  SelectFrom(printFonts, hdc, sequence);
}
