/*
 * selection_text.cpp - reading the selection's text.
 * TODO: the selection's stream; until then the messages fail.
 */
#include "edit/selection_text.h"

LRESULT HandleGetSelText(HWND hwnd, ViewInfo FAR* view, WORD size, LPSTR buffer,
                         WORD coded) {
  (void)hwnd;
  (void)view;
  (void)size;
  (void)buffer;
  (void)coded;
  return 1;
}
