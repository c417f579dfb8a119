/*
 * undo.h - the undo command: taking back the edit in the undo record.
 */
#ifndef POLYEDIT_EDIT_UNDO_H
#define POLYEDIT_EDIT_UNDO_H

#include "control/viewinfo.h"

/* VM_CANUNDO: 1 when an edit is recorded and the control is not read-only, else 0. */
LRESULT HandleCanUndo(const ViewInfo FAR* view);
/* VM_UNDO: RETURNS 0; 1 or -1 on failure, as the undone edit reports. */
LRESULT HandleUndo(HWND hwnd, ViewInfo FAR* view);

#endif /* POLYEDIT_EDIT_UNDO_H */
