/*
 * selection_text.cpp - VM_GETSELTEXT and VM_GETSELCODED: the selection's stream, plain or
 * coded, cut to the host's buffer by the same rule as the whole-text reads (a coded stream
 * never ends inside or right after a sequence, a CR LF goes whole or not at all).
 */
#include "edit/selection_text.h"

#include "store/range_text.h"

LRESULT HandleGetSelText(HWND hwnd, ViewInfo FAR* view, WORD size, LPSTR buffer,
                         WORD coded) {
  (void)hwnd;
  if (size == 0 || buffer == NULL) return 1;
  if (view->sel.active == 0) {
    buffer[0] = '\0';
    return 0;
  }
  return GetRangeText(view, view->sel.start, view->sel.end, size, buffer, coded) != 0 ? 1 : 0;
}
