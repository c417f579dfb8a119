/*
 * selection_text.h - the text of the selection, plain or coded.
 */
#ifndef POLYEDIT_EDIT_SELECTION_TEXT_H
#define POLYEDIT_EDIT_SELECTION_TEXT_H

#include "control/viewinfo.h"

/* VM_GETSELTEXT (coded 0) and VM_GETSELCODED (coded 1): the selection's stream into
   buffer, cut to size bytes; an empty string without a selection. RETURNS 0; 1 when size
   is 0 or there is no buffer (nothing written) or a paragraph cannot be read. */
LRESULT HandleGetSelText(HWND hwnd, ViewInfo FAR* view, WORD size, LPSTR buffer,
                         WORD coded);

#endif /* POLYEDIT_EDIT_SELECTION_TEXT_H */
