/*
 * document.h - the document of a control: the paragraph list paras of ViewInfo, created
 * with one paragraph, locked as a whole, with paragraphs inserted and removed.
 *
 * Invariants: a document holds at least one paragraph between DocInit and DocFree; every
 * paragraph of a stable document is runs of the encoding of text_buffer.h ending with its
 * CR. While the control lives the list and every paragraph's buffer and line table are
 * locked (allLocked), so routines use the stored data pointers. Inserting a paragraph may
 * move the list: Paragraph pointers taken before are stale afterwards (DocParagraph again).
 */
#ifndef POLYEDIT_STORE_DOCUMENT_H
#define POLYEDIT_STORE_DOCUMENT_H

#include "windows.h"
#include "control/viewinfo.h"
#include "store/paragraph.h"

/* Initial capacity of the paragraph list. */
#define DOC_INITIAL_PARAGRAPHS 32

/* Builds a document of one paragraph holding defaultEsc (escLen bytes) and a CR (the CR
   alone when escLen is 0), stores escSpec and tabWidthPtr in the view and sets viewTop and
   viewBottom to (1, 1). Everything is left unlocked. Nonzero, with nothing left allocated,
   when memory runs out or escLen is nonzero without a default sequence. */
WORD DocInit(ViewInfo FAR* view, EscapeSpec FAR* escSpec, const BYTE FAR* defaultEsc,
             WORD FAR* tabWidthPtr);
/* Frees every paragraph and the list, locked or not; clears allLocked. */
void DocFree(ViewInfo FAR* view);

/* Locks the list and every paragraph; 0 at once when the list is locked already. 1, with
   nothing left locked, when a lock fails. */
WORD DocLockAll(ViewInfo FAR* view);
void DocUnlockAll(ViewInfo FAR* view);
/* The same, guarded by allLocked. */
WORD LockDocument(ViewInfo FAR* view);
void UnlockDocument(ViewInfo FAR* view);

/* Inserts a new empty, locked paragraph in front of paragraph index (0 appends; index as
   BlockArrayInsert). Nonzero, with the list unchanged, when memory runs out. The caller
   writes its sequence and text. */
WORD DocInsertParagraph(ViewInfo FAR* view, WORD index);
/* Frees paragraph index (0 = the last) and removes it from the locked list; nothing
   happens when there is no such paragraph. */
void DocDeleteParagraph(ViewInfo FAR* view, WORD index);

WORD ParagraphCount(const ViewInfo FAR* view);
/* chars of paragraph n; 0 when there is no such paragraph. */
WORD ParagraphChars(const ViewInfo FAR* view, WORD n);
/* Paragraph n (1..count) of the locked list, or null. */
Paragraph FAR* DocParagraph(const ViewInfo FAR* view, WORD n);

/* Sum of all paragraphs' length plus one per paragraph (its LF); saturates at 0xFFFF. The
   measure the maximum text length limits. */
WORD DocTextLength(const ViewInfo FAR* view);

#endif /* POLYEDIT_STORE_DOCUMENT_H */
