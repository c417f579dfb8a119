/*
 * search.h - searching forward from the caret.
 */
#ifndef POLYEDIT_EDIT_SEARCH_H
#define POLYEDIT_EDIT_SEARCH_H

#include "control/viewinfo.h"

/* VM_FINDTEXT: RETURNS 1 when the pattern was found (and selected) or is empty; 0 when
   not found. */
LRESULT HandleFindText(HWND hwnd, ViewInfo FAR* view, WORD matchCase, LPCSTR pattern);

#endif /* POLYEDIT_EDIT_SEARCH_H */
