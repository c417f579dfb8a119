/*
 * font_match.cpp - choosing an installed outline face for a LOGFONT through fontconfig.
 *
 * The request becomes a pattern: the face name first, then the generic family its
 * lfPitchAndFamily names (serif, sans-serif, monospace, ...), the weight, the slant, the
 * language of its character set and "scalable". fontconfig's own configuration then picks the
 * nearest face (aliases such as a metric-compatible substitute included) and says when bold or
 * italic must be synthesised. Results are remembered per request, the misses too: a program
 * creates the same few fonts again and again.
 *
 * Notes: the configuration is loaded once, on the first request, and kept for the process.
 */
#include <ctype.h>
#include <stdio.h>
#include <string.h>

#include <fontconfig/fontconfig.h>

#include <map>
#include <new>
#include <string>

#include "gdi_codepage.h"
#include "gdi_outline_font.h"

namespace {

struct CachedMatch {
  bool found;
  GdiFontMatch match;
};

struct MatcherState {
  bool noFonts = false;         /* GdiFontMatchUseNoFonts */
  FcConfig* empty = nullptr;    /* a configuration without fonts, while noFonts */
  std::map<std::string, CachedMatch> cache;
};

MatcherState& State() {
  static MatcherState state;
  return state;
}

/* The configuration to match in: the machine's, or the empty one; null when fontconfig
   cannot start. */
FcConfig* Config() {
  MatcherState& state = State();
  if (state.noFonts) {
    if (!state.empty) state.empty = FcConfigCreate();
    return state.empty;
  }
  static bool started = FcInit() == FcTrue;
  return started ? FcConfigGetCurrent() : nullptr;
}

const char* GenericFamily(BYTE pitchAndFamily) {
  switch (pitchAndFamily & 0xF0) {
  case FF_ROMAN: return "serif";
  case FF_SWISS: return "sans-serif";
  case FF_MODERN: return "monospace";
  case FF_SCRIPT: return "cursive";
  case FF_DECORATIVE: return "fantasy";
  }
  return (pitchAndFamily & 0x03) == FIXED_PITCH ? "monospace" : "sans-serif";
}

std::string CacheKey(const LOGFONT* request) {
  std::string key;
  for (int i = 0; i < LF_FACESIZE && request->lfFaceName[i]; i++)
    key += (char)tolower((unsigned char)request->lfFaceName[i]);
  char tail[48];
  snprintf(tail, sizeof tail, "|%d|%d|%d|%d", request->lfWeight, request->lfItalic ? 1 : 0,
           request->lfCharSet, request->lfPitchAndFamily);
  return key + tail;
}

FcPattern* RequestPattern(const LOGFONT* request) {
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return nullptr;
  char face[LF_FACESIZE];
  memcpy(face, request->lfFaceName, LF_FACESIZE);
  face[LF_FACESIZE - 1] = '\0';
  if (face[0]) FcPatternAddString(pattern, FC_FAMILY, (const FcChar8*)face);
  FcPatternAddString(pattern, FC_FAMILY, (const FcChar8*)GenericFamily(request->lfPitchAndFamily));
  int weight = request->lfWeight > 0 ? request->lfWeight : FW_NORMAL;
  FcPatternAddDouble(pattern, FC_WEIGHT, FcWeightFromOpenTypeDouble(weight));
  FcPatternAddInteger(pattern, FC_SLANT, request->lfItalic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  const char* language = GdiCodePageLanguage(GdiCodePageOfCharSet(request->lfCharSet));
  if (language) FcPatternAddString(pattern, FC_LANG, (const FcChar8*)language);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  return pattern;
}

/* The face's weight on the FW_ scale (fontconfig keeps it as an integer or a double). */
int FaceWeight(FcPattern* face) {
  double weight;
  int whole;
  if (FcPatternGetDouble(face, FC_WEIGHT, 0, &weight) != FcResultMatch) {
    if (FcPatternGetInteger(face, FC_WEIGHT, 0, &whole) != FcResultMatch) return FW_NORMAL;
    weight = whole;
  }
  return (int)(FcWeightToOpenTypeDouble(weight) + 0.5);
}

/* Reads what the match chose; false when it names no file. */
bool ReadMatch(FcPattern* face, GdiFontMatch* match) {
  FcChar8* file = nullptr;
  FcChar8* family = nullptr;
  if (FcPatternGetString(face, FC_FILE, 0, &file) != FcResultMatch || !file) return false;
  match->file = (const char*)file;
  match->index = 0;
  FcPatternGetInteger(face, FC_INDEX, 0, &match->index);
  match->family = FcPatternGetString(face, FC_FAMILY, 0, &family) == FcResultMatch && family
                      ? (const char*)family
                      : "";
  match->weight = FaceWeight(face);
  int slant = FC_SLANT_ROMAN, spacing = FC_PROPORTIONAL;
  FcPatternGetInteger(face, FC_SLANT, 0, &slant);
  match->italic = slant != FC_SLANT_ROMAN;
  FcBool embolden = FcFalse;
  FcPatternGetBool(face, FC_EMBOLDEN, 0, &embolden);
  match->embolden = embolden == FcTrue;
  FcMatrix* matrix = nullptr;
  match->slant = FcPatternGetMatrix(face, FC_MATRIX, 0, &matrix) == FcResultMatch && matrix
                     ? matrix->xy
                     : 0.0;
  FcPatternGetInteger(face, FC_SPACING, 0, &spacing);
  match->monospace = spacing == FC_MONO || spacing == FC_CHARCELL;
  return true;
}

/* Asks fontconfig; false when it has nothing. */
bool MatchNow(const LOGFONT* request, GdiFontMatch* match) {
  FcConfig* config = Config();
  if (!config) return false;
  FcPattern* pattern = RequestPattern(request);
  if (!pattern) return false;
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* face = FcFontMatch(config, pattern, &result);
  bool found = face && result == FcResultMatch && ReadMatch(face, match);
  if (face) FcPatternDestroy(face);
  FcPatternDestroy(pattern);
  return found;
}

} // namespace

bool GdiFontMatchFind(const LOGFONT* request, GdiFontMatch* match) {
  MatcherState& state = State();
  std::string key = CacheKey(request);
  auto cached = state.cache.find(key);
  if (cached != state.cache.end()) {
    if (cached->second.found) *match = cached->second.match;
    return cached->second.found;
  }
  CachedMatch entry = {false, {}};
  entry.found = MatchNow(request, &entry.match);
  try {
    state.cache[key] = entry;
  } catch (const std::bad_alloc&) {
    /* not remembered: asked again next time */
  }
  if (entry.found) *match = entry.match;
  return entry.found;
}

void GdiFontMatchUseNoFonts(bool none) {
  MatcherState& state = State();
  state.noFonts = none;
  state.cache.clear();
}
