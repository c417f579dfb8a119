/*
 * undo_record.h - the one level of undo kept in ViewInfo: the last insertion or the last
 * deletion, with the saved text of a deletion, which the record owns.
 * TODO: RecordInsertion and SaveDeletion, with the insertion and deletion commands.
 */
#ifndef POLYEDIT_EDIT_UNDO_RECORD_H
#define POLYEDIT_EDIT_UNDO_RECORD_H

#include "control/viewinfo.h"

/* Nothing to undo: kind, start, end and textLen 0, the saved text freed. */
void ClearUndo(UndoRecord FAR* record);

#endif /* POLYEDIT_EDIT_UNDO_RECORD_H */
