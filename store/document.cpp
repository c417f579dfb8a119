/*
 * document.cpp - the document's paragraph list: creation with one paragraph, freeing,
 * locking as a whole, inserting and deleting paragraphs, and its length.
 *
 * A new paragraph is built and locked in a local record and then copied into the list,
 * so a failure at any step leaves the list as it was. Inserting may move the list block:
 * Paragraph pointers are looked up again (DocParagraph) after every insertion.
 */
#include "store/document.h"
#include "store/paragraph_edit.h"
#include "store/store_status.h"

namespace {

const BYTE kParagraphEnd = '\r';

WORD EscLenOf(const ViewInfo FAR* view) {
  return view->escSpecPtr != NULL ? view->escSpecPtr->escLen : 0;
}

/* Writes the default sequence and the CR into the new document's paragraph 1. */
WORD WriteFirstParagraph(ViewInfo FAR* view, const BYTE FAR* defaultEsc) {
  Paragraph FAR* first = DocParagraph(view, 1);
  const EscapeSpec FAR* escapes = view->escSpecPtr;
  const BYTE FAR* sequence = escapes->escLen != 0 ? defaultEsc : NULL;
  int status = InsertBytes(&first->text, 1, escapes->escChar, escapes->escLen, sequence,
                           &kParagraphEnd, 1, 1);
  ParagraphUnlock(first);
  return status == STORE_OK ? 0 : 1;
}

} // namespace

WORD DocInit(ViewInfo FAR* view, EscapeSpec FAR* escSpec, const BYTE FAR* defaultEsc,
             WORD FAR* tabWidthPtr) {
  view->escSpecPtr = escSpec;
  view->tabWidthPtr = tabWidthPtr;
  if (escSpec == NULL || (escSpec->escLen != 0 && defaultEsc == NULL))
    return 1;
  if (BlockArrayInit(&view->paras, sizeof(Paragraph), DOC_INITIAL_PARAGRAPHS) != 0)
    return 1;
  WORD status = 1;
  if (BlockArrayLock(&view->paras) != NULL) {
    status = DocInsertParagraph(view, 1);
    if (status == 0) {
      view->viewTop = TextPosMake(1, 1);
      view->viewBottom = TextPosMake(1, 1);
      status = WriteFirstParagraph(view, defaultEsc);
    }
    BlockArrayUnlock(&view->paras);
  }
  if (status != 0)
    DocFree(view);
  return status;
}

/* Frees a locked or unlocked document. The paragraphs are freed through the list while it
   is still locked: unlocking it first and locking it again could fail and leak every
   paragraph's blocks. */
void DocFree(ViewInfo FAR* view) {
  if (view->paras.count != 0 && BlockArrayLock(&view->paras) != NULL) {
    for (WORD n = view->paras.count; n >= 1; n--)
      ParagraphFree(DocParagraph(view, n));
  }
  BlockArrayFree(&view->paras);
  view->allLocked = 0;
}

WORD DocLockAll(ViewInfo FAR* view) {
  if (view->paras.lockCount != 0)
    return 0;
  if (BlockArrayLock(&view->paras) == NULL)
    return 1;
  for (WORD n = 1; n <= view->paras.count; n++) {
    if (ParagraphLock(DocParagraph(view, n)) != 0) {
      DocUnlockAll(view);
      return 1;
    }
  }
  return 0;
}

void DocUnlockAll(ViewInfo FAR* view) {
  if (view->paras.lockCount == 0)
    return;
  for (WORD n = 1; n <= view->paras.count; n++)
    ParagraphUnlock(DocParagraph(view, n));
  BlockArrayUnlock(&view->paras);
}

WORD LockDocument(ViewInfo FAR* view) {
  if (view->allLocked != 0)
    return 0;
  if (DocLockAll(view) != 0)
    return 1;
  view->allLocked = 1;
  return 0;
}

void UnlockDocument(ViewInfo FAR* view) {
  if (view->allLocked == 0)
    return;
  DocUnlockAll(view);
  view->allLocked = 0;
}

WORD DocInsertParagraph(ViewInfo FAR* view, WORD index) {
  Paragraph fresh;
  WORD status = ParagraphInit(&fresh, EscLenOf(view));
  if (status != 0)
    return status;
  status = ParagraphLock(&fresh);
  if (status == 0)
    status = BlockArrayInsert(&view->paras, index, &fresh);
  if (status != 0)
    ParagraphFree(&fresh);
  return status;
}

void DocDeleteParagraph(ViewInfo FAR* view, WORD index) {
  if (index == 0)
    index = view->paras.count;
  Paragraph FAR* paragraph = DocParagraph(view, index);
  if (paragraph == NULL)
    return;
  ParagraphFree(paragraph);
  BlockArrayDelete(&view->paras, index);
}

WORD ParagraphCount(const ViewInfo FAR* view) {
  return view->paras.count;
}

WORD ParagraphChars(const ViewInfo FAR* view, WORD n) {
  const Paragraph FAR* paragraph = DocParagraph(view, n);
  return paragraph != NULL ? paragraph->text.chars : 0;
}

Paragraph FAR* DocParagraph(const ViewInfo FAR* view, WORD n) {
  if (n == 0 || n > view->paras.count || view->paras.data == NULL)
    return NULL;
  return (Paragraph FAR*)view->paras.data + (n - 1);
}

WORD DocTextLength(const ViewInfo FAR* view) {
  /* A direct pass over the records (asked after every keystroke by some hosts): every
     paragraph's bytes, and a CR each. */
  const Paragraph FAR* paragraph = (const Paragraph FAR*)view->paras.data;
  if (paragraph == NULL)
    return 0;
  WORD count = view->paras.count;
  DWORD total = count;
  for (WORD n = 0; n < count; n++)
    total += paragraph[n].text.length;
  return total > 0xFFFFUL ? (WORD)0xFFFF : (WORD)total;
}
