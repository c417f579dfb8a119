/*
 * scroll.cpp - vertical scrolling.
 * TODO: scroll the view; until then every scroll reports failure and the thumb stays.
 */
#include "layout/scroll.h"

WORD ScrollView(HWND hwnd, ViewInfo FAR* view, WORD code, WORD position) {
  (void)hwnd;
  (void)view;
  (void)code;
  (void)position;
  return 1;
}

void UpdateScroll(HWND hwnd, ViewInfo FAR* view) {
  (void)hwnd;
  (void)view;
}
