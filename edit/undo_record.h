/*
 * undo_record.h - the one level of undo kept in ViewInfo: the last insertion or the last
 * deletion, with the saved text of a deletion, which the record owns.
 *
 * Edits of one kind that continue each other extend one record: typing that goes on where
 * the last insertion ended, Delete pressed again at the same place (its text appended),
 * Backspace pressed again just before the last deletion (its text put in front). The
 * saved text is one coded stream, as GetRangeText writes it, ending with its NUL; where
 * two pieces meet, a sequence that repeats the one in effect there is left out.
 */
#ifndef POLYEDIT_EDIT_UNDO_RECORD_H
#define POLYEDIT_EDIT_UNDO_RECORD_H

#include "control/viewinfo.h"

/* Nothing to undo: kind, start, end and textLen 0, the saved text freed. */
void ClearUndo(UndoRecord FAR* record);

/* After an insertion of [start, end): extends the record when it holds an insertion that
   ended at start, else makes it the record of this one. A saved text stays with it. */
void RecordInsertion(UndoRecord FAR* record, TextPos start, TextPos end);

/* Before the deletion of [start, end) (a range of the document, not empty): saves its
   text into the record, appended or put in front when the deletion continues the
   recorded one forward or backward, else as a new record (the old text freed). The
   record then is a deletion at start. The view is only read.
   RETURNS 0; -3 (VN_ERRSPACE) when the saved text cannot be allocated, grown or locked;
   -2 (VN_ERROR) when the range's text or a sequence where the pieces meet cannot be
   read. After a failure the record is to be cleared. */
int SaveDeletion(UndoRecord FAR* record, const ViewInfo FAR* view, BYTE escChar, WORD escLen,
                 TextPos start, TextPos end);

#endif /* POLYEDIT_EDIT_UNDO_RECORD_H */
