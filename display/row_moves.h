/*
 * row_moves.h - what the redisplays after an edit share: comparing a row of the window
 * with the snapshot taken before the edit, and moving the pixels of rows that only
 * shifted.
 *
 * Rows count from 1; row k is the band from top + (k - 1) x lineHeight, one lineHeight
 * high, inside the text rectangle.
 */
#ifndef POLYEDIT_DISPLAY_ROW_MOVES_H
#define POLYEDIT_DISPLAY_ROW_MOVES_H

#include "control/viewinfo.h"

/* 1 when new row newRow of the window shows the line that snapshot record oldRow
   describes (paragraph, first column and chars); 0 otherwise, also when newRow is not a
   row of the window. */
WORD RowMatchesSnap(const ViewInfo FAR* view, const SnapRow FAR* snap, WORD oldRow,
                    WORD newRow);

/* Moves the pixels of the rows from row on by n rows inside textRect (ScrollDC moves
   pixels only). When they move up, the band below the new place of the last of oldLines
   old rows is invalidated and painted at once; rows uncovered by a move down are the
   caller's to repaint. Without a DC nothing moves: the band from the rows' old and new
   places down is invalidated and painted instead. */
void MoveRows(HWND hwnd, const RECT FAR* textRect, int16_t top, int16_t lineHeight, WORD row,
              int n, WORD oldLines);

#endif /* POLYEDIT_DISPLAY_ROW_MOVES_H */
