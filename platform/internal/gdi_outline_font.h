/*
 * gdi_outline_font.h - outline fonts found on the machine: the font matcher that turns a
 * LOGFONT into a face file (font_match.cpp), and the engine that measures and renders that
 * face at the requested pixel height (outline_font.cpp).
 *
 * Each byte of text is read in the code page of the font's lfCharSet (gdi_codepage.h) and
 * drawn with the face's glyph for that Unicode character. Advances are whole pixels, so
 * measuring and drawing agree exactly. Glyph coverage is anti-aliased, 0..255.
 */
#ifndef WIN16_GDI_OUTLINE_FONT_H
#define WIN16_GDI_OUTLINE_FONT_H

#include <stdint.h>

#include <string>

#include "gdi_font.h"
#include "windows.h"

/* What the matcher picked for a request. */
struct GdiFontMatch {
  std::string file;   /* the face's font file */
  int index;          /* the face within the file */
  std::string family; /* the face's family name: what GetTextFace reports */
  int weight;         /* the face's own weight, FW_ scale */
  bool italic;        /* the face itself is italic or oblique */
  bool embolden;      /* the request is bolder than the face: embolden it */
  double slant;       /* the request is italic and the face is not: slant it, 0 = no */
  bool monospace;     /* every glyph has the same advance */
};

/* Finds the installed outline face that best fits the request's face name, weight, italic,
   pitch and family, and covers the language of its character set; an unknown face name
   gets the matcher's nearest choice. False when the machine has no outline font (or the
   matcher was told to see none). Results are remembered per request. */
bool GdiFontMatchFind(const LOGFONT* request, GdiFontMatch* match);

/* While none is true the matcher sees no font at all, as on a machine without fonts. For
   tests; forgets the remembered results. */
void GdiFontMatchUseNoFonts(bool none);

/* Makes font an outline font for its request (font->request filled in) with the face of
   match: metrics at the requested height (negative lfHeight: the em height; positive: the
   cell height, ascent + descent; 0: a cell of 16), an average width of |lfWidth| when it is
   given. False, with font untouched, when the face cannot be opened or sized. The caller
   sets the face name and the request-only metrics (underline, strikeout, character set). */
bool GdiOutlineFontInit(GdiFont* font, const GdiFontMatch& match);

/* The glyph and advance of Unicode character cp in an outline font, as it draws a byte
   that stands for cp. False for a font of another engine or when rendering fails. */
bool GdiOutlineRenderChar(const GdiFont* font, uint32_t cp, GdiGlyph* glyph, int* advance);

#endif /* WIN16_GDI_OUTLINE_FONT_H */
