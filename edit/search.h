/*
 * search.h - searching forward from the caret: a Knuth-Morris-Pratt search of each
 * paragraph's characters (escape sequences stepped over, the closing CR left out), with
 * optional folding of the letters A-Z to a-z.
 */
#ifndef POLYEDIT_EDIT_SEARCH_H
#define POLYEDIT_EDIT_SEARCH_H

#include "control/viewinfo.h"

/* Longest pattern searched; longer ones are searched as their first 64 bytes. */
enum { SEARCH_MAX_PATTERN = 64 };

/* The failure table of the first n (<= SEARCH_MAX_PATTERN) bytes of pattern into table
   (n + 1 entries): table[0] is -1, table[i] the length of the longest proper border of
   the first i bytes, bytes compared with case folding unless matchCase is nonzero. */
void BuildFailureTable(const BYTE FAR* pattern, WORD n, int8_t FAR* table, WORD matchCase);

/* Searches from column q0 of paragraph p0 to the end of the document, never across a
   paragraph break nor into a paragraph's CR, and selects the first match by sending
   VM_SETSEL to the control (which scrolls it into view). RETURNS 1 when found or the
   pattern is empty (nothing changes then); 0 when not found or pattern is null. */
LRESULT FindText(HWND hwnd, ViewInfo FAR* view, WORD p0, WORD q0, WORD matchCase,
                 LPCSTR pattern);

/* VM_FINDTEXT: FindText from the caret's effective position. RETURNS as FindText. */
LRESULT HandleFindText(HWND hwnd, ViewInfo FAR* view, WORD matchCase, LPCSTR pattern);

#endif /* POLYEDIT_EDIT_SEARCH_H */
