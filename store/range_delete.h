/*
 * range_delete.h - deleting an inclusive range of characters that may span paragraphs,
 * joining paragraphs where a paragraph's closing CR goes.
 *
 * The document's last CR is never deleted, so the document keeps at least one paragraph.
 * Paragraphs are visited from the last of the range backwards, so the numbers still to be
 * visited stay valid while later paragraphs disappear.
 */
#ifndef POLYEDIT_STORE_RANGE_DELETE_H
#define POLYEDIT_STORE_RANGE_DELETE_H

#include "windows.h"
#include "control/viewinfo.h"
#include "store/edit_records.h"

/* Deletes the characters from start through last, both included. Each paragraph that
   loses characters gets needsWrap set to the first column deleted; a paragraph whose CR
   goes is joined with the next one. *extent describes the change for the redisplay:
   first and last (start's paragraph, start's column - 1), breaks the joins, count as the
   redisplay expects of a deletion.
   RETURNS 0 (also for the document's last CR alone, which stays); 1 when the range is
   reversed or names no characters of the document, or when the paragraph that a join
   extends cannot grow. On failure the document is unchanged: the range is checked and
   the room for the join is made before anything is deleted. The document must be locked. */
WORD DeleteRange(ViewInfo FAR* view, TextPos start, TextPos last, EditExtent FAR* extent);

#endif /* POLYEDIT_STORE_RANGE_DELETE_H */
