/*
 * settings.h - the control's settings messages: the font its metrics come from, read-only
 * mode and the modified flag.
 */
#ifndef POLYEDIT_CONTROL_SETTINGS_H
#define POLYEDIT_CONTROL_SETTINGS_H

#include "control/viewinfo.h"

/* VM_SETFONT: metrics and geometry from the font (which is not kept).
   RETURNS 0; 1 when no DC could be had, the font is not a font, or the snapshot buffer
   cannot grow (the former metrics then stay). */
LRESULT HandleSetFont(HWND hwnd, ViewInfo FAR* view, HFONT font);
/* VM_SETREADONLY. RETURNS 0. */
LRESULT HandleSetReadOnly(HWND hwnd, ViewInfo FAR* view, WORD mode);
/* VM_GETREADONLY: 1 while read-only, else 0. */
LRESULT HandleGetReadOnly(const ViewInfo FAR* view);
/* VM_GETMODIFY: modified, sign-extended. */
LRESULT HandleGetModify(const ViewInfo FAR* view);
/* VM_SETMODIFY. RETURNS 0. */
LRESULT HandleSetModify(ViewInfo FAR* view, WORD value);

#endif /* POLYEDIT_CONTROL_SETTINGS_H */
