/*
 * text_limit.cpp - the maximum text length test. The length counts every byte of every
 * paragraph, escape sequences and CRs included, plus one per paragraph, so a control made
 * with maxText m holds at most m - 1 of these units.
 */
#include "control/instance.h"

WORD FitsTextLimit(HWND hwnd, const ViewInfo FAR* view, DWORD amount) {
  /* No caller adds more than 64 KiB at once; a larger amount can never fit, and refusing
     it here keeps the 32-bit sum below from wrapping. */
  if (amount > 0xFFFFUL) return 0;
  DWORD length = (DWORD)(WORD)SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0);
  DWORD total = length + amount;
  DWORD limit = (DWORD)view->maxText - 1;
  return (total != 0 && total < 0x10000UL && total <= limit) ? 1 : 0;
}
