/*
 * search.cpp - VM_FINDTEXT: a Knuth-Morris-Pratt search forward from the caret.
 *
 * Each paragraph is searched on its own, from the caret's column in the caret's paragraph
 * and from column 1 in the later ones, over its characters up to (not including) its CR;
 * escape sequences between characters are stepped over, so a match may run across a
 * change of language but never across a paragraph break. The search never steps back in
 * the text and keeps a table of at most 65 signed bytes: its cost is linear in the
 * characters searched. There is no wrap-around to the start of the document.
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

/* The pattern and its failure table, as the paragraph scan uses them. */
typedef struct SearchPattern {
  const BYTE FAR* bytes;
  WORD length;                          /* 1 ... SEARCH_MAX_PATTERN */
  WORD matchCase;
  int8_t table[SEARCH_MAX_PATTERN + 1];
} SearchPattern;

/* Runs the search over the avail characters held in the byteCount bytes at text.
   RETURNS the characters passed when the whole pattern has matched (the match ends
   there), or 0 when it does not occur. */
static WORD MatchCharacters(const BYTE FAR* text, WORD byteCount, WORD avail,
                            const SearchPattern FAR* pattern, const EscapeSpec FAR* escapes) {
  int16_t i = 0; /* pattern bytes matched */
  WORD passed = 0;
  DWORD at = 0;
  while (i < (int16_t)pattern->length && passed < avail) {
    while (escapes->escLen != 0 && at < byteCount && text[at] == escapes->escChar)
      at += escapes->escLen;
    if (at >= byteCount) break; /* the range held fewer characters than counted */
    if (i < 0 || SameChar(text[at], pattern->bytes[i], pattern->matchCase)) {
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
  WORD byteCount = (WORD)avail;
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
  SearchPattern search;
  search.bytes = (const BYTE FAR*)pattern;
  search.length = PatternLength(pattern);
  search.matchCase = matchCase;
  if (search.length == 0) return 1;
  BuildFailureTable(search.bytes, search.length, search.table, matchCase);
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
