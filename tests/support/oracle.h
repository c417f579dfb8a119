/*
 * oracle.h - checking what an incremental repaint left on the screen.
 *
 * MatchesFreshRender renders the control's state from scratch in a twin control (same
 * creation record, metrics, place, size and parent, a byte copy of the document, the same
 * view top, selection and ruled lines; laid out anew and painted whole) and compares the
 * parts of the two client areas that can be seen (a window keeps pixels only there: the
 * client area clipped by the screen and the parent) pixel for pixel, and the two layouts
 * (viewTop, viewBottom, viewLines).
 * The twin's font requests go to the same parent, so it must answer them the same way
 * for any control; they and the twin's paint add to whatever the parent records.
 *
 * MarkBackground and RepaintedRows tell which rows an operation repainted: every pixel in
 * the window colour is first turned into a marker colour that nothing in the control
 * draws; erasing puts the window colour back, while ScrollDC and ScrollWindow move marked
 * pixels along with their row. MatchesFreshRender reads marked pixels (and inverted ones)
 * as the colours they stand for, so it may follow a marked operation.
 */
#ifndef POLYEDIT_TESTS_SUPPORT_ORACLE_H
#define POLYEDIT_TESTS_SUPPORT_ORACLE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "windows.h"

/* The visible part of the client area equals a fresh rendering of the same control state,
   and the layout a fresh layout from the same viewTop. Fails also when the control still
   has an invalid area or a full re-layout pending (layoutValid 0) where something can be
   seen: the screen is not settled then. (Where nothing can be seen, a layout due waits
   for the paint that comes once something can.) */
::testing::AssertionResult MatchesFreshRender(HWND control);

/* Turns every pixel of the client area that has the window colour into the marker. */
void MarkBackground(HWND control);

/* Which parts of the client area were erased since MarkBackground. */
struct RepaintMap {
  /* One character per row slot of the text area (pageLines of them), from the top:
     '.' nothing erased, '#' erased whole, '>' erased from fromX[row] rightwards, '?' some
     other pattern. */
  std::string rows;
  std::vector<int> fromX; /* per row: first erased x of a '>' row, else -1 */
  bool topMargin;         /* the band above the text area was erased (any pixel) */
  bool bottomMargin;      /* the band below it */
};
RepaintMap RepaintedRows(HWND control);

#endif /* POLYEDIT_TESTS_SUPPORT_ORACLE_H */
