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

void MoveRows(HWND hwnd, const RECT FAR* textRect, int16_t top, int16_t lineHeight, WORD row,
              int n, WORD oldLines) {
  RECT area = *textRect;
  area.top = RowTop(top, lineHeight, row);
  HDC hdc = GetDC(hwnd);
  if (hdc != 0) {
    ScrollDC(hdc, 0, n * lineHeight, &area, textRect, 0, NULL);
    ReleaseDC(hwnd, hdc);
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
