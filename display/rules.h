/*
 * rules.h - the background and the optional ruled lines under every line slot.
 */
#ifndef POLYEDIT_DISPLAY_RULES_H
#define POLYEDIT_DISPLAY_RULES_H

#include "control/viewinfo.h"

/* Draws with pen one pixel row at the bottom of each line slot of band: y = band->top +
   lineHeight - 1, stepping lineHeight while y < band->bottom, from band->left to
   band->right. The DC's pen and background mode are restored; nothing is drawn without a
   pen or with a lineHeight below 1. */
void DrawRuledLines(HDC hdc, HPEN pen, const RECT FAR* band, int16_t lineHeight);

/* WM_ERASEBKGND: the default erase with the class brush, then the ruled lines.
   RETURNS 1 (erased). */
LRESULT HandleEraseBkgnd(HWND hwnd, ViewInfo FAR* view, HDC hdc);
/* VM_SHOWRULES: RETURNS 0; 1 when the pen cannot be created. */
LRESULT HandleShowRules(HWND hwnd, ViewInfo FAR* view, WORD on);
/* VM_SETRULECOLOR: RETURNS 0; 1 when the pen cannot be created. */
LRESULT HandleSetRuleColor(HWND hwnd, ViewInfo FAR* view, COLORREF color);

#endif /* POLYEDIT_DISPLAY_RULES_H */
