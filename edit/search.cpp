/*
 * search.cpp - VM_FINDTEXT: a Knuth-Morris-Pratt search forward from the caret.
 *
 * Each paragraph is searched on its own, from the caret's column in the caret's paragraph
 * and from column 1 in the later ones, over its characters up to (not including) its CR;
 * escape sequences between characters are stepped over, so a match may run across a
 * change of language but never across a paragraph break. The search never steps back in
 * the text and keeps a table of at most 65 signed bytes: its cost is linear in the
 * characters searched. There is no wrap-around to the start of the document.
 *
 * Workload: a search that finds nothing reads every character after the caret, so the
 * scan passes the characters that cannot begin a match with one table test per byte.
 */
#include "edit/search.h"

#include "control/messages.h"
#include "interact/position_map.h"
#include "store/doc_positions.h"
#include "store/document.h"

/* Only the 26 letters A-Z fold; every other byte, 128-255 included, stays as it is. */
static BYTE FoldCase(BYTE b) {
  return b >= 'A' && b <= 'Z' ? (BYTE)(b - 'A' + 'a') : b;
}

static BOOL SameChar(BYTE a, BYTE b, WORD matchCase) {
  return matchCase != 0 ? a == b : FoldCase(a) == FoldCase(b);
}

void BuildFailureTable(const BYTE FAR* pattern, WORD n, int8_t FAR* table, WORD matchCase) {
  int16_t i = 0;
  int16_t j = -1;
  table[0] = -1;
  while (i < (int16_t)n) {
    if (j < 0 || SameChar(pattern[j], pattern[i], matchCase)) {
      i++;
      j++;
      table[i] = (int8_t)j;
    } else {
      j = table[j];
    }
  }
}

/* The pattern's length, counted no further than SEARCH_MAX_PATTERN bytes. */
static WORD PatternLength(LPCSTR pattern) {
  WORD n = 0;
  while (n < SEARCH_MAX_PATTERN && pattern[n] != '\0') n++;
  return n;
}

/* The pattern and its failure table, as the paragraph scan uses them, with two byte
   tables that keep the scan's inner loop to a load and a test per byte. */
typedef struct SearchPattern {
  WORD length;                          /* 1 ... SEARCH_MAX_PATTERN */
  BYTE folded[SEARCH_MAX_PATTERN];      /* the pattern as compared: folded unless matchCase */
  int8_t table[SEARCH_MAX_PATTERN + 1];
  BYTE fold[256];                       /* each text byte as compared */
  BYTE stops[256];                      /* 1: a byte that may begin a match or a sequence */
} SearchPattern;

static void PrepareSearch(SearchPattern FAR* search, const BYTE FAR* pattern, WORD length,
                          WORD matchCase, const EscapeSpec FAR* escapes) {
  search->length = length;
  for (WORD b = 0; b < 256; b++) search->fold[b] = matchCase != 0 ? (BYTE)b : FoldCase((BYTE)b);
  for (WORD i = 0; i < length; i++) search->folded[i] = search->fold[pattern[i]];
  for (WORD b = 0; b < 256; b++) search->stops[b] = search->fold[b] == search->folded[0];
  if (escapes->escLen != 0) search->stops[escapes->escChar] = 1;
  BuildFailureTable(pattern, length, search->table, matchCase);
}

/* Steps from byte at over the characters that cannot begin a match, counting them in
   *passed (never beyond avail), up to a sequence or a byte equal to the pattern's first.
   RETURNS the byte index reached (byteCount at the end). */
static DWORD SkipToCandidate(const BYTE FAR* text, DWORD at, WORD byteCount, WORD avail,
                             WORD FAR* passed, const SearchPattern FAR* pattern) {
  /* No sequence is passed here, so characters and bytes advance together. */
  DWORD limit = at + (DWORD)(avail - *passed);
  if (limit > byteCount) limit = byteCount;
  DWORD from = at;
  while (at < limit && pattern->stops[text[at]] == 0) at++;
  *passed = (WORD)(*passed + (at - from));
  return at;
}

/* Runs the search over the avail characters held in the byteCount bytes at text.
   RETURNS the characters passed when the whole pattern has matched (the match ends
   there), or 0 when it does not occur. */
static WORD MatchCharacters(const BYTE FAR* text, WORD byteCount, WORD avail,
                            const SearchPattern FAR* pattern, const EscapeSpec FAR* escapes) {
  int16_t i = 0; /* pattern bytes matched */
  WORD passed = 0;
  DWORD at = 0;
  while (i < (int16_t)pattern->length && passed < avail) {
    if (i == 0) at = SkipToCandidate(text, at, byteCount, avail, &passed, pattern);
    while (escapes->escLen != 0 && at < byteCount && text[at] == escapes->escChar)
      at += escapes->escLen;
    if (at >= byteCount || passed >= avail) break;
    if (i < 0 || pattern->fold[text[at]] == pattern->folded[i]) {
      i++;
      passed++;
      at++;
    } else {
      i = pattern->table[i];
    }
  }
  return i == (int16_t)pattern->length ? passed : 0;
}

/* Searches paragraph para from column. RETURNS 0 with the column of the match's first
   character; 1 when there is no match in it; 2 when its bytes cannot be reached. */
static int SearchParagraph(const ViewInfo FAR* view, WORD para, WORD column,
                           const SearchPattern FAR* pattern, WORD FAR* matchColumn) {
  const Paragraph FAR* paragraph = DocParagraph(view, para);
  if (paragraph == NULL) return 2;
  /* The characters from column up to the CR, the CR left out. */
  int32_t avail = (int32_t)paragraph->text.chars - column;
  if (avail < (int32_t)pattern->length) return 1;
  BYTE FAR* governing = NULL;
  WORD byteCount = 0; /* all the bytes from column on: the scan stops after avail characters */
  const BYTE FAR* text = ColumnRange(&paragraph->text, column, view->escSpec.escChar,
                                     view->escSpec.escLen, &governing, &byteCount);
  if (text == NULL) return 2;
  WORD passed = MatchCharacters(text, byteCount, (WORD)avail, pattern, &view->escSpec);
  if (passed == 0) return 1;
  *matchColumn = (WORD)(column + passed - pattern->length);
  return 0;
}

LRESULT FindText(HWND hwnd, ViewInfo FAR* view, WORD p0, WORD q0, WORD matchCase,
                 LPCSTR pattern) {
  if (pattern == NULL) return 0;
  WORD length = PatternLength(pattern);
  if (length == 0) return 1;
  SearchPattern search;
  PrepareSearch(&search, (const BYTE FAR*)pattern, length, matchCase, &view->escSpec);
  WORD last = ParagraphCount(view);
  for (DWORD para = p0; para <= last; para++) {
    WORD column = para == p0 ? q0 : 1;
    WORD first = 0;
    int found = SearchParagraph(view, (WORD)para, column, &search, &first);
    if (found == 2) return 0;
    if (found == 1) continue;
    WORD startIndex = TextPosToIndex(view, first, (WORD)para);
    WORD endIndex = TextPosToIndex(view, (WORD)(first + search.length), (WORD)para);
    SendMessage(hwnd, VM_SETSEL, 0, MAKELPARAM(startIndex, endIndex));
    return 1;
  }
  return 0;
}

LRESULT HandleFindText(HWND hwnd, ViewInfo FAR* view, WORD matchCase, LPCSTR pattern) {
  TextPos from = EffectivePos(view->caret.pos, view->caret.atLineEnd);
  return FindText(hwnd, view, TextPosPara(from), TextPosColumn(from), matchCase, pattern);
}
