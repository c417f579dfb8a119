/*
 * view_wrap.cpp - the one place where the view's walks wrap a marked paragraph.
 */
#include "layout/view_wrap.h"

#include "layout/linebreak.h"
#include "store/document.h"

WORD WrapIfMarked(ViewInfo FAR* view, HWND hwnd, HDC hdc, WORD n, WORD wrapWidth) {
  Paragraph FAR* para = DocParagraph(view, n);
  if (para == NULL) return 1;
  if (para->needsWrap == 0) return 0;
  if (hdc == 0) return 1;
  return RewrapParagraph(hwnd, para, hdc, view->escSpec.escChar, view->escSpec.escLen,
                         wrapWidth, view->tabWidth);
}
