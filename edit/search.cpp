/*
 * search.cpp - the search.
 * TODO: the search; until then nothing is ever found.
 */
#include "edit/search.h"

LRESULT HandleFindText(HWND hwnd, ViewInfo FAR* view, WORD matchCase, LPCSTR pattern) {
  (void)hwnd;
  (void)view;
  (void)matchCase;
  (void)pattern;
  return 0;
}
