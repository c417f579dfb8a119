/*
 * row_moves.cpp - the row comparison and the row move of the redisplays.
 */
#include "display/row_moves.h"

#include "layout/viewwindow.h"
#include "store/document.h"
#include "store/line_table.h"

WORD RowMatchesSnap(const ViewInfo FAR* view, const SnapRow FAR* snap, WORD oldRow,
                    WORD newRow) {
  WORD para = 0, line = 0;
  if (LineAtViewRow(view, newRow, &para, &line) != 0) return 0;
  POINT origin;
  WORD column = 0, chars = 0, isLast = 0;
  if (LineInfo(&DocParagraph(view, para)->lines, line, &origin, &column, &chars, &isLast) != 0)
    return 0;
  const SnapRow FAR* old = &snap[oldRow - 1];
  return old->para == para && old->col == column && old->chars == chars;
}

static int16_t RowTop(int16_t top, int16_t lineHeight, int32_t row) {
  return (int16_t)(top + (row - 1) * lineHeight);
}

/* 1 when inner lies within outer (an empty inner always does). */
static WORD WithinRect(const RECT FAR* inner, const RECT FAR* outer) {
  if (inner->left >= inner->right || inner->top >= inner->bottom) return 1;
  return inner->left >= outer->left && inner->right <= outer->right &&
         inner->top >= outer->top && inner->bottom <= outer->bottom;
}

/* Where a window is partly hidden (by its parent or the screen) it keeps no pixels there:
   rows whose pixels would come from the hidden part are left as they were, and ScrollDC
   reports them with the band the move uncovers. The rows the redisplay repaints cover
   that band when every pixel is kept; anything beyond it is invalidated. */
static void InvalidateUnmoved(HWND hwnd, const RECT FAR* textRect, const RECT FAR* area,
                              int dy, const RECT FAR* uncovered) {
  RECT expected = *area;
  if (dy > 0) {
    expected.bottom = (int16_t)(area->top + dy);
  } else {
    expected.top = (int16_t)(textRect->bottom + dy);
    if (expected.top < area->top) expected.top = area->top;
  }
  if (!WithinRect(uncovered, &expected)) InvalidateRect(hwnd, uncovered, TRUE);
}

void MoveRows(HWND hwnd, const RECT FAR* textRect, int16_t top, int16_t lineHeight, WORD row,
              int n, WORD oldLines) {
  RECT area = *textRect;
  area.top = RowTop(top, lineHeight, row);
  HDC hdc = GetDC(hwnd);
  if (hdc != 0) {
    RECT uncovered;
    ScrollDC(hdc, 0, n * lineHeight, &area, textRect, 0, &uncovered);
    ReleaseDC(hwnd, hdc);
    InvalidateUnmoved(hwnd, textRect, &area, n * lineHeight, &uncovered);
  } else {
    /* Nothing moved: let a paint redraw where the rows were and where they go. */
    if (n < 0) area.top = RowTop(top, lineHeight, (int32_t)row + n);
    InvalidateRect(hwnd, &area, TRUE);
    n = 0;
    UpdateWindow(hwnd);
  }
  if (n < 0) {
    RECT band = *textRect;
    band.top = RowTop(top, lineHeight, (int32_t)n + oldLines + 1);
    InvalidateRect(hwnd, &band, TRUE);
    UpdateWindow(hwnd);
  }
}
